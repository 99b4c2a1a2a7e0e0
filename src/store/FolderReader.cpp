#include "store/FolderReader.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>

namespace {

FileStamp stampOf(const struct stat &st)
{
    FileStamp stamp;
    stamp.size = st.st_size;
    stamp.modifiedNs = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.changedNs = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    stamp.inode = st.st_ino;
    return stamp;
}

// The layout getdents64 fills in; glibc declares no wrapper for it everywhere.
struct DirectoryEntry
{
    quint64 inode;
    qint64 offset;
    unsigned short length;
    unsigned char type;
    char name[1];
};

} // namespace

FolderReader::FolderReader(const QString &folderPath) : m_path(QFile::encodeName(folderPath)) {}

FolderReader::~FolderReader()
{
    if (m_folder >= 0)
        ::close(m_folder);
}

int FolderReader::folder() const
{
    // Opened on first use: a program that gathers nothing never opens it.
    if (m_folder < 0)
        m_folder = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_folder;
}

bool FolderReader::read(const char *name, QByteArrayView &bytes)
{
    // Not blocking: a pipe put where a file should be would wait forever
    // for a writer. A regular file ignores the flag.
    const int fd = ::openat(folder(), name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    if (m_buffer.isEmpty())
        m_buffer.resize(initialBuffer);
    // No look at the file's size, which costs a call of its own: a regular
    // file's read gives fewer bytes than asked only at the file's end (a
    // read from a local or network file system is not cut short by a
    // signal), so a read that does not fill the buffer ends the file.
    qsizetype filled = 0;
    for (;;) {
        if (filled == m_buffer.size()) {
            // No data file comes near this: what keeps giving bytes is a
            // device, not a record.
            if (m_buffer.size() >= largestFile) {
                ::close(fd);
                m_buffer.resize(initialBuffer);
                m_buffer.squeeze();
                return false;
            }
            m_buffer.resize(m_buffer.size() * 2);
        }
        const qsizetype asked = m_buffer.size() - filled;
        const ssize_t got = ::read(fd, m_buffer.data() + filled, size_t(asked));
        if (got < 0 && filled == 0 && errno == EISDIR) {
            ::close(fd);
            return false;
        }
        if (got <= 0)
            break;
        filled += got;
        if (got < asked)
            break;
    }
    ::close(fd);
    bytes = QByteArrayView(m_buffer.constData(), filled);
    return true;
}

FileStamp FolderReader::stamp(const char *name) const
{
    struct stat st;
    if (::fstatat(folder(), name, &st, 0) != 0)
        return {};
    return stampOf(st);
}

FileStamp FolderReader::folderStamp() const
{
    struct stat st;
    if (folder() < 0 || ::fstat(folder(), &st) != 0)
        return {};
    return stampOf(st);
}

void FolderReader::list(const std::function<void(QByteArrayView)> &name) const
{
    const int fd = ::openat(folder(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    alignas(DirectoryEntry) char entries[1 << 16];
    long got;
    while ((got = ::syscall(SYS_getdents64, fd, entries, sizeof entries)) > 0) {
        for (long at = 0; at < got;) {
            const auto *entry = reinterpret_cast<const DirectoryEntry *>(entries + at);
            const char *entryData = entry->name;
            const QByteArrayView entryName(entryData, qsizetype(std::strlen(entryData)));
            if (entryName != "." && entryName != "..")
                name(entryName);
            at += entry->length;
        }
    }
    ::close(fd);
}

qint64 FolderReader::nowNs()
{
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}
