#include "archive/ArchiveOrder.h"

#include "shell/Money.h"

#include <QDate>

#include <algorithm>
#include <optional>

namespace {

using Text = ArchiveEntry::Text;

std::optional<qint64> day(const QString &date)
{
    // "gg/mm/aa", the year read as 2000 + aa.
    if (date.size() != 8 || date[2] != u'/' || date[5] != u'/')
        return std::nullopt;
    bool dayRead = false;
    bool monthRead = false;
    bool yearRead = false;
    const QDate d(2000 + date.mid(6, 2).toInt(&yearRead), date.mid(3, 2).toInt(&monthRead),
                  date.left(2).toInt(&dayRead));
    if (!dayRead || !monthRead || !yearRead || !d.isValid())
        return std::nullopt;
    return d.toJulianDay();
}

// Greatest first; what cannot be read after everything readable.
template <typename Read> auto greatestFirst(Text text, Read read)
{
    return [text, read](const ArchiveEntry &a, const ArchiveEntry &b) {
        const auto x = read(a[text]);
        const auto y = read(b[text]);
        if (!x || !y)
            return x.has_value() && !y.has_value();
        return *x > *y;
    };
}

} // namespace

namespace ArchiveOrder {

ArchiveEntry::Text keyText(int key)
{
    static constexpr Text texts[keyCount] = {
        ArchiveEntry::Name,        ArchiveEntry::Job,         ArchiveEntry::Assigned,
        ArchiveEntry::Mode,        ArchiveEntry::Delivered,   ArchiveEntry::Fee,
        ArchiveEntry::Folder,      ArchiveEntry::Shelf,       ArchiveEntry::Tier,
        ArchiveEntry::Responsible, ArchiveEntry::Collaborator};
    return texts[std::clamp(key, 1, keyCount) - 1];
}

void sort(QList<ArchiveEntry> &cards, int key)
{
    const Text text = keyText(key);
    switch (text) {
    case ArchiveEntry::Assigned:
    case ArchiveEntry::Delivered:
        std::stable_sort(cards.begin(), cards.end(), greatestFirst(text, day));
        break;
    case ArchiveEntry::Fee:
        std::stable_sort(cards.begin(), cards.end(), greatestFirst(text, [](const QString &fee) {
                             return Money::parseCents(fee);
                         }));
        break;
    case ArchiveEntry::Folder:
    case ArchiveEntry::Shelf:
    case ArchiveEntry::Tier:
        std::stable_sort(cards.begin(), cards.end(),
                         [text](const ArchiveEntry &a, const ArchiveEntry &b) {
                             return QString::compare(a[text], b[text], Qt::CaseSensitive) > 0;
                         });
        break;
    default:
        std::stable_sort(cards.begin(), cards.end(),
                         [text](const ArchiveEntry &a, const ArchiveEntry &b) {
                             return QString::compare(a[text], b[text], Qt::CaseSensitive) < 0;
                         });
        break;
    }
}

} // namespace ArchiveOrder
