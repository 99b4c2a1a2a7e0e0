#pragma once

#include "store/FileStamp.h"
#include "store/NameTable.h"

#include <QByteArrayView>

class FolderReader;

// The job cards a folder holds ("...-schedaC 12", "...-schedaF 3"), from one
// listing, kept until the folder itself changes: adding, removing or
// renaming a file changes the folder's stamp. Only job cards are kept, a
// fraction of a studio's files, so a walk's look-ups stay in a small table.
class FolderListing
{
public:
    // Lists the folder again unless the last listing still stands (see
    // FileStamp::unchangedSince for the time step).
    void refresh(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs);
    // Whether the folder holds the job card; false for any other file.
    bool contains(QByteArrayView name) const { return m_names.find(name) >= 0; }
    static bool isJobCard(QByteArrayView name);

private:
    bool m_listed = false;
    bool m_settled = false;
    FileStamp m_stamp;
    NameTable m_names;
};
