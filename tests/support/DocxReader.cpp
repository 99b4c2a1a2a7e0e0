#include "DocxReader.h"

#include <zip.h>

#include <memory>

namespace {

using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;

Archive open(const QString &path)
{
    return Archive(zip_open(path.toLocal8Bit().constData(), ZIP_RDONLY, nullptr), &zip_discard);
}

} // namespace

QByteArray DocxReader::part(const QString &docxPath, const QString &partName)
{
    const Archive archive = open(docxPath);
    if (!archive)
        return {};
    const QByteArray name = partName.toUtf8();
    zip_stat_t stat;
    if (zip_stat(archive.get(), name.constData(), 0, &stat) < 0)
        return {};
    zip_file_t *file = zip_fopen(archive.get(), name.constData(), 0);
    if (!file)
        return {};
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    return read == zip_int64_t(stat.size) ? bytes : QByteArray();
}

QStringList DocxReader::entries(const QString &docxPath)
{
    QStringList names;
    const Archive archive = open(docxPath);
    if (!archive)
        return names;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i)
        names.append(QString::fromUtf8(zip_get_name(archive.get(), zip_uint64_t(i), 0)));
    return names;
}
