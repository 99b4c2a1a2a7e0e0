#pragma once

#include "accounts/LedgerTotals.h"
#include "registry/RegistryModel.h"
#include "shell/ScrolledRows.h"
#include "shell/WindowModel.h"
#include "store/FileNames.h"
#include "store/IncomeRow.h"
#include "store/OutgoingRow.h"
#include "store/RegistryFiles.h"

#include <QObject>
#include <QString>

#include <array>

class Workspace;

// The income and outgoings of the job card open in the registry: the two
// program-wide tables of 100 rows, the five-row views on them, the derived
// totals, and saving, checking and invoicing. Every value is held as the
// text shown in its field. The window (acconti) shows this model and
// forwards the user's edits to it.
class LedgerModel : public WindowModel
{
    Q_OBJECT

public:
    static constexpr ScrolledRows tableRows{100, 5};
    static constexpr int rowCount = tableRows.capacity();
    static constexpr int visibleRows = tableRows.visibleRows();
    static constexpr int maxScroll = tableRows.maxScroll(); // 96

    enum class Table
    {
        Income,
        Outgoings
    };
    enum IncomeField
    {
        Acc,
        Datacc,
        Nf,
        Impon,
        Spe,
        Cass,
        Iv,
        Rit,
        Notes
    };
    enum OutgoingField
    {
        Sp,
        Datsp,
        Nfspe,
        Tiposp,
        Impsp,
        Spesp,
        Ivsp,
        Ritsp
    };

    LedgerModel(Workspace &workspace, RegistryModel &registry);

    // Empties the window and fills it from the job card the registry shows
    // (its "totale onorario" button): captions, fee, and the ledger files.
    void fill();
    // Empties every row of both tables and the note; nothing is written.
    void clear();
    // Back to the start of the program: no job card, empty tables, both
    // tables and the note on row 1, the first step hint.
    void reset();

    // The job card the ledger belongs to.
    NameKind kind() const { return m_card.kind; }
    QString jobCardName() const { return m_jobCardName; }
    int jobNumber() const { return m_card.jobNumber; }
    QString nameKey() const { return m_card.nameKey(); }
    // The contact and job-card fields of the ledger's job card: the
    // registry's while it shows that card, else those it showed at filling.
    CardFields contact() const;
    CardFields job() const;
    bool isIncomeEnabled() const { return m_card.kind == NameKind::Customer; }
    QString caption(Table table) const;

    // Rows count from 1 to 100.
    const IncomeTable &income() const { return m_income; }
    const OutgoingTable &outgoings() const { return m_outgoings; }
    const IncomeRow &incomeRow(int row) const { return m_income[row - 1]; }
    const OutgoingRow &outgoingRow(int row) const { return m_outgoings[row - 1]; }
    static QString value(const IncomeRow &row, IncomeField field);
    static QString value(const OutgoingRow &row, OutgoingField field);

    // An edit of a field of a row, with what the edit runs: the numeric
    // check of amounts, and the step hint after the income amount, taxable
    // amount, VAT and date.
    void setIncomeValue(int row, IncomeField field, const QString &text);
    void setOutgoingValue(int row, OutgoingField field, const QString &text);

    // The number of the row shown first (1 to 96), and the row a visible
    // row (1 to 5) shows.
    int scrollPosition(Table table) const { return m_scroll[index(table)].position(); }
    void setScrollPosition(Table table, int position);
    int shownRow(Table table, int visibleRow) const
    {
        return m_scroll[index(table)].entry(visibleRow);
    }

    // The payment (1 to 100) whose note is shown, and its note.
    int notePosition() const { return m_notePosition; }
    void setNotePosition(int position);
    QString note() const { return m_income[m_notePosition - 1].notes; }
    void setNote(const QString &text);

    // Derived figures, never stored.
    std::optional<qint64> difference(Table table, int row) const;
    LedgerTotals::IncomeTotals incomeTotals() const { return LedgerTotals::income(m_income); }
    LedgerTotals::OutgoingTotals outgoingTotals() const
    {
        return LedgerTotals::outgoings(m_outgoings);
    }
    QString onorario() const; // the job card's fee, formatted
    QString resto() const;    // the fee minus the income received, formatted

    // While an amount of a table holds a character that is not a digit, a
    // comma or a full stop, the table can be neither saved nor scrolled.
    bool isLocked(Table table) const { return m_locked[index(table)]; }
    // A row can be invoiced while it has no invoice number.
    bool canInvoice(int row) const { return isIncomeEnabled() && incomeRow(row).nf.isEmpty(); }

    // Saving checks the date of every row from row 1 up to the first row
    // without an amount, formats their amounts, and writes all 100 rows; a
    // refusal (its message shown) writes nothing. True when written.
    bool saveIncome();
    bool saveOutgoings();
    // delfat: empties the row's invoice number and saves the income.
    void deleteInvoiceNumber(int row);
    // The data check: shows the first finding, or nothing.
    void check();

    using WindowModel::setStepHint;
    // The first finding of the data check, when there is one.
    void updateStepHint();

    // "C": computes the invoice figures of a row, then the step hint.
    void computeInvoice(int row);
    // "fattura": computes, numbers, writes the invoice document and saves.
    void issueInvoice(int row);
    // Writes the electronic invoice of a row that has its number.
    void writeElectronicInvoice(int row);

    // Set around long work (the walk over every customer's job cards).
    void setBusy(bool busy) { emit busyChanged(busy); }

signals:
    void busyChanged(bool busy);

private:
    static int index(Table table) { return table == Table::Income ? 0 : 1; }
    void checkAmount(Table table, int row, const QString &text);
    void refreshLocks();
    bool refuseLockedTable(Table table);
    bool showsLedgerCard() const;

    RegistryModel &m_registry;
    IncomeTable m_income;
    OutgoingTable m_outgoings;
    // The registry's open card when the ledger was filled.
    OpenCard m_card;
    QString m_jobCardName;
    std::array<QString, 2> m_captions;
    qint64 m_fee = 0; // cents
    std::array<ScrolledRows, 2> m_scroll{tableRows, tableRows};
    std::array<bool, 2> m_locked{false, false};
    int m_notePosition = 1;
};
