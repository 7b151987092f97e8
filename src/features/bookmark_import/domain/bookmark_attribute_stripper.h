#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// Browser exports carry every site's icon inline, as a data URI in the ICON
// attribute (and its source in ICON_URI), and stamp each link with ADD_DATE,
// LAST_MODIFIED, TAGS and the like. An import reads a link's HREF, its dates,
// its icon and its text, yet those attributes are most of a large file, and
// the HTML parser pays for every byte and every attribute. This drops every
// attribute of an "a" start tag but HREF, setting the values of ADD_DATE,
// LAST_MODIFIED, ICON_URI and ICON aside (found again by where the link's tag
// starts); empties ICON and ICON_URI values on other start tags
// (ICON="data:…" becomes ICON=""); and leaves every other byte as it was: the
// parsed document differs only in those attributes, which no rule of tree
// building looks at.
//
// The scan follows the HTML tokenizer's rules for tags, attribute values
// (double-quoted, single-quoted, unquoted), comments, doctypes and the
// elements whose content is text (title, textarea, style, …). Past markup
// whose tokenizing it does not follow (script, plaintext, svg, math, select,
// frameset) it copies the rest unchanged: an attribute kept costs time, a
// wrongly changed byte would cost a bookmark.
QByteArray withoutUnreadAttributes(QByteArrayView html);

struct StrippedBookmarkHtml {
    // The values of a link's read attributes that were set aside, as written
    // in the text that was stripped (which must outlive this). Only a value
    // the parser would take byte for byte is set aside (no character
    // references, no control or non-ASCII bytes, not empty); any other stays
    // in the markup for the parser to read.
    struct Link {
        qsizetype tagOffset; // where the link's "<" is in `html`
        std::optional<QByteArrayView> addDate;
        std::optional<QByteArrayView> lastModified;
        std::optional<QByteArrayView> iconUri;
        std::optional<QByteArrayView> icon;
    };
    QByteArray html;
    std::vector<Link> links; // by tag offset

    // What was set aside from the link whose tag starts at `tagOffset`.
    const Link *linkAt(qsizetype tagOffset) const;

    // Copies what was set aside into storage of this object's own, so that
    // the text it was stripped from can go before the stripped one is
    // parsed. A value set aside many times (one icon on many links) is
    // copied once.
    void keepSetAsideValues();

private:
    QByteArray m_kept;
};

// As withoutUnreadAttributes, with what was set aside.
StrippedBookmarkHtml stripUnreadAttributes(QByteArrayView html);
