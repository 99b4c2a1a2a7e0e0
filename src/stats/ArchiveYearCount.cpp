#include "stats/ArchiveYearCount.h"

#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"

namespace ArchiveYearCount {

int count(Workspace &workspace, RegistryModel &registry, int year)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    int cards = 0;
    RegistryWalk walk(workspace, registry);
    for (NameKind kind : {NameKind::Customer, NameKind::Supplier}) {
        walk.walk(kind, RegistryWalk::Cards::All, [&](const RegistryWalk::Visit &visit) {
            const QString &date = visit.job[RegistryModel::Dat];
            // The year is read from the date's last two characters.
            if (!visit.job[RegistryModel::Lav].isEmpty() && date.right(2).toInt() == year - 2000)
                ++cards;
        });
    }
    RegistryWalk::restore(registry, place);
    return cards;
}

} // namespace ArchiveYearCount
