#include "Fixtures.h"

#include <QDir>
#include <QFile>

namespace Fixtures {

QString path(const QString &relative)
{
    return QStringLiteral(GESTRUM_FIXTURES) + u'/' + relative;
}

std::unique_ptr<QTemporaryDir> copyOf(const QString &folder)
{
    auto dir = std::make_unique<QTemporaryDir>();
    if (folder.isEmpty())
        return dir;
    const QDir source(path(folder));
    for (const QString &name : source.entryList(QDir::Files))
        QFile::copy(source.filePath(name), dir->filePath(name));
    return dir;
}

QByteArray readBytes(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString &filePath, const QByteArray &bytes)
{
    QFile file(filePath);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

} // namespace Fixtures
