#pragma once

#include "store/FileStamp.h"
#include "store/NameTable.h"

#include <QByteArrayView>

class FolderReader;

// The names a folder holds, from one listing, kept until the folder itself
// changes: adding, removing or renaming a file changes the folder's stamp.
class FolderListing
{
public:
    // Lists the folder again unless the last listing still stands (see
    // FileStamp::unchangedSince for the time step).
    void refresh(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs);
    bool contains(QByteArrayView name) const { return m_names.find(name) >= 0; }

private:
    bool m_listed = false;
    bool m_settled = false;
    FileStamp m_stamp;
    NameTable m_names;
};
