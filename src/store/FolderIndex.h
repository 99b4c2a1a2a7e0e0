#pragma once

#include "store/FileStamp.h"
#include "store/FolderListing.h"
#include "store/FolderReader.h"
#include "store/RegistryFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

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

    // Starts a gathering: what changed shortly before it is not trusted later.
    void beginGathering();

    // What `decode` makes of a file's bytes (of no bytes when the file is
    // missing). Every decoding function keeps its own values.
    template <typename T>
    const T &value(QByteArrayView fileName, T (*decode)(QByteArrayView));

    // A contact card or job card: its ten texts, none when it is missing or
    // holds fewer (as RegistryFiles reads it).
    const std::optional<CardFields> &card(QByteArrayView fileName);

    // The folder's names, listed again only when the folder changed.
    const FolderListing &listing();

    // The program wrote, replaced or removed the file.
    void forget(const QString &fileName);

    // How many files' values are kept, over all decoding functions.
    qsizetype size() const;

private:
    struct NameHash
    {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
    };
    struct Files
    {
        virtual ~Files() = default;
        virtual void forget(std::string_view name) = 0;
        virtual qsizetype size() const = 0;
    };
    template <typename T>
    struct Entry
    {
        FileStamp stamp;
        bool settled = false; // the stamp vouches for the value
        T value;
    };
    template <typename T>
    struct DecodedFiles : Files
    {
        std::unordered_map<std::string, Entry<T>, NameHash, std::equal_to<>> entries;
        void forget(std::string_view name) override
        {
            if (const auto it = entries.find(name); it != entries.end())
                entries.erase(it);
        }
        qsizetype size() const override { return qsizetype(entries.size()); }
    };

    template <typename T>
    DecodedFiles<T> &filesOf(T (*decode)(QByteArrayView));
    // The name with a terminating zero, for the system calls.
    const char *terminated(QByteArrayView fileName);

    FolderReader m_reader;
    FolderListing m_listing;
    qint64 m_nowNs = 0;
    QByteArray m_name;
    std::unordered_map<const void *, std::unique_ptr<Files>> m_files;
};

template <typename T>
FolderIndex::DecodedFiles<T> &FolderIndex::filesOf(T (*decode)(QByteArrayView))
{
    std::unique_ptr<Files> &files = m_files[reinterpret_cast<const void *>(decode)];
    if (!files)
        files = std::make_unique<DecodedFiles<T>>();
    return static_cast<DecodedFiles<T> &>(*files);
}

template <typename T>
const T &FolderIndex::value(QByteArrayView fileName, T (*decode)(QByteArrayView))
{
    auto &entries = filesOf(decode).entries;
    const char *name = terminated(fileName);
    const std::string_view key(name, size_t(fileName.size()));
    auto it = entries.find(key);
    if (it != entries.end() && it->second.settled && m_reader.stamp(name) == it->second.stamp)
        return it->second.value;
    QByteArrayView bytes;
    FileStamp stamp;
    const bool read = m_reader.read(name, bytes, stamp);
    if (it == entries.end())
        it = entries.try_emplace(std::string(key)).first;
    Entry<T> &entry = it->second;
    entry.value = decode(read ? bytes : QByteArrayView());
    entry.stamp = read ? stamp : FileStamp();
    // A missing file stays missing until a stamp shows up.
    entry.settled = !read || stamp.settledBefore(m_nowNs);
    return entry.value;
}
