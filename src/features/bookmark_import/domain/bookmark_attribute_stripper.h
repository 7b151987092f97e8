#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

// Browser exports carry every site's icon inline, as a data URI in the ICON
// attribute (and its source in ICON_URI), and stamp each link with ADD_DATE,
// LAST_MODIFIED, TAGS and the like. An import reads a link's HREF, its dates,
// its icon and its text, yet the icons are most of a large file, and the HTML
// parser pays for every byte and every attribute. This drops every attribute
// of an "a" start tag but HREF, ADD_DATE, LAST_MODIFIED, ICON_URI and ICON;
// moves a link's ICON value aside (the parser sees ICON="", and the bytes are
// found again by where that value stands); empties ICON and ICON_URI values on
// other start tags (ICON="data:…" becomes ICON=""); and leaves every other
// byte as it was: the parsed document differs only in those attributes, which
// no rule of tree building looks at.
//
// The scan follows the HTML tokenizer's rules for tags, attribute values
// (double-quoted, single-quoted, unquoted), comments, doctypes and the
// elements whose content is text (title, textarea, style, …). Past markup
// whose tokenizing it does not follow (script, plaintext, svg, math, select,
// frameset) it copies the rest unchanged: an attribute kept costs time, a
// wrongly changed byte would cost a bookmark.
QByteArray withoutUnreadAttributes(QByteArrayView html);

struct StrippedBookmarkHtml {
    // A link's icon value moved aside: `offset` is where its (now empty,
    // double-quoted) value starts in `html`, `bytes` the value as written, in
    // the text that was stripped (which must outlive this).
    struct Icon {
        qsizetype offset;
        QByteArrayView bytes;
    };
    QByteArray html;
    std::vector<Icon> icons; // by offset

    // The icon whose emptied value starts at `offset` in `html`.
    std::optional<QByteArrayView> iconAt(qsizetype offset) const;
};

// As withoutUnreadAttributes, with the links' icons that were moved aside.
StrippedBookmarkHtml stripUnreadAttributes(QByteArrayView html);
