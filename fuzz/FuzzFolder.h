#pragma once

#include "store/DataFolder.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <unistd.h>

// A data folder of its own for one fuzzing process, in memory where the
// system allows, into which each input is written as a data file.
class FuzzFolder
{
public:
    static FuzzFolder &instance()
    {
        static FuzzFolder folder;
        return folder;
    }
    const DataFolder &folder() const { return m_folder; }
    void put(const QString &name, const uint8_t *data, size_t size) const
    {
        QFile file(m_folder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(reinterpret_cast<const char *>(data), qint64(size));
    }
    // Two files from one input: the first byte says where it is cut.
    void putTwo(const QString &first, const QString &second, const uint8_t *data, size_t size) const
    {
        const size_t cut = size == 0 ? 0 : std::min<size_t>(data[0] * size / 256 + 1, size);
        put(first, data + (size ? 1 : 0), cut ? cut - 1 : 0);
        put(second, data + cut, size - cut);
    }

private:
    static QString place()
    {
        const QString root = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm")
                                                                       : QDir::tempPath();
        const QString path = root + QStringLiteral("/gestrum-fuzz-") + QString::number(getpid());
        QDir().mkpath(path);
        return path;
    }
    FuzzFolder() : m_folder(place()) {}
    DataFolder m_folder;
};
