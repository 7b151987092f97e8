#pragma once

#include "features/capture/data/dropped_item.h"

#include <QList>
#include <QString>
#include <optional>

// The link an item of a drop holds: its URL item, else its plain text, else
// the file it names (an Internet Shortcut file). A URL item or text that is
// a file: address names a file (X11 repeats a dropped file's URI as text):
// it gives that file's link, never a web address made of the path.
std::optional<QString> urlFromDropReader(const DroppedItem &item);

// The link of the first item, in drop order, that holds one.
std::optional<QString> urlFromDrop(const QList<DroppedItem> &items);

// A shortcut file is a few lines; a larger file is not read.
inline constexpr qint64 kMaxShortcutFileBytes = 64 * 1024;

// The link a dropped file holds: the URL of a .url / .website shortcut file
// or of a .desktop file of Type=Link (a regular file of at most
// kMaxShortcutFileBytes), or the path itself when it is an http(s) address
// with a host. Reads the file: call it off the interface thread.
std::optional<QString> urlFromDroppedFile(const QString &path);

// Windows' own drop formats, as the shell and browsers write them (Qt hands
// on formats it has no converter for as raw bytes). Each is bounded: larger
// data holds no link.
inline constexpr qint64 kMaxShellFormatBytes = 64 * 1024;
// UniformResourceLocatorW: the address as UTF-16LE text ending in a NUL.
std::optional<QString> uriFromUniformResourceLocatorW(const QByteArray &bytes);
// FileGroupDescriptorW (a count, then that many FILEDESCRIPTORW records of
// 592 bytes with the name at byte 72) and FileContents (the first file's
// bytes): the link of the first file when it is a .url or .website shortcut.
std::optional<QString> urlFromShellFileContents(const QByteArray &groupDescriptorW, const QByteArray &contents);

// The web link a command-line argument holds: an http(s) address with a
// host, or a shortcut file named by its path or by a file: URL (what "open
// with" passes). Anything else, including other schemes, holds none.
std::optional<QString> webLinkFromArgument(const QString &argument);
