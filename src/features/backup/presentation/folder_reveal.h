#pragma once

#include <QString>

class ClipboardText;
class UrlLauncher;

// Opens a folder in the file manager. Where nothing opens it (no file
// manager, no handler for folders) the window says where the folder is, with
// a "Copy" action that puts the path on the clipboard, so a click is never
// lost. Answers whether the file manager took the folder.
namespace FolderReveal {
bool open(UrlLauncher *launcher, const QString &folder, ClipboardText *clipboard = nullptr);
// A path as a message shows it: left to right inside an Arabic sentence.
QString isolated(const QString &path);
} // namespace FolderReveal
