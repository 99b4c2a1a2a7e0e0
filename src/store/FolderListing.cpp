#include "store/FolderListing.h"

#include "store/FolderReader.h"

namespace {

int numberOf(QByteArrayView digits)
{
    int number = 0;
    for (const char digit : digits)
        number = number * 10 + (digit - '0');
    return number;
}

} // namespace

void FolderListing::refresh(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs)
{
    if (m_listed && m_settled && reader.folderStamp() == m_stamp)
        return;
    list(reader, nowNs, timeStepNs);
}

void FolderListing::list(const FolderReader &reader, qint64 nowNs, qint64 timeStepNs,
                         const std::function<void(QByteArrayView)> &seen)
{
    // The stamp is taken before listing: a change while listing shows next time.
    const FileStamp stamp = reader.folderStamp();
    m_stems.clear();
    m_numbers.clear();
    m_stamp = stamp;
    m_settled = stamp.unchangedSince(nowNs, timeStepNs);
    reader.list([&](QByteArrayView name) {
        if (seen)
            seen(name);
        const qsizetype digits = numberLength(name);
        if (digits == 0)
            return;
        const QByteArrayView stem = name.first(name.size() - digits);
        const auto number = size_t(m_stems.insert(stem));
        if (number == m_numbers.size())
            m_numbers.emplace_back();
        m_numbers[number].set(size_t(numberOf(name.last(digits))));
    });
    m_listed = true;
}

const FolderListing::JobNumbers *FolderListing::jobNumbers(QByteArrayView stem) const
{
    const qsizetype number = m_stems.find(stem);
    return number < 0 ? nullptr : &m_numbers[size_t(number)];
}

bool FolderListing::contains(QByteArrayView name) const
{
    const qsizetype digits = numberLength(name);
    if (digits == 0)
        return false;
    const JobNumbers *numbers = jobNumbers(name.first(name.size() - digits));
    return numbers && numbers->test(size_t(numberOf(name.last(digits))));
}

bool FolderListing::isJobCard(QByteArrayView name)
{
    return numberLength(name) > 0;
}

qsizetype FolderListing::numberLength(QByteArrayView name)
{
    qsizetype digits = 0;
    while (digits < name.size() && digits < 4 && name[name.size() - 1 - digits] >= '0' &&
           name[name.size() - 1 - digits] <= '9')
        ++digits;
    // "schedaC 07" is no card the program writes: numbers carry no leading zero.
    if (digits == 0 || digits > 3 || name[name.size() - digits] == '0')
        return 0;
    const QByteArrayView stem = name.first(name.size() - digits);
    return stem.endsWith("-schedaC ") || stem.endsWith("-schedaF ") ? digits : 0;
}
