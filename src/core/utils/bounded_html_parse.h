#pragma once

#include "core/utils/parse_pool.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>

#include <csetjmp>

#include <gumbo.h>

// One HTML5 parse (gumbo) whose memory comes from a ParsePool and which is
// given up when its deadline passes: some markup (thousands of unclosed
// nested elements) costs the tree builder time that grows with the square of
// its size, and outside input must not hold a thread for that long.
//
// The tree lives as long as this object and goes with its pool at once,
// never walked to be freed (a walk that would recurse once per level). The
// source bytes are kept here too: gumbo points into them.
class BoundedHtmlParse {
public:
    // Parse errors are not recorded: no reader looks at them and each costs
    // an allocation. `options` supplies anything else (its allocator hooks
    // and user data are replaced).
    static GumboOptions defaultOptions();

    BoundedHtmlParse(QByteArray utf8, QDeadlineTimer deadline, GumboOptions options = defaultOptions());
    ~BoundedHtmlParse();
    BoundedHtmlParse(const BoundedHtmlParse &) = delete;
    BoundedHtmlParse &operator=(const BoundedHtmlParse &) = delete;

    // Null when the parse was given up at the deadline.
    const GumboOutput *output() const { return m_output; }
    bool isComplete() const { return m_output != nullptr; }

private:
    static void *allocate(void *self, size_t size);
    static void release(void *self, void *pointer);

    ParsePool m_pool;
    QDeadlineTimer m_deadline;
    unsigned m_allocations = 0;
    std::jmp_buf m_escape;
    GumboOptions m_options;
    QByteArray m_utf8;
    GumboOutput *m_output = nullptr;
};

// Whether the elements left open at some point of the text nest deeper than
// `limit`, by a quick scan of its tags. The estimate follows the tree
// builder loosely: void elements and those a sibling closes by itself (p, li,
// dt, dd, table rows and cells, …) are not counted, an end tag closes the
// latest open element of its name with everything opened after it, and the
// text of script, style, title and the like is skipped. It never counts more
// than the parser would keep open for such markup, so real documents pass;
// it is meant to refuse, before parsing, text built to nest without end.
bool htmlNestsDeeperThan(QByteArrayView utf8, int limit);
