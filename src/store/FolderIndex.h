#pragma once

#include "store/FileStamp.h"
#include "store/FolderListing.h"
#include "store/FolderReader.h"
#include "store/NameTable.h"
#include "store/RegistryFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the gatherings across every job card have read from the data folder,
// kept for the whole run so that a gathering repeated reads again only the
// files that changed: each file's value is kept with the file's stamp, and
// one look at the stamp (no reading) tells whether it still holds. A stamp
// changed too recently to vouch for the content (see FileStamp) sends the
// file to be read again. The program's own writes drop what was kept of the
// file written. Names are the file system's bytes (QFile::encodeName), safe
// names only (DataFolder::isSafeFileName).
class FolderIndex
{
public:
    explicit FolderIndex(const QString &folderPath);
    ~FolderIndex();

    // Starts a gathering at the given time (file-stamp time base, see
    // FolderReader::nowNs): what changed shortly before it is not trusted later.
    void beginGathering(qint64 nowNs = FolderReader::nowNs());

    // What `decode` makes of a file's bytes (of no bytes when the file is
    // missing). Every decoding function keeps its own values; a value stays
    // where it is until the file is read again.
    template <typename T>
    const T &value(const QByteArray &fileName, T (*decode)(QByteArrayView));

    // A contact card or job card: its ten texts, none when it is missing or
    // holds fewer (as RegistryFiles reads it).
    const std::optional<CardFields> &card(const QByteArray &fileName);

    // The folder's names, listed again only when the folder changed.
    const FolderListing &listing();

    // The program wrote, replaced or removed the file.
    void forget(const QString &fileName);

    // How many files' values are kept, over all decoding functions.
    qsizetype size() const;

private:
    struct Files
    {
        virtual ~Files() = default;
        virtual void forget(QByteArrayView name) = 0;
        virtual qsizetype size() const = 0;
    };
    template <typename T>
    struct Entry
    {
        bool known = false;
        bool settled = false; // the stamp vouches for the value
        FileStamp stamp;
        T value;
    };
    template <typename T>
    struct DecodedFiles : Files
    {
        NameTable names;              // numbers the entries
        std::deque<Entry<T>> entries; // a deque: values stay where they are
        // A gathering repeated asks for the files in the same order as before.
        size_t next = 0;
        void forget(QByteArrayView name) override
        {
            if (const qsizetype number = names.find(name); number >= 0)
                entries[size_t(number)] = Entry<T>();
        }
        qsizetype size() const override
        {
            return std::count_if(entries.cbegin(), entries.cend(),
                                 [](const Entry<T> &entry) { return entry.known; });
        }
    };

    template <typename T>
    DecodedFiles<T> &filesOf(T (*decode)(QByteArrayView));

    FolderReader m_reader;
    FolderListing m_listing;
    qint64 m_nowNs = 0;
    // By decoding function; a gathering uses one or two, so a short list.
    std::vector<std::pair<const void *, std::unique_ptr<Files>>> m_files;
};

template <typename T>
FolderIndex::DecodedFiles<T> &FolderIndex::filesOf(T (*decode)(QByteArrayView))
{
    const auto key = reinterpret_cast<const void *>(decode);
    for (const auto &[function, files] : m_files) {
        if (function == key)
            return static_cast<DecodedFiles<T> &>(*files);
    }
    m_files.emplace_back(key, std::make_unique<DecodedFiles<T>>());
    return static_cast<DecodedFiles<T> &>(*m_files.back().second);
}

template <typename T>
const T &FolderIndex::value(const QByteArray &fileName, T (*decode)(QByteArrayView))
{
    DecodedFiles<T> &files = filesOf(decode);
    const auto number = size_t(files.names.insert(fileName, qsizetype(files.next)));
    files.next = number + 1;
    if (number == files.entries.size())
        files.entries.emplace_back();
    Entry<T> &entry = files.entries[number];
    const char *name = fileName.constData(); // a QByteArray ends in a zero byte
    if (entry.known && entry.settled && m_reader.stamp(name) == entry.stamp)
        return entry.value;
    QByteArrayView bytes;
    FileStamp stamp;
    const bool read = m_reader.read(name, bytes, stamp);
    entry.value = decode(read ? bytes : QByteArrayView());
    entry.stamp = read ? stamp : FileStamp();
    // A missing file stays missing until a stamp shows up.
    entry.settled = !read || stamp.settledBefore(m_nowNs);
    entry.known = true;
    return entry.value;
}
