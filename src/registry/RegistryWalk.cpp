#include "registry/RegistryWalk.h"

#include "registry/RegistryModel.h"
#include "shell/Workspace.h"

#include <QDir>

#include <algorithm>

RegistryWalk::RegistryWalk(Workspace &workspace, RegistryModel &registry)
    : m_workspace(workspace), m_registry(registry)
{}

void RegistryWalk::walk(NameKind kind, Cards cards, const Work &work)
{
    const NameList &names = m_registry.list(kind);
    const int count = names.count();
    m_listed = cards == Cards::All;
    m_listing.clear();
    if (m_listed) {
        // Unsorted names only: sorting, or telling files from folders, would
        // cost more than the listing itself on a folder of 100,000 files.
        const QStringList files =
            QDir(m_workspace.dataFolder().path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                           QDir::Unsorted);
        m_listing = QSet<QString>(files.cbegin(), files.cend());
    }

    Visit visit;
    visit.kind = kind;
    for (int position = 1; position <= count; ++position) {
        visit.position = position;
        visit.nameKey = names.name(position);
        const auto contact =
            visit.nameKey.isEmpty()
                ? std::nullopt
                : RegistryFiles::readContactCard(m_workspace.dataFolder(), visit.nameKey);
        visit.contact = contact.value_or(CardFields{});
        visit.cardKey = contact ? FileNames::cardKey(visit.nameKey, kind) : QString();
        visitCards(visit, cards, work);
    }
    m_listed = false;
    m_listing.clear();
    // The registry shows the last name and job card visited.
    if (count > 0) {
        m_registry.setScrollPosition(kind, count);
        m_registry.openAt(kind, count, visit.jobNumber);
    }
}

void RegistryWalk::visitCards(Visit &visit, Cards cards, const Work &work)
{
    const DataFolder &folder = m_workspace.dataFolder();
    for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
        visit.jobNumber = n;
        const auto job = visit.hasCard() && jobCardExists(visit.cardKey, n)
                             ? RegistryFiles::readJobCard(folder, visit.cardKey, n)
                             : std::nullopt;
        visit.job = job.value_or(CardFields{});
        if (cards == Cards::UpToFirstWithoutFee && visit.job[RegistryModel::Onor].isEmpty())
            return;
        work(visit);
    }
}

bool RegistryWalk::jobCardExists(const QString &cardKey, int jobNumber) const
{
    // Without a listing the reading itself finds out.
    return !m_listed || m_listing.contains(FileNames::jobCard(cardKey, jobNumber));
}

bool RegistryWalk::exists(const QString &fileName) const
{
    return m_listed ? m_listing.contains(fileName) : m_workspace.dataFolder().exists(fileName);
}

RegistryWalk::Place RegistryWalk::placeOf(const RegistryModel &registry)
{
    const NameKind kind = registry.currentKind();
    return {kind,
            registry.scrollPosition(kind),
            registry.currentPosition(),
            registry.jobNumber(),
            registry.contact(),
            registry.job()};
}

void RegistryWalk::restore(RegistryModel &registry, const Place &place)
{
    // The name open is found again by its place, not by the row it was
    // clicked in: the list may have been scrolled since.
    registry.setScrollPosition(place.kind, place.scrollPosition);
    if (place.position > 0)
        registry.openAt(place.kind, place.position, place.jobNumber);
    else
        registry.setJobNumber(place.jobNumber);
    for (int field = 0; field < int(place.contact.size()); ++field) {
        registry.setContactField(field, place.contact[field]);
        registry.setJobField(field, place.job[field]);
    }
    registry.updateStepHint();
}
