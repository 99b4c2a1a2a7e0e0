#include "archive/ArchiveFolderCheck.h"

#include "archive/ArchiveGathering.h"
#include "archive/ArchiveOrder.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Workspace.h"
#include "shell/YearRange.h"

#include <limits>

namespace ArchiveFolderCheck {

QString message(int year, const QString &folder)
{
    // The year with the blank a number is written with.
    return QStringLiteral("L'ultima cartella archiviata nell'anno ") + u' ' +
           QString::number(year) + QStringLiteral(" è la n.") + folder;
}

void run(Workspace &workspace, RegistryModel &registry, const std::function<void(bool)> &busy)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    // The registry's own question about saving the cards shown.
    if (!registry.openArchive(RegistryGate::From::Registry))
        return;
    const int year = YearRange::current();
    if (busy)
        busy(true);
    bool more = false;
    QList<ArchiveEntry> cards =
        ArchiveGathering::yearOf(ArchiveGathering::everyCard(workspace, registry), year,
                                 std::numeric_limits<int>::max(), more);
    if (busy)
        busy(false);
    ArchiveOrder::sort(cards, 7);
    RegistryWalk::restore(registry, place);
    workspace.dialogs().message(
        Dialogs::Icon::Information, workspace.values().helpTitle,
        message(year, cards.isEmpty() ? QString() : cards.first()[ArchiveEntry::Folder]));
}

} // namespace ArchiveFolderCheck
