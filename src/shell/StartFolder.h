#pragma once

#include <QString>
#include <QStringList>

// The data folder of a run: the working folder at start-up. Started from the
// desktop menu (whose entry passes documentsOption()), the program works in
// "Gestrum" inside the user's documents folder instead, created the first
// time, so the studio's files never land in the home folder.
class StartFolder
{
public:
    static QString documentsOption() { return QStringLiteral("--documents-folder"); }
    static QString folderName() { return QStringLiteral("Gestrum"); }

    // The data folder for the program's arguments (the program's name first).
    // Falls back to the working folder when the documents folder's "Gestrum"
    // cannot be made.
    static QString choose(const QStringList &arguments, const QString &workingFolder,
                          const QString &documentsFolder);
    // The same with the process's working folder and the desktop's documents
    // folder.
    static QString choose(const QStringList &arguments);

    // The folder as the title bar shows it: "~" for the home folder.
    static QString shown(const QString &folder, const QString &homeFolder);
};
