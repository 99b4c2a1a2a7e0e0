#include "store/FolderListing.h"

#include "store/FolderReader.h"

void FolderListing::refresh(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs)
{
    // The stamp is taken before listing: a change while listing shows next time.
    const FileStamp stamp = reader.folderStamp();
    if (m_listed && m_settled && stamp == m_stamp)
        return;
    m_names.clear();
    m_stamp = stamp;
    m_settled = stamp.unchangedSince(nowNs, timeStepNs);
    reader.list([this](QByteArrayView name) { m_names.insert(name); });
    m_listed = true;
}
