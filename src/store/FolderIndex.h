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
#include <future>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// What the gatherings across every job card have read from the data folder,
// kept for the whole run so that a gathering repeated reads again only the
// files that changed: each file's value is kept with the file's stamp, and
// one look at the stamp (no reading) tells whether it still holds. A file is
// read without a look at its stamp; the next gathering's look takes the
// stamp, and keeps the value only if the file's last change came before the
// reading by more than the file system's time step (see FileStamp), so a
// file changed since, or too close to the reading, is read again. The
// program's own writes drop what was kept of the file written. Names are the
// file system's bytes (QFile::encodeName), safe names only
// (DataFolder::isSafeFileName).
class FolderIndex
{
public:
    explicit FolderIndex(const QString &folderPath);
    ~FolderIndex();

    // Starts a gathering at the given time (file-stamp time base, see
    // FolderReader::nowNs), the moment its readings are judged by later.
    void beginGathering(qint64 nowNs = FolderReader::nowNs());

    // How coarse the file system's times are: two seconds unless told (tests
    // that wait for the file system's clock between changes tell 0).
    void setFileTimeStep(qint64 ns) { m_timeStepNs = ns; }

    // What `decode` makes of a file's bytes (of no bytes when the file is
    // missing). Every decoding function keeps its own values; a value stays
    // where it is until the file is read again.
    template <typename T> const T &value(const QByteArray &fileName, T (*decode)(QByteArrayView));

    // A contact card or job card: its ten texts, none when it is missing or
    // holds fewer (as RegistryFiles reads it).
    const std::optional<CardFields> &card(const QByteArray &fileName);

    // The folder's names, listed again only when the folder changed.
    const FolderListing &listing();
    // A listing being taken elsewhere (the start's tidying lists the folder
    // anyway): the first call of listing() waits for it instead of listing
    // again, and judges it as any other.
    void expectListing(std::future<FolderListing> listing)
    {
        m_expectedListing = std::move(listing);
    }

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
    template <typename T> struct Entry
    {
        bool known = false;
        // Whether `stamp` is the file's as its value was read; until the next
        // gathering's look, only the moment of the reading is known.
        bool stamped = false;
        FileStamp stamp;
        qint64 readNs = 0;
        T value;
    };
    template <typename T> struct DecodedFiles : Files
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

    template <typename T> DecodedFiles<T> &filesOf(T (*decode)(QByteArrayView));

    FolderReader m_reader;
    FolderListing m_listing;
    std::future<FolderListing> m_expectedListing;
    qint64 m_nowNs = 0;
    qint64 m_timeStepNs = FileStamp::coarsestTimeNs;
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
    if (entry.known) {
        const FileStamp stamp = m_reader.stamp(name);
        if (entry.stamped ? stamp == entry.stamp
                          : stamp.exists() && stamp.unchangedSince(entry.readNs, m_timeStepNs)) {
            entry.stamp = stamp;
            entry.stamped = true;
            return entry.value;
        }
    }
    QByteArrayView bytes;
    const bool read = m_reader.read(name, bytes);
    // Built in place: Qt 6.4's QVarLengthArray loses its own buffer when a
    // value on the heap is moved onto it.
    std::destroy_at(&entry.value);
    std::construct_at(&entry.value, decode(read ? bytes : QByteArrayView()));
    // A missing file stays missing until a stamp shows up.
    entry.stamped = !read;
    entry.stamp = FileStamp();
    entry.readNs = m_nowNs;
    entry.known = true;
    return entry.value;
}
