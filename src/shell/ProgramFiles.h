#pragma once

#include <QString>

// Where the program keeps its own files (the tips, the default music and
// other shared content): "share/gestrum" beside the folder of the
// executable. Installed, that is /usr/share/gestrum for /usr/bin/gestrum; in
// the build tree the build copies the same files to build/share/gestrum, next
// to build/src and build/tests, so both find them by the same rule.
class ProgramFiles
{
public:
    // The shared folder found from the running executable's folder.
    static ProgramFiles ofRunningProgram();
    // The shared folder found from an executable's folder.
    static ProgramFiles besideExecutableIn(const QString &executableFolder);

    QString folder() const { return m_folder; }
    // A file of the program; empty when it is not there.
    QString existingFile(const QString &fileName) const;

private:
    explicit ProgramFiles(QString folder) : m_folder(std::move(folder)) {}

    QString m_folder;
};
