#include "docout/ZipArchive.h"

#include <zip.h>

namespace {

// Reads back the whole content of a libzip buffer source.
std::optional<QByteArray> contentOf(zip_source_t *source)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_source_stat(source, &stat) < 0 || !(stat.valid & ZIP_STAT_SIZE) ||
        zip_source_open(source) < 0)
        return std::nullopt;
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(source, bytes.data(), stat.size);
    zip_source_close(source);
    if (read < 0 || zip_uint64_t(read) != stat.size)
        return std::nullopt;
    return bytes;
}

} // namespace

std::optional<QByteArray> ZipArchive::pack(const QList<Entry> &entries)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_error_fini(&error);
    if (!buffer)
        return std::nullopt;
    zip_t *archive = zip_open_from_source(buffer, ZIP_CREATE | ZIP_TRUNCATE, nullptr);
    if (!archive) {
        zip_source_free(buffer);
        return std::nullopt;
    }
    // The buffer must outlive the archive: its content is read after closing.
    zip_source_keep(buffer);

    bool added = true;
    for (const Entry &entry : entries) {
        zip_source_t *part =
            zip_source_buffer(archive, entry.content.constData(), entry.content.size(), 0);
        if (!part) {
            added = false;
            break;
        }
        if (zip_file_add(archive, entry.name.toUtf8().constData(), part, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(part);
            added = false;
            break;
        }
    }
    if (!added || zip_close(archive) < 0) {
        zip_discard(archive);
        zip_source_free(buffer);
        return std::nullopt;
    }
    std::optional<QByteArray> bytes = contentOf(buffer);
    zip_source_free(buffer);
    return bytes;
}
