#pragma once

#include "store/FileNames.h"
#include "store/RegistryFiles.h"

#include <QSet>
#include <QString>

#include <functional>

class RegistryModel;
class Workspace;

// Visits every name of one registry list and its job cards, in the
// registry's list order, reading the contact card and job card files
// directly, as the cross-job views need (invoice numbering, registers,
// archive, statistics). When a walk ends the registry shows the last name
// and job card visited, as if the user had scrolled there.
class RegistryWalk
{
public:
    enum class Cards
    {
        // A name's walk ends at the first job card whose total fee is empty
        // (a missing card reads empty); that card gets no work.
        UpToFirstWithoutFee,
        // Job cards 1 to 100, missing ones as empty cards.
        All
    };

    // The name and job card being visited.
    struct Visit
    {
        NameKind kind = NameKind::Customer;
        int position = 0; // in the list, 1 to its count
        QString nameKey;
        CardFields contact; // empty when the contact card cannot be read
        QString cardKey;    // empty when the contact card cannot be read
        int jobNumber = 0;
        CardFields job; // empty for a job card that does not exist

        bool hasCard() const { return !cardKey.isEmpty(); }
        QString jobCardName() const { return FileNames::jobCard(cardKey, jobNumber); }
    };
    using Work = std::function<void(const Visit &)>;

    // Where the registry stands: the list page, the selected row, the job
    // card and the fields it shows (which may hold edits not saved yet).
    struct Place
    {
        NameKind kind = NameKind::Customer;
        int scrollPosition = 1;
        int position = 0; // the name open, by its place in the list; 0 for none
        int jobNumber = 1;
        CardFields contact;
        CardFields job;
    };

    RegistryWalk(Workspace &workspace, RegistryModel &registry);

    void walk(NameKind kind, Cards cards, const Work &work);

    // Whether a file of the data folder exists; during an all-cards walk the
    // answer comes from one listing of the folder taken when the walk began.
    bool exists(const QString &fileName) const;

    static Place placeOf(const RegistryModel &registry);
    // Brings the registry back to a place, fields as they were shown.
    static void restore(RegistryModel &registry, const Place &place);

private:
    void visitCards(Visit &visit, Cards cards, const Work &work);
    bool jobCardExists(const QString &cardKey, int jobNumber) const;
    Workspace &m_workspace;
    RegistryModel &m_registry;
    bool m_listed = false;
    QSet<QString> m_listing;
};
