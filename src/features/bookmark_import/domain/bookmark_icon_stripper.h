#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Browser exports carry every site's icon inline, as a data URI in the ICON
// attribute (and its source in ICON_URI). An import never uses them, yet they
// are most of a large file and the HTML parser pays for every byte of an
// attribute value. This empties the values of those two attributes on start
// tags (ICON="data:…" becomes ICON="") and leaves every other byte as it was,
// so the parsed document differs only in those values.
//
// The scan follows the HTML tokenizer's rules for tags, attribute values
// (double-quoted, single-quoted, unquoted), comments, doctypes and the
// elements whose content is text (title, textarea, style, …). Past markup
// whose tokenizing it does not follow (script, plaintext, svg, math, select,
// frameset) it copies the rest unchanged: an icon kept costs time, a wrongly
// changed byte would cost a bookmark.
QByteArray withoutBookmarkIcons(QByteArrayView html);
