#include "store/DesktopTrash.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <memory>

namespace {

bool isInside(const QString &path, const QString &folder)
{
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const QString &outer : {QDir::cleanPath(QFileInfo(folder).absoluteFilePath()),
                                 QFileInfo(folder).canonicalFilePath()}) {
        if (!outer.isEmpty() && (inner == outer || inner.startsWith(outer + u'/')))
            return true;
    }
    return false;
}

// The trash and its two folders, made readable by the user alone when new.
bool makeFolders(const QString &trash)
{
    const bool existed = QFileInfo::exists(trash);
    QDir dir;
    if (!dir.mkpath(trash + QStringLiteral("/files")) ||
        !dir.mkpath(trash + QStringLiteral("/info")))
        return false;
    if (!existed)
        QFile::setPermissions(trash, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

// Claims a name in the trash by creating its information file, so that two
// files of the same name never meet there; the file is closed unwritten and
// null is returned when no name could be had.
std::unique_ptr<QFile> claimInfoFile(const QString &trash, const QString &fileName, QString &name)
{
    for (int n = 1; n < 1000; ++n) {
        name = n == 1 ? fileName : fileName + QStringLiteral(" ") + QString::number(n);
        if (QFileInfo::exists(trash + QStringLiteral("/files/") + name))
            continue;
        auto info = std::make_unique<QFile>(trash + QStringLiteral("/info/") + name +
                                            QStringLiteral(".trashinfo"));
        if (info->open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return info;
    }
    return nullptr;
}

} // namespace

QString DesktopTrash::location()
{
    QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (dataHome.isEmpty() || !QDir::isAbsolutePath(dataHome)) {
        const QString home = qEnvironmentVariable("HOME");
        if (home.isEmpty() || !QDir::isAbsolutePath(home))
            return {};
        dataHome = home + QStringLiteral("/.local/share");
    }
    return QDir::cleanPath(dataHome + QStringLiteral("/Trash"));
}

QString DesktopTrash::moveToTrash(const QString &filePath, const QString &keepClean)
{
    const QString trash = location();
    if (trash.isEmpty() || isInside(trash, keepClean) || !makeFolders(trash))
        return {};
    const QFileInfo file(filePath);
    QString name;
    const auto info = claimInfoFile(trash, file.fileName(), name);
    if (!info)
        return {};
    const QByteArray content =
        "[Trash Info]\nPath=" + QUrl::toPercentEncoding(file.absoluteFilePath(), "/") +
        "\nDeletionDate=" + QDateTime::currentDateTime().toString(Qt::ISODate).toLatin1() + "\n";
    const bool described = info->write(content) == content.size();
    info->close();
    const QString files = trash + QStringLiteral("/files");
    if (!described || !QFile::rename(filePath, files + u'/' + name)) {
        info->remove();
        return {};
    }
    return files;
}
