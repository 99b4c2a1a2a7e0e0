#pragma once

#include "docout/OutputResult.h"
#include "shell/Dialogs.h"
#include "store/FileNames.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"

#include <QObject>
#include <QString>

#include <array>
#include <functional>

class RegistryPrints;
class Session;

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

// The registry: both lists, the contact card and the job card of the open
// name, and the program-wide registry state every other window reads.
class RegistryModel : public QObject
{
    Q_OBJECT

public:
    static constexpr int visibleRows = 5;
    static constexpr int maxScroll = NameList::capacity - visibleRows + 1; // 996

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

    explicit RegistryModel(Session &session);

    // The loading of the registry: empty job card 1 of no name, then both
    // lists read from their files, then the step hint.
    void load();
    // Back to the start of the program: no list read, nothing selected, empty
    // cards, no return point.
    void reset();

    // Lists and rows.
    const NameList &list(NameKind kind) const;
    int scrollPosition(NameKind kind) const { return m_scroll[index(kind)]; }
    std::array<ListRow, visibleRows> rows(NameKind kind) const;
    void setScrollPosition(NameKind kind, int position); // VScrollc_Change / VScrollf_Change
    void apri();
    void sortList(NameKind kind);           // ordinaclienti / ordinafornitori
    void select(NameKind kind, int row);    // Optionc_Click / Optionf_Click
    void removeRow(NameKind kind, int row); // delclient_Click / delforn_Click
    // "&Elimina...": deletes the file the user chooses, without asking again.
    void elimina();

    // Contact card.
    const CardFields &contact() const { return m_contact; }
    void setContactField(int field, const QString &text);
    bool isNameEnabled() const { return m_nameEnabled; }
    void saveAsNew(NameKind kind); // salvaregistro
    void saveChanges();            // modifiche
    void copy();
    void paste();
    bool isPasteEnabled() const { return m_pasteEnabled; }
    void cancelladati();
    void controlla();

    // Job card.
    const CardFields &job() const { return m_job; }
    void setJobField(int field, const QString &text);
    int jobNumber() const { return m_jobNumber; }
    QString jobCaption() const;
    void setJobNumber(int number); // scrollalav_Change
    void salvascheda();
    void cancellalavoro();
    // The checks of the job-card buttons; true when the companion window may open.
    bool checkPhases();  // lavor
    bool checkLetters(); // modalit
    bool checkLedger();  // accont
    // Records the return point and prepares the archive (cartel); true when
    // the archive is to be gathered and shown.
    bool cartel();

    // Registry state.
    QString currentCardKey() const { return m_cardKey; }
    NameKind currentKind() const { return m_kind; }
    int currentPosition() const { return m_position; }
    int selectedRow() const { return m_selectedRow; }
    const ReturnPoint &returnPoint() const { return m_returnPoint; }
    bool ledgerFlag = false;
    bool archiveMenuFlag = false;
    // Brings back the recorded return point (fin2 of the other windows).
    void returnToRecordedPoint();

    QString passo() const { return m_passo; }
    void aggiornapasso();

    // Runs one of the registry prints with its step hints: "sto caricando
    // WORD" while composing, "ho visualizzato i dati su WORD" once the
    // document is open (otherwise the registry's own hint; the failure was told).
    OutputResult print(const std::function<OutputResult(RegistryPrints &)> &compose);

    // The name of the job card file of the open name and job number.
    QString jobCardFileName() const;

signals:
    void changed();

private:
    static int index(NameKind kind) { return kind == NameKind::Customer ? 0 : 1; }
    static NameKind other(NameKind kind);
    NameList &mutableList(NameKind kind);
    void showRows(NameKind kind);
    void showJobCard();
    void removeNameFiles(const QString &nameKey, NameKind kind);
    // Shows the refusal unless the condition holds; returns the condition.
    bool require(bool condition, Dialogs::Icon icon, const QString &refusal);
    // Shows the refusal when a text of the card holds a character the files
    // cannot hold; returns whether every text can be stored.
    bool requireStorable(const CardFields &card, const std::array<const char *, 10> &captions);
    QString helpTitle() const;

    Session &m_session;
    std::array<NameList, 2> m_lists;
    std::array<int, 2> m_scroll{1, 1};
    std::array<std::array<bool, visibleRows>, 2> m_options{};
    CardFields m_contact;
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
    QString m_passo;
};
