#pragma once

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

class FolderIndex;
class QIODevice;
class RecordReader;
class RecordWriter;

// The folder that holds every data file, fixed for the whole run. Files are
// named by their bare name; a name that would reach outside the folder is
// never opened. Every write replaces the file whole and atomically: the new
// content goes to a temporary file that takes the old one's place only once
// complete, so a failed write leaves the previous file untouched.
class DataFolder
{
public:
    explicit DataFolder(const QString &path);

    QString path() const { return m_dir.absolutePath(); }
    QString filePath(const QString &fileName) const;

    // A bare file name: not empty, no folder part, no control characters.
    static bool isSafeFileName(const QString &fileName);

    bool exists(const QString &fileName) const;

    // Opens a file for reading; null when it is missing, unsafe or unreadable.
    std::unique_ptr<QIODevice> openForReading(const QString &fileName) const;

    // Reads a file with a record reader; false when it cannot be opened or
    // when the reading function fails.
    bool read(const QString &fileName, const std::function<bool(RecordReader &)> &reading) const;

    // Writes a file whole with a record writer; false (and the old file kept)
    // when anything fails.
    bool write(const QString &fileName, const std::function<void(RecordWriter &)> &writing) const;
    bool writeBytes(const QString &fileName, const QByteArray &content) const;

    // Deleting fails when the file does not exist.
    bool remove(const QString &fileName) const;
    // Moves the file to the desktop's trash where there is one, else deletes it.
    bool discard(const QString &fileName) const;

    // What the gatherings across every job card have read, for the whole
    // run; shared by the copies of this folder. Every write and deletion
    // made here keeps it up to date.
    FolderIndex &index() const { return *m_index; }

private:
    QDir m_dir;
    std::shared_ptr<FolderIndex> m_index;
};
