#include "registry/RegistryWalk.h"

#include "registry/RegistryModel.h"
#include "shell/Workspace.h"

#include "store/FolderIndex.h"

#include <QFile>

#include <algorithm>
#include <charconv>

RegistryWalk::RegistryWalk(Workspace &workspace, RegistryModel &registry)
    : m_workspace(workspace), m_registry(registry)
{}

const CardFields &RegistryWalk::CardView::none()
{
    static const CardFields empty;
    return empty;
}

const QByteArray &RegistryWalk::Visit::companionFile(QByteArray &buffer,
                                                     QByteArrayView suffix) const
{
    buffer.resize(0); // keeps the allocation
    buffer.append(jobCardFile.data(), jobCardFile.size());
    buffer.append(suffix.data(), suffix.size());
    return buffer;
}

void RegistryWalk::walk(NameKind kind, Cards cards, const Work &work)
{
    const NameList &names = m_registry.list(kind);
    const int count = names.count();
    FolderIndex &index = m_workspace.dataFolder().index();
    index.beginGathering();
    // Most of the 100 job cards of a name do not exist: one listing of the
    // folder answers for them instead of trying each name.
    m_listing = cards == Cards::All ? &index.listing() : nullptr;

    Visit visit;
    visit.kind = kind;
    for (int position = 1; position <= count; ++position) {
        visit.position = position;
        visit.nameKey = names.name(position);
        const QString contactCard = FileNames::contactCard(visit.nameKey);
        // A name that cannot be a file name has no contact card, so no job cards.
        const std::optional<CardFields> *contact =
            visit.nameKey.isEmpty() || !DataFolder::isSafeFileName(contactCard)
                ? nullptr
                : &index.card(QFile::encodeName(contactCard));
        const bool hasCard = contact && contact->has_value();
        visit.contact = hasCard ? **contact : CardFields{};
        visit.cardKey = hasCard ? FileNames::cardKey(visit.nameKey, kind) : QString();
        visitCards(visit, cards, work);
    }
    m_listing = nullptr;
    // The registry shows the last name and job card visited.
    if (count > 0) {
        m_registry.setScrollPosition(kind, count);
        m_registry.openAt(kind, count, visit.jobNumber);
    }
}

void RegistryWalk::visitCards(Visit &visit, Cards cards, const Work &work)
{
    FolderIndex &index = m_workspace.dataFolder().index();
    m_jobCardFile =
        visit.hasCard() ? QFile::encodeName(FileNames::jobCardStem(visit.cardKey)) : QByteArray();
    const qsizetype stem = m_jobCardFile.size();
    const FolderListing::JobNumbers *listed =
        m_listing && visit.hasCard() ? m_listing->jobNumbers(m_jobCardFile) : nullptr;
    for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
        visit.jobNumber = n;
        const std::optional<CardFields> *job = nullptr;
        if (visit.hasCard()) {
            char digits[4];
            const auto written = std::to_chars(digits, digits + sizeof digits, n).ptr;
            m_jobCardFile.resize(stem);
            m_jobCardFile.append(digits, written - digits);
            if (!m_listing || (listed && listed->test(size_t(n))))
                job = &index.card(m_jobCardFile);
        }
        visit.jobCardFile = m_jobCardFile;
        visit.job.show(job && job->has_value() ? &**job : nullptr);
        if (cards == Cards::UpToFirstWithoutFee && visit.job[RegistryModel::Onor].isEmpty())
            return;
        work(visit);
    }
}

bool RegistryWalk::exists(const QString &fileName) const
{
    return m_listing ? DataFolder::isSafeFileName(fileName) &&
                           m_listing->contains(QFile::encodeName(fileName))
                     : m_workspace.dataFolder().exists(fileName);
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
