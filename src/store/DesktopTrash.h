#pragma once

#include <QString>

// The user's trash as the freedesktop.org trash specification lays it out:
// $XDG_DATA_HOME/Trash, by default ~/.local/share/Trash, holding the folders
// "files" (the files themselves) and "info" (where each came from). Qt's own
// move to the trash (6.4) falls back to the working folder when the home has
// no .local/share, and the working folder is the data folder; this one never
// puts anything anywhere but in the trash.
class DesktopTrash
{
public:
    // Where the trash is, whether it exists or not; empty without a home.
    static QString location();

    // Moves the file into the trash, making the trash's folders when they are
    // missing. Returns the folder the file went to (".../Trash/files"), or an
    // empty text when the trash cannot be used: no home, folders that cannot
    // be made, or a trash that would lie inside the folder to keep clean.
    static QString moveToTrash(const QString &filePath, const QString &keepClean);
};
