#pragma once

#include "invoices/InvoiceRegisterEntries.h"
#include "shell/ScrolledRows.h"
#include "shell/WindowModel.h"
#include "store/FolderStamp.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

class RegistryModel;

// The registers of one year (fatture): the invoices issued to customers
// (upper table) and the purchase invoices paid to suppliers (lower table),
// each with its own year, its totals and, between the two, the VAT balance.
// Read-only: every gathering reads the ledgers of all job cards through the
// registry walk.
class InvoiceRegisterModel : public WindowModel
{
    Q_OBJECT

public:
    enum class Table
    {
        Issued,
        Paid
    };
    static constexpr int visibleRows = 5;
    static constexpr int issuedCapacity = 2000;
    static constexpr int paidCapacity = 1000;

    InvoiceRegisterModel(Workspace &workspace, RegistryModel &registry);

    // Both tables on the current year, gathered afresh from the ledgers.
    void open();
    int year(Table table) const;
    // scrolla1_Change / scrolla2_Change: the table of that year. Ledgers not
    // written since the last gathering are not read again.
    void setYear(Table table, int year);

    const QList<IssuedInvoice> &issued() const { return m_issued; }
    const QList<PaidInvoice> &paid() const { return m_paid; }
    int count(Table table) const;
    // The frame captions and the comment.
    QString caption(Table table) const;
    QString comment() const { return m_comment; }

    int scrollPosition(Table table) const { return rows(table).position(); }
    void setScrollPosition(Table table, int position); // VScroll1_Change / VScroll2_Change
    // The entry position shown in a visible row (1 to visibleRows).
    int shownEntry(Table table, int row) const { return rows(table).entry(row); }
    static int maxScroll(Table table);

    // The totals boxes: t 1 to 7 (issued), s 1 to 6 (paid), as shown.
    QStringList totals(Table table) const;
    QString balance() const { return m_balance; }               // sald
    QString balanceCaption() const { return m_balanceCaption; } // lbIVA

    void clear(Table table); // cancellaemesse / cancellapagate
    void print();            // stampa_Click
    static QStringList inlineHelp();
    static QString idleHint();

signals:
    // A gathering runs: the window shows it is busy.
    void busyChanged(bool busy);

private:
    ScrolledRows &rows(Table table) { return m_rows[table == Table::Issued ? 0 : 1]; }
    const ScrolledRows &rows(Table table) const { return m_rows[table == Table::Issued ? 0 : 1]; }
    void gather(Table table, bool afresh);
    void computeTotals();
    void updateHint();

    RegistryModel &m_registry;
    int m_issuedYear;
    int m_paidYear;
    QList<IssuedInvoice> m_issued;
    QList<PaidInvoice> m_paid;
    bool m_issuedMore = false;
    bool m_paidMore = false;
    std::array<ScrolledRows, 2> m_rows{ScrolledRows(issuedCapacity, visibleRows),
                                       ScrolledRows(paidCapacity, visibleRows)};
    QString m_issuedCaption = QStringLiteral("fatture emesse nell'anno");
    QString m_paidCaption = QStringLiteral("fatture pagate nell'anno");
    QString m_comment = QStringLiteral("commento ai dati");
    std::array<qint64, 7> m_issuedTotals{};
    std::array<qint64, 6> m_paidTotals{};
    QString m_balance;
    QString m_balanceCaption = QStringLiteral("IVA a debito/credito");

    // Every year's invoices as last gathered, and what they were read from.
    QList<IssuedInvoice> m_everyIssued;
    QList<PaidInvoice> m_everyPaid;
    std::optional<FolderStamp> m_issuedStamp;
    std::optional<FolderStamp> m_paidStamp;
};
