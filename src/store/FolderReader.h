#pragma once

#include "store/FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

// Reads the files of one folder with plain system calls: the folder is
// opened once, every file is opened relative to it, read whole into one
// buffer reused from file to file, and closed. Names are the file system's
// bytes (QFile::encodeName) and must hold no folder part.
class FolderReader
{
public:
    explicit FolderReader(const QString &folderPath);
    ~FolderReader();
    FolderReader(const FolderReader &) = delete;
    FolderReader &operator=(const FolderReader &) = delete;

    // Reads a whole file; false when it cannot be opened, is a folder (as
    // QFile refuses it) or gives more bytes than any data file holds (16 MiB). The bytes stay valid
    // until the next read. A failed read keeps what came before it, so a damaged file reads like a
    // short one.
    bool read(const char *name, QByteArrayView &bytes);

    // The stamp of a file; a missing one when it cannot be looked at.
    FileStamp stamp(const char *name) const;
    FileStamp folderStamp() const;

    // Every name the folder holds, in the order the file system gives them.
    void list(const std::function<void(QByteArrayView)> &name) const;

    // The system's clock, in the time base of file stamps.
    static qint64 nowNs();

private:
    int folder() const;

    static constexpr qsizetype initialBuffer = qsizetype(1) << 16;
    static constexpr qsizetype largestFile = qsizetype(1) << 24;

    QByteArray m_path;
    mutable int m_folder = -1;
    QByteArray m_buffer;
};
