#include "store/FolderListing.h"

#include "store/FolderReader.h"

#include <cstring>
#include <string_view>

void FolderListing::refresh(const FolderReader &reader, qint64 nowNs)
{
    // The stamp is taken before listing: a change while listing shows next time.
    const FileStamp stamp = reader.folderStamp();
    if (m_listed && m_settled && stamp == m_stamp)
        return;
    clear();
    m_stamp = stamp;
    m_settled = stamp.settledBefore(nowNs);
    m_table.assign(1 << 12, 0);
    reader.list([this](QByteArrayView name) { add(name); });
    m_listed = true;
}

void FolderListing::clear()
{
    m_listed = false;
    m_names.clear();
    m_table.clear();
    m_count = 0;
}

size_t FolderListing::hash(QByteArrayView name)
{
    return std::hash<std::string_view>()(std::string_view(name.data(), size_t(name.size())));
}

QByteArrayView FolderListing::nameAt(quint32 slotValue) const
{
    const char *name = m_names.data() + slotValue - 1;
    return QByteArrayView(name, qsizetype(std::strlen(name)));
}

bool FolderListing::contains(QByteArrayView name) const
{
    if (m_table.empty())
        return false;
    const size_t mask = m_table.size() - 1;
    for (size_t slot = hash(name) & mask; m_table[slot] != 0; slot = (slot + 1) & mask) {
        if (nameAt(m_table[slot]) == name)
            return true;
    }
    return false;
}

void FolderListing::add(QByteArrayView name)
{
    // Kept at most half full.
    if (2 * (m_count + 1) > m_table.size())
        rebuildTable();
    const auto offset = quint32(m_names.size() + 1);
    m_names.append(name.data(), size_t(name.size()));
    m_names.push_back('\0');
    const size_t mask = m_table.size() - 1;
    size_t slot = hash(name) & mask;
    while (m_table[slot] != 0)
        slot = (slot + 1) & mask;
    m_table[slot] = offset;
    ++m_count;
}

void FolderListing::rebuildTable()
{
    std::vector<quint32> old;
    old.swap(m_table);
    m_table.assign(old.size() * 2, 0);
    const size_t mask = m_table.size() - 1;
    for (const quint32 offset : old) {
        if (offset == 0)
            continue;
        size_t slot = hash(nameAt(offset)) & mask;
        while (m_table[slot] != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = offset;
    }
}
