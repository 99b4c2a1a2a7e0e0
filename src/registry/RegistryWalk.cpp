#include "registry/RegistryWalk.h"

#include "registry/RegistryModel.h"
#include "shell/Session.h"

#include <QDir>

#include <algorithm>

RegistryWalk::RegistryWalk(Session &session) : m_session(session) {}

void RegistryWalk::walk(NameKind kind, Cards cards, const Work &work)
{
    RegistryModel &registry = m_session.registry();
    const NameList &names = registry.list(kind);
    const int count = names.count();
    m_listed = cards == Cards::All;
    m_listing.clear();
    if (m_listed) {
        // Unsorted names only: sorting, or telling files from folders, would
        // cost more than the listing itself on a folder of 100,000 files.
        const QStringList files =
            QDir(m_session.dataFolder().path())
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
                : RegistryFiles::readContactCard(m_session.dataFolder(), visit.nameKey);
        visit.contact = contact.value_or(CardFields{});
        visit.cardKey = contact ? FileNames::cardKey(visit.nameKey, kind) : QString();
        visitCards(visit, cards, work);
    }
    m_listed = false;
    m_listing.clear();
    if (count > 0)
        showLastVisited(kind, count, visit.jobNumber);
}

void RegistryWalk::visitCards(Visit &visit, Cards cards, const Work &work)
{
    const DataFolder &folder = m_session.dataFolder();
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
    return m_listed ? m_listing.contains(fileName) : m_session.dataFolder().exists(fileName);
}

void RegistryWalk::showLastVisited(NameKind kind, int position, int jobNumber)
{
    RegistryModel &registry = m_session.registry();
    // The list shows five rows: the last four positions are reached on the last page.
    const int scroll = std::min(position, RegistryModel::maxScroll);
    registry.setScrollPosition(kind, scroll);
    registry.select(kind, position - scroll + 1);
    registry.setJobNumber(jobNumber);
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
    int scroll = place.scrollPosition;
    if (place.position > 0 &&
        (place.position < scroll || place.position >= scroll + RegistryModel::visibleRows))
        scroll = std::min(place.position, RegistryModel::maxScroll);
    registry.setScrollPosition(place.kind, scroll);
    if (place.position > 0)
        registry.select(place.kind, place.position - scroll + 1);
    registry.setJobNumber(place.jobNumber);
    for (int field = 0; field < int(place.contact.size()); ++field) {
        registry.setContactField(field, place.contact[field]);
        registry.setJobField(field, place.job[field]);
    }
    registry.aggiornapasso();
}
