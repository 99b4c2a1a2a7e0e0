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
    reader.list([this](QByteArrayView name) {
        if (isJobCard(name))
            m_names.insert(name);
    });
    m_listed = true;
}

bool FolderListing::isJobCard(QByteArrayView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && digits < 4 && name[name.size() - 1 - digits] >= '0' &&
           name[name.size() - 1 - digits] <= '9')
        ++digits;
    if (digits == 0 || digits > 3)
        return false;
    const QByteArrayView stem = name.first(name.size() - digits);
    return stem.endsWith("-schedaC ") || stem.endsWith("-schedaF ");
}
