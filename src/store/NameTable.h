#pragma once

#include <QByteArrayView>

#include <string>
#include <vector>

// A set of file names numbered 0, 1, 2... in the order they were added. The
// names lie end to end in one block with an open-addressing table over
// them, so tens of thousands of names cost a handful of allocations and a
// look-up touches two arrays.
class NameTable
{
public:
    // The name's number; -1 when it is not in the table.
    qsizetype find(QByteArrayView name) const;
    // The name's number, the name added when new. Callers that look names
    // up in the order they added them say which number they expect next:
    // when it holds the name, no hashing is needed.
    qsizetype insert(QByteArrayView name, qsizetype expected = -1);
    qsizetype size() const { return qsizetype(m_starts.size()); }
    void clear();

private:
    QByteArrayView nameAt(size_t number) const;
    // The slot holding the name, or the free slot where it belongs.
    size_t slotOf(QByteArrayView name, size_t hash) const;
    void grow();

    // A slot holds part of the name's hash beside its number, so a probe
    // rarely looks at another name.
    struct Slot
    {
        quint32 number = 0; // number + 1; 0 for a free slot
        quint32 hash = 0;
    };

    std::string m_names;
    std::vector<size_t> m_starts; // where each name begins in m_names
    std::vector<size_t> m_hashes; // the hash of each name
    std::vector<Slot> m_table;
};
