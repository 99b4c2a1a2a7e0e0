#include "store/DataFolder.h"

#include "store/AtomicFile.h"
#include "store/DesktopTrash.h"
#include "store/FolderIndex.h"
#include "store/FolderReader.h"
#include "store/RecordReader.h"
#include "store/RecordWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

#include <sys/stat.h>

namespace {

// Size and modification time in nanoseconds; size -1 for a missing file or
// anything but a file (a folder in its place is no one's save: writing
// there fails on its own).
QPair<qint64, qint64> sizeAndTime(const QString &path)
{
    struct stat st = {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {-1, 0};
    return {qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec};
}

} // namespace

DataFolder::DataFolder(const QString &path)
    : m_dir(QDir(path).absolutePath()),
      m_index(std::make_shared<FolderIndex>(m_dir.absolutePath())),
      m_seen(std::make_shared<QHash<QString, QPair<qint64, qint64>>>()),
      m_overwriteCheck(std::make_shared<OverwriteCheck>())
{}

QPair<qint64, qint64> DataFolder::remember(const QString &fileName) const
{
    const QPair<qint64, qint64> seen = sizeAndTime(filePath(fileName));
    m_seen->insert(fileName, seen);
    return seen;
}

bool DataFolder::changedBehindUs(const QString &fileName) const
{
    const auto seen = m_seen->constFind(fileName);
    if (seen == m_seen->cend())
        return false;
    const QPair<qint64, qint64> now = sizeAndTime(filePath(fileName));
    return now.first >= 0 && now != *seen;
}

QString DataFolder::filePath(const QString &fileName) const
{
    return m_dir.filePath(fileName);
}

bool DataFolder::isSafeFileName(const QString &fileName)
{
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (QChar c : fileName) {
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20 || c.unicode() == 0x7F)
            return false;
    }
    // Up to 85 characters never take more than 255 bytes.
    return fileName.size() <= 85 || QFile::encodeName(fileName).size() <= 255;
}

bool DataFolder::exists(const QString &fileName) const
{
    return isSafeFileName(fileName) && QFile::exists(filePath(fileName));
}

std::unique_ptr<QIODevice> DataFolder::openForReading(const QString &fileName) const
{
    if (!isSafeFileName(fileName))
        return nullptr;
    // Only a file: a pipe in its place would hold the program waiting for a
    // writer, a device would never end.
    if (remember(fileName).first < 0)
        return nullptr;
    auto file = std::make_unique<QFile>(filePath(fileName));
    if (!file->open(QIODevice::ReadOnly))
        return nullptr;
    return file;
}

bool DataFolder::read(const QString &fileName,
                      const std::function<bool(RecordReader &)> &reading) const
{
    const auto device = openForReading(fileName);
    if (!device)
        return false;
    RecordReader reader(device.get());
    return reading(reader);
}

bool DataFolder::write(const QString &fileName,
                       const std::function<void(RecordWriter &)> &writing) const
{
    QByteArray content;
    QBuffer buffer(&content);
    buffer.open(QIODevice::WriteOnly);
    RecordWriter writer(&buffer);
    writing(writer);
    if (!writer.ok())
        return fail(fileName, buffer.errorString());
    return writeBytes(fileName, content);
}

bool DataFolder::writeBytes(const QString &fileName, const QByteArray &content) const
{
    if (!isSafeFileName(fileName))
        return fail(fileName, QStringLiteral("nome di file non ammesso"));
    const QString path = filePath(fileName);
    if (changedBehindUs(fileName) && *m_overwriteCheck && !(*m_overwriteCheck)(fileName))
        return fail(fileName, QStringLiteral("modificato da un'altra postazione"), true);
    QString error;
    const bool written = AtomicFile::write(path, content, &error);
    m_index->forget(fileName);
    if (!written)
        return fail(fileName, error);
    remember(fileName);
    return true;
}

bool DataFolder::fail(const QString &fileName, const QString &error, bool declined) const
{
    m_lastWriteFailure = {fileName, error, declined};
    return false;
}

bool DataFolder::remove(const QString &fileName) const
{
    if (!exists(fileName))
        return false;
    m_index->forget(fileName);
    m_seen->remove(fileName);
    return QFile::remove(filePath(fileName));
}

int DataFolder::removeAbandonedSaves(const QString &folderPath, const QDateTime &before,
                                     const std::function<void(FolderListing &&)> &listed)
{
    const QDir folder(folderPath);
    // One plain listing: the folder may hold a hundred thousand files, and
    // this runs at every start.
    QList<QByteArray> candidates;
    FolderListing listing;
    listing.list(
        FolderReader(folder.absolutePath()), FolderReader::nowNs(), FileStamp::coarsestTimeNs,
        [&candidates](QByteArrayView name) {
            if (name.size() < 8 || name[name.size() - 7] != '.')
                return;
            for (qsizetype i = name.size() - 6; i < name.size(); ++i) {
                const char c = name[i];
                if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
                    return;
            }
            candidates.append(name.toByteArray());
        });
    if (listed)
        listed(std::move(listing));
    int removed = 0;
    for (const QByteArray &encoded : std::as_const(candidates)) {
        const QString name = QFile::decodeName(encoded);
        const QFileInfo leftover(folder.filePath(name));
        if (!leftover.isFile() || leftover.isSymLink() ||
            !QFileInfo(folder.filePath(name.chopped(7))).isFile() ||
            leftover.lastModified() >= before)
            continue;
        if (QFile::remove(leftover.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

DataFolder::Discarded DataFolder::discard(const QString &fileName) const
{
    if (!exists(fileName))
        return {};
    m_index->forget(fileName);
    m_seen->remove(fileName);
    const QString trashFolder = DesktopTrash::moveToTrash(filePath(fileName), path());
    if (!trashFolder.isEmpty())
        return {true, trashFolder};
    return {QFile::remove(filePath(fileName)), QString()};
}
