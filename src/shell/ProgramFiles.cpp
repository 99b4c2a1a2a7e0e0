#include "shell/ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ProgramFiles ProgramFiles::ofRunningProgram()
{
    return besideExecutableIn(QCoreApplication::applicationDirPath());
}

ProgramFiles ProgramFiles::besideExecutableIn(const QString &executableFolder)
{
    return ProgramFiles(QDir::cleanPath(executableFolder + QStringLiteral("/../share/gestrum")));
}

QString ProgramFiles::existingFile(const QString &fileName) const
{
    const QFileInfo file(QDir(m_folder).filePath(fileName));
    return file.isFile() ? file.filePath() : QString();
}
