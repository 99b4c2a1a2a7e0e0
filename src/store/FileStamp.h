#pragma once

#include <QtGlobal>

// What the file system tells of a file without reading it: enough to know
// that a file read before is still the same. A missing file has size -1.
struct FileStamp
{
    qint64 size = -1;
    qint64 modifiedNs = 0;
    qint64 changedNs = 0; // the inode's change time: no program can set it back
    quint64 inode = 0;

    bool exists() const { return size >= 0; }
    bool operator==(const FileStamp &) const = default;

    // Times are as coarse as the file system keeps them (up to two seconds on
    // some): a file changed that close to a moment may have changed after it
    // without its times showing it, so only a change older by more than the
    // file system's step vouches that the file stood still since.
    static constexpr qint64 coarsestTimeNs = 2'000'000'000;
    bool unchangedSince(qint64 momentNs, qint64 timeStepNs = coarsestTimeNs) const
    {
        return changedNs < momentNs - timeStepNs;
    }
};
