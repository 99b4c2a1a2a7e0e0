#pragma once

#include "docout/OutputResult.h"
#include "shell/Dialogs.h"
#include "shell/RegistryGate.h"
#include "shell/ScrolledRows.h"
#include "shell/WindowModel.h"
#include "store/FileNames.h"
#include "store/FiscalData.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"
#include "store/StorableText.h"

#include <QString>

#include <array>
#include <functional>

class RegistryPrints;
class Workspace;

// Where the registry stood when the folder button recorded it, so other
// windows can bring it back.
struct ReturnPoint
{
    bool recorded = false;
    NameKind kind = NameKind::Customer;
    int jobNumber = 1;
    int customerPosition = 1;
    int supplierPosition = 1;
    int selectedRow = 1;
};

// One of the five visible rows of a list.
struct ListRow
{
    int position = 0;     // alphabetical position shown ("numero d'ordine")
    int registration = 0; // "numero di registro"
    QString name;
    bool optionOn = false;
};

// The name and job card open in the registry, as the windows of a job card
// (the ledger, the phase sheet, the letter book) take it when they open.
struct OpenCard
{
    NameKind kind = NameKind::Customer;
    QString cardKey; // empty while no name is open
    int jobNumber = 1;
    CardFields contact;
    CardFields job;

    QString jobCardName() const { return FileNames::jobCard(cardKey, jobNumber); }
    QString nameKey() const
    {
        return cardKey.isEmpty() ? QString() : cardKey.chopped(FileNames::kindSuffix(kind).size());
    }
};

// The registry: both lists, the contact card and the job card of the open
// name, and the program-wide registry state every other window reads.
class RegistryModel : public WindowModel, public RegistryGate
{
    Q_OBJECT

public:
    static constexpr ScrolledRows listRows{NameList::capacity, 5};
    static constexpr int visibleRows = listRows.visibleRows();
    static constexpr int maxScroll = listRows.maxScroll(); // 996

    enum ContactField
    {
        Rag,
        Nom,
        Ind,
        Cit,
        Reg,
        Cod,
        Piv,
        Tel,
        Numfax,
        Em
    };
    enum JobField
    {
        Lav,
        Dat,
        Modal,
        Cons,
        Onor,
        Cart,
        Scaff,
        Rip,
        Resp,
        Coll
    };

    explicit RegistryModel(Workspace &workspace);

    // The loading of the registry: empty job card 1 of no name, then both
    // lists read from their files, then the step hint.
    void load();
    // Back to the start of the program: no list read, nothing selected, empty
    // cards, no return point.
    void reset();

    // Lists and rows.
    const NameList &list(NameKind kind) const;
    int scrollPosition(NameKind kind) const { return m_scroll[index(kind)].position(); }
    std::array<ListRow, visibleRows> rows(NameKind kind) const;
    void setScrollPosition(NameKind kind, int position); // VScrollc_Change / VScrollf_Change
    void readLists();                                    // apri
    void sortList(NameKind kind);                        // ordinaclienti / ordinafornitori
    void select(NameKind kind, int row);                 // Optionc_Click / Optionf_Click
    void removeRow(NameKind kind, int row);              // delclient_Click / delforn_Click
    // Opens the name at a position of a list, scrolling only as far as needed
    // to show it, on a job card.
    void openAt(NameKind kind, int position, int jobNumber);
    // Deletes the file the user chooses, without asking again.
    void deleteChosenFile(); // "&Elimina..."

    // Contact card.
    const CardFields &contact() const { return m_contact; }
    void setContactField(int field, const QString &text);
    bool isNameEnabled() const { return m_nameEnabled; }
    void saveAsNew(NameKind kind); // salvaregistro
    void saveChanges();            // modifiche
    void copy();
    void paste();
    bool isPasteEnabled() const { return m_pasteEnabled; }
    void clearCard(); // cancelladati: contact card and job card
    void check();     // controlla

    // Job card.
    // The customer's data for the electronic invoice (kind, recipient code,
    // certified e-mail, postal code, province), in a companion file of the
    // contact card: read with it, saved with it.
    const CustomerFiscalData &fiscal() const { return m_fiscal; }
    void setFiscal(const CustomerFiscalData &fiscal) { m_fiscal = fiscal; }

    const CardFields &job() const { return m_job; }
    void setJobField(int field, const QString &text);
    int jobNumber() const { return m_jobNumber; }
    QString jobCaption() const;
    void setJobNumber(int number); // scrollalav_Change
    void saveJob();                // salvascheda
    void clearJob();               // cancellalavoro
    // The checks of the job-card buttons; true when the companion window may open.
    bool checkPhases();  // lavor
    bool checkLetters(); // modalit
    bool checkLedger();  // accont
    // Records the return point and prepares the archive; true when the
    // archive is to be gathered and shown. From the registry's own button
    // it asks first whether the cards shown were saved.
    bool openArchive(From from); // cartel

    // Registry state.
    QString currentCardKey() const { return m_cardKey; }
    NameKind currentKind() const { return m_kind; }
    int currentPosition() const { return m_position; }
    int selectedRow() const { return m_selectedRow; }
    // The name and job card open, as the windows of a job card take it.
    OpenCard openCard() const;
    const ReturnPoint &returnPoint() const { return m_returnPoint; }
    // Records where the registry stands, for the way back from another window.
    void recordReturnPoint();
    // Brings back the recorded return point (fin2 of the other windows).
    void returnToRecordedPoint() override;
    bool admits(WindowId window, From from) override;

    void updateStepHint(); // aggiornapasso

    // Runs one of the registry prints with its step hints: "sto caricando
    // WORD" while composing, "ho visualizzato i dati su WORD" once the
    // document is open (otherwise the registry's own hint; the failure was told).
    OutputResult print(const std::function<OutputResult(RegistryPrints &)> &compose);

    // The name of the job card file of the open name and job number.
    QString jobCardFileName() const;

private:
    static int index(NameKind kind) { return kind == NameKind::Customer ? 0 : 1; }
    static NameKind other(NameKind kind);
    NameList &mutableList(NameKind kind);
    void showRows(NameKind kind);
    void showJobCard();
    void removeNameFiles(const QString &nameKey, NameKind kind);
    // Writes the electronic invoice data of the name; true when written or
    // nothing to write.
    bool saveFiscal(const QString &nameKey);
    // Shows the refusal unless the condition holds; returns the condition.
    bool require(bool condition, Dialogs::Icon icon, const QString &refusal);
    // Shows the refusal when a text of the card holds a character the files
    // cannot hold; returns whether every text can be stored.
    // Refuses, with its message, a text that cannot be stored: the card's
    // and the other fields given.
    bool requireStorable(const CardFields &card, const std::array<const char *, 10> &captions,
                         QList<StorableText::Field> fields = {});
    QList<StorableText::Field> fiscalTexts() const;

    std::array<NameList, 2> m_lists;
    std::array<ScrolledRows, 2> m_scroll{listRows, listRows};
    std::array<std::array<bool, visibleRows>, 2> m_options{};
    CardFields m_contact;
    CustomerFiscalData m_fiscal;
    CardFields m_job;
    CardFields m_pasteBuffer;
    bool m_pasteEnabled = false;
    bool m_nameEnabled = true;
    bool m_selectedSinceStart = false;
    int m_jobNumber = 1;
    QString m_cardKey;
    NameKind m_kind = NameKind::Customer;
    int m_position = 0;
    int m_selectedRow = 1;
    ReturnPoint m_returnPoint;
};
