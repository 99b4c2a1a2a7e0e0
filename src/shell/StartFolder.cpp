#include "shell/StartFolder.h"

#include <QDir>
#include <QStandardPaths>

QString StartFolder::choose(const QStringList &arguments, const QString &workingFolder,
                            const QString &documentsFolder)
{
    if (!arguments.mid(1).contains(documentsOption()) || documentsFolder.isEmpty())
        return workingFolder;
    const QString folder = QDir(documentsFolder).filePath(folderName());
    return QDir().mkpath(folder) ? folder : workingFolder;
}

QString StartFolder::choose(const QStringList &arguments)
{
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // With no documents folder of its own the desktop names the home folder.
    if (QDir(documents) == QDir::home())
        documents = QDir::home().filePath(QStringLiteral("Documenti"));
    return choose(arguments, QDir::currentPath(), documents);
}

QString StartFolder::shown(const QString &folder, const QString &homeFolder)
{
    const QString clean = QDir::cleanPath(folder);
    const QString home = QDir::cleanPath(homeFolder);
    if (!home.isEmpty() && home != QStringLiteral("/")) {
        if (clean == home)
            return QStringLiteral("~");
        if (clean.startsWith(home + u'/'))
            return u'~' + clean.mid(home.size());
    }
    return QDir::toNativeSeparators(clean);
}
