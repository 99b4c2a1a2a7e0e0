#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// Packs named entries into a zip archive in memory, in the order given.
namespace ZipArchive {

struct Entry
{
    QString name;
    QByteArray content;
};

// The bytes of the archive, or nothing when libzip fails.
std::optional<QByteArray> pack(const QList<Entry> &entries);

} // namespace ZipArchive
