#pragma once

#include <QDateTime>
#include <QDir>
#include <QHash>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class FolderIndex;
class FolderListing;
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
    // What went wrong with the last write that failed.
    struct WriteFailure
    {
        QString fileName;
        QString error;         // the system's words, as Qt reports them
        bool declined = false; // the user chose not to overwrite another's change
    };

    // Asked before overwriting a file that changed on disk (size or
    // modification time) since this program read or wrote it: another
    // workstation on the same folder saved it meanwhile. True overwrites.
    using OverwriteCheck = std::function<bool(const QString &fileName)>;
    void setOverwriteCheck(OverwriteCheck check) { *m_overwriteCheck = std::move(check); }

    explicit DataFolder(const QString &path);

    QString path() const { return m_dir.absolutePath(); }
    QString filePath(const QString &fileName) const;

    // A bare file name: not empty, no folder part, no control characters,
    // within the file system's 255 bytes.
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
    const WriteFailure &lastWriteFailure() const { return m_lastWriteFailure; }

    // Deleting fails when the file does not exist.
    bool remove(const QString &fileName) const;
    // What became of a file discarded.
    struct Discarded
    {
        bool gone = false;   // no longer in the data folder
        QString trashFolder; // where it went; empty when it was deleted
    };
    // Moves the file to the user's trash where the trash can be used, else
    // deletes it; nothing is ever added to the data folder.
    Discarded discard(const QString &fileName) const;

    // A save cut short (the program killed, the machine switched off) may
    // leave its temporary copy beside the file, named after it with a dot and
    // six letters or digits. Those last touched before `before` are removed;
    // a younger one may be another workstation's save in progress. Returns
    // how many were removed.
    // Works on the folder's path alone, so it may run on a thread of its own.
    // The listing it takes is handed to `listed` before anything is removed.
    static int removeAbandonedSaves(const QString &folderPath, const QDateTime &before,
                                    const std::function<void(FolderListing &&)> &listed = {});

    // What the gatherings across every job card have read, for the whole
    // run; shared by the copies of this folder. Every write and deletion
    // made here keeps it up to date.
    FolderIndex &index() const { return *m_index; }

private:
    bool fail(const QString &fileName, const QString &error, bool declined = false) const;
    // What the file looks like now (size, modification time; size -1 for
    // anything but a file), taken as seen.
    QPair<qint64, qint64> remember(const QString &fileName) const;
    bool changedBehindUs(const QString &fileName) const;

    QDir m_dir;
    mutable WriteFailure m_lastWriteFailure;
    std::shared_ptr<FolderIndex> m_index;
    // Shared by the copies of this folder, as the index is.
    std::shared_ptr<QHash<QString, QPair<qint64, qint64>>> m_seen;
    std::shared_ptr<OverwriteCheck> m_overwriteCheck;
};
