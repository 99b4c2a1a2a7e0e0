#include "archive/ArchiveGathering.h"

#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Money.h"

namespace ArchiveGathering {

QList<ArchiveEntry> everyCard(Workspace &workspace, RegistryModel &registry)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    QList<ArchiveEntry> cards;
    RegistryWalk walk(workspace, registry);
    for (const NameKind kind : {NameKind::Customer, NameKind::Supplier}) {
        const QString type = kind == NameKind::Customer ? QStringLiteral("C") : QStringLiteral("F");
        walk.walk(kind, RegistryWalk::Cards::All, [&](const RegistryWalk::Visit &visit) {
            const CardFields &job = visit.job.fields();
            if (job[RegistryModel::Lav].isEmpty())
                return;
            ArchiveEntry entry;
            entry.texts[ArchiveEntry::Name] = visit.nameKey;
            entry.texts[ArchiveEntry::Type] = type;
            for (int field = RegistryModel::Lav; field <= RegistryModel::Coll; ++field)
                entry.texts[ArchiveEntry::Job + field - RegistryModel::Lav] = job[field];
            cards.append(entry);
        });
    }
    RegistryWalk::restore(registry, place);
    return cards;
}

bool isOfYear(const ArchiveEntry &card, int year)
{
    const QString &assigned = card[ArchiveEntry::Assigned];
    return !card[ArchiveEntry::Job].isEmpty() && !assigned.isEmpty() &&
           Money::leadingNumber(assigned.right(2)) == year - 2000;
}

QList<ArchiveEntry> yearOf(const QList<ArchiveEntry> &cards, int year, int limit, bool &more)
{
    QList<ArchiveEntry> picked;
    more = false;
    for (const ArchiveEntry &card : cards) {
        if (!isOfYear(card, year))
            continue;
        if (picked.size() == limit) {
            more = true;
            break;
        }
        picked.append(card);
    }
    return picked;
}

int countOfYear(Workspace &workspace, RegistryModel &registry, int year)
{
    const QList<ArchiveEntry> cards = everyCard(workspace, registry);
    return int(std::count_if(cards.cbegin(), cards.cend(),
                             [year](const ArchiveEntry &card) { return isOfYear(card, year); }));
}

} // namespace ArchiveGathering
