#pragma once

#include "store/FileNames.h"
#include "store/RegistryFiles.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <functional>

class FolderListing;
class RegistryModel;
class Workspace;

// Visits every name of one registry list and its job cards, in the
// registry's list order, reading the contact card and job card files
// directly, as the cross-job views need (invoice numbering, registers,
// archive, statistics). The files are read through the data folder's index,
// so a walk repeated reads again only the files changed since. When a walk
// ends the registry shows the last name and job card visited, as if the
// user had scrolled there.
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

    // The fields of a card as the data folder's index keeps them, lent to
    // the work without a copy (a walk shows up to 100,000 cards).
    class CardView
    {
    public:
        const QString &operator[](int field) const { return (*m_fields)[size_t(field)]; }
        const CardFields &fields() const { return *m_fields; }
        void show(const CardFields *fields) { m_fields = fields ? fields : &none(); }

    private:
        static const CardFields &none();
        const CardFields *m_fields = &none();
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
        CardView job; // empty for a job card that does not exist
        // The job card's file name as the file system spells it, valid while
        // the card is worked on; empty when the name has no card.
        QByteArrayView jobCardFile;

        bool hasCard() const { return !cardKey.isEmpty(); }
        QString jobCardName() const { return FileNames::jobCard(cardKey, jobNumber); }
        // A companion file's name (job card file name and the suffix's
        // bytes, see FolderIndex), composed in `buffer` to spare allocations.
        const QByteArray &companionFile(QByteArray &buffer, QByteArrayView suffix) const;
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
    Workspace &m_workspace;
    RegistryModel &m_registry;
    // During an all-cards walk, the folder's names.
    const FolderListing *m_listing = nullptr;
    QByteArray m_jobCardFile;
};
