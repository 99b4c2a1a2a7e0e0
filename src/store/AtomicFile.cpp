#include "store/AtomicFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicFile {

bool removeSymbolicLink(const QString &path)
{
    return !QFileInfo(path).isSymLink() || QFile::remove(path);
}

bool write(const QString &path, const QByteArray &content, QString *error)
{
    const auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    if (!removeSymbolicLink(path))
        return failed(QStringLiteral("collegamento simbolico non rimovibile"));
    QSaveFile file(path);
    // Unbuffered, so that a device failing partway (a full disk) fails this
    // write: a buffered one may only fail when the file is committed, which
    // for an ordinary user puts the part written in place of the old file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failed(file.errorString());
    if (file.write(content) != content.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        return failed(reason);
    }
    if (!file.commit())
        return failed(file.errorString());
    return true;
}

} // namespace AtomicFile
