#include "store/FolderIndex.h"

#include "store/RecordScanner.h"

#include <QFile>

namespace {

std::optional<CardFields> decodeCard(QByteArrayView bytes)
{
    CardFields fields;
    if (!RecordScanner::readTexts(bytes, fields))
        return std::nullopt;
    return fields;
}

} // namespace

FolderIndex::FolderIndex(const QString &folderPath) : m_reader(folderPath)
{
    beginGathering();
}

FolderIndex::~FolderIndex() = default;

void FolderIndex::beginGathering(qint64 nowNs)
{
    m_nowNs = nowNs;
}

const std::optional<CardFields> &FolderIndex::card(const QByteArray &fileName)
{
    return value(fileName, &decodeCard);
}

const FolderListing &FolderIndex::listing()
{
    if (m_expectedListing.valid())
        m_listing = m_expectedListing.get();
    m_listing.refresh(m_reader, m_nowNs, m_timeStepNs);
    return m_listing;
}

void FolderIndex::forget(const QString &fileName)
{
    const QByteArray name = QFile::encodeName(fileName);
    for (auto &[decode, files] : m_files)
        files->forget(name);
}

qsizetype FolderIndex::size() const
{
    qsizetype kept = 0;
    for (const auto &[decode, files] : m_files)
        kept += files->size();
    return kept;
}
