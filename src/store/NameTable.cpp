#include "store/NameTable.h"

#include <algorithm>
#include <string_view>

namespace {

size_t hashOf(QByteArrayView name)
{
    return std::hash<std::string_view>()(std::string_view(name.data(), size_t(name.size())));
}

} // namespace

QByteArrayView NameTable::nameAt(size_t number) const
{
    const size_t end = number + 1 < m_starts.size() ? m_starts[number + 1] : m_names.size();
    return QByteArrayView(m_names.data() + m_starts[number], qsizetype(end - m_starts[number]));
}

size_t NameTable::slotOf(QByteArrayView name, size_t hash) const
{
    const size_t mask = m_table.size() - 1;
    size_t slot = hash & mask;
    while (m_table[slot].number != 0) {
        if (m_table[slot].hash == quint32(hash) && nameAt(m_table[slot].number - 1) == name)
            break;
        slot = (slot + 1) & mask;
    }
    return slot;
}

qsizetype NameTable::find(QByteArrayView name) const
{
    if (m_table.empty())
        return -1;
    return qsizetype(m_table[slotOf(name, hashOf(name))].number) - 1;
}

qsizetype NameTable::insert(QByteArrayView name, qsizetype expected)
{
    if (expected >= 0 && expected < size() && nameAt(size_t(expected)) == name)
        return expected;
    // Kept at most half full.
    if (2 * (m_starts.size() + 1) > m_table.size())
        grow();
    const size_t hash = hashOf(name);
    const size_t slot = slotOf(name, hash);
    if (m_table[slot].number != 0)
        return qsizetype(m_table[slot].number) - 1;
    m_starts.push_back(m_names.size());
    m_hashes.push_back(hash);
    m_names.append(name.data(), size_t(name.size()));
    m_table[slot] = {quint32(m_starts.size()), quint32(hash)};
    return qsizetype(m_starts.size()) - 1;
}

void NameTable::clear()
{
    m_names.clear();
    m_starts.clear();
    m_hashes.clear();
    m_table.clear();
}

void NameTable::grow()
{
    m_table.assign(std::max<size_t>(4096, m_table.size() * 2), Slot());
    const size_t mask = m_table.size() - 1;
    for (size_t number = 0; number < m_starts.size(); ++number) {
        size_t slot = m_hashes[number] & mask;
        while (m_table[slot].number != 0)
            slot = (slot + 1) & mask;
        m_table[slot] = {quint32(number + 1), quint32(m_hashes[number])};
    }
}
