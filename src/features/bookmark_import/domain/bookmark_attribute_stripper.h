#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Browser exports carry every site's icon inline, as a data URI in the ICON
// attribute (and its source in ICON_URI), and stamp each link with ADD_DATE,
// LAST_MODIFIED and the like. An import reads a link's HREF and its text and
// nothing else, yet those attributes are most of a large file, and the HTML
// parser pays for every byte and every attribute. This drops every attribute
// of an "a" start tag but HREF, empties ICON and ICON_URI values on other
// start tags (ICON="data:…" becomes ICON=""), and leaves every other byte as
// it was: the parsed document differs only in those attributes, which no
// rule of tree building looks at.
//
// The scan follows the HTML tokenizer's rules for tags, attribute values
// (double-quoted, single-quoted, unquoted), comments, doctypes and the
// elements whose content is text (title, textarea, style, …). Past markup
// whose tokenizing it does not follow (script, plaintext, svg, math, select,
// frameset) it copies the rest unchanged: an attribute kept costs time, a
// wrongly changed byte would cost a bookmark.
QByteArray withoutUnreadAttributes(QByteArrayView html);
