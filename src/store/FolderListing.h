#pragma once

#include "store/FileStamp.h"

#include <QByteArrayView>

#include <string>
#include <vector>

class FolderReader;

// The names a folder holds, from one listing, kept until the folder itself
// changes: adding, removing or renaming a file changes the folder's stamp.
// The names lie end to end in one block with an open-addressing table over
// them, so a listing of 100,000 files costs a handful of allocations.
class FolderListing
{
public:
    // Lists the folder again unless the last listing still stands.
    void refresh(const FolderReader &reader, qint64 nowNs);
    bool contains(QByteArrayView name) const;
    // Forgets the listing, so the next refresh lists again.
    void clear();

private:
    void add(QByteArrayView name);
    void rebuildTable();
    QByteArrayView nameAt(quint32 slotValue) const;
    static size_t hash(QByteArrayView name);

    bool m_listed = false;
    bool m_settled = false;
    FileStamp m_stamp;
    std::string m_names;          // each name followed by a zero byte
    std::vector<quint32> m_table; // offset + 1 into m_names; 0 for a free slot
    size_t m_count = 0;
};
