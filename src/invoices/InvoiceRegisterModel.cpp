#include "invoices/InvoiceRegisterModel.h"

#include "invoices/InvoiceRegisterDocument.h"
#include "invoices/InvoiceRegisterGathering.h"
#include "invoices/InvoiceRegisterRules.h"
#include "registry/RegistryModel.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "shell/YearRange.h"

InvoiceRegisterModel::InvoiceRegisterModel(Workspace &workspace, RegistryModel &registry)
    : WindowModel(workspace), m_registry(registry), m_issuedYear(YearRange::first),
      m_paidYear(YearRange::first)
{
    updateHint();
}

QString InvoiceRegisterModel::idleHint()
{
    return QStringLiteral("finestra di sola lettura: leggere i dati e stamparli, oppure tornare "
                          "alla finestra Anagrafica");
}

QStringList InvoiceRegisterModel::inlineHelp()
{
    return {QStringLiteral("- La finestra è di sola lettura:"),
            QStringLiteral("- nella tabella in alto vengono visualizzate tutte le fatture "
                           "registrate ed emesse (entrate);"),
            QStringLiteral("- nella tabella in basso vengono visualizzate tutte le fatture "
                           "archiviate delle spese (uscite);"),
            QStringLiteral("- i dati si possono stampare.")};
}

int InvoiceRegisterModel::maxScroll(Table table)
{
    return (table == Table::Issued ? issuedCapacity : paidCapacity) - visibleRows + 1;
}

void InvoiceRegisterModel::open()
{
    m_issuedYear = YearRange::current();
    m_paidYear = YearRange::current();
    gather(Table::Issued, true);
    gather(Table::Paid, true);
}

int InvoiceRegisterModel::year(Table table) const
{
    return table == Table::Issued ? m_issuedYear : m_paidYear;
}

void InvoiceRegisterModel::setYear(Table table, int year)
{
    (table == Table::Issued ? m_issuedYear : m_paidYear) = YearRange::clamped(year);
    gather(table, false);
}

int InvoiceRegisterModel::count(Table table) const
{
    return int(table == Table::Issued ? m_issued.size() : m_paid.size());
}

QString InvoiceRegisterModel::caption(Table table) const
{
    return table == Table::Issued ? m_issuedCaption : m_paidCaption;
}

void InvoiceRegisterModel::setScrollPosition(Table table, int position)
{
    rows(table).scrollTo(position);
    emit changed();
}

void InvoiceRegisterModel::clear(Table table)
{
    if (table == Table::Issued)
        m_issued.clear();
    else
        m_paid.clear();
    computeTotals();
    emit changed();
}

void InvoiceRegisterModel::gather(Table table, bool afresh)
{
    const bool issued = table == Table::Issued;
    const NameKind kind = issued ? NameKind::Customer : NameKind::Supplier;
    const FolderStamp stamp = FolderStamp::of(workspace().dataFolder(), m_registry.list(kind));
    std::optional<FolderStamp> &gathered = issued ? m_issuedStamp : m_paidStamp;
    const bool current = !afresh && gathered && gathered->isSameAs(stamp);
    clear(table);
    if (!current) {
        emit busyChanged(true);
        if (issued)
            m_everyIssued = InvoiceRegisterGathering::issued(workspace(), m_registry);
        else
            m_everyPaid = InvoiceRegisterGathering::paid(workspace(), m_registry);
        emit busyChanged(false);
        gathered = stamp;
    }
    const QString year = QString::number(this->year(table));
    if (issued) {
        m_issued = InvoiceRegisterGathering::yearOf(m_everyIssued, m_issuedYear, issuedCapacity,
                                                    m_issuedMore);
        m_issuedCaption = QStringLiteral("fatture emesse nell'anno ") + year;
    } else {
        m_paid =
            InvoiceRegisterGathering::yearOf(m_everyPaid, m_paidYear, paidCapacity, m_paidMore);
        m_paidCaption = QStringLiteral("fatture pagate nell'anno ") + year;
        m_comment = QStringLiteral("dati archiviati relativi a tutto l'anno ");
    }
    computeTotals();
    updateHint();
    emit changed();
}

void InvoiceRegisterModel::computeTotals()
{
    using InvoiceRegisterRules::cents;
    m_issuedTotals = {};
    for (const IssuedInvoice &invoice : m_issued) {
        const QString parts[6] = {invoice.total, invoice.taxable, invoice.expenses,
                                  invoice.fund,  invoice.vat,     invoice.withholding};
        for (int i = 0; i < 6; ++i)
            m_issuedTotals[i] += cents(parts[i]);
        m_issuedTotals[6] += invoice.rounding;
    }
    m_paidTotals = {};
    for (const PaidInvoice &invoice : m_paid) {
        const QString parts[5] = {invoice.total, invoice.taxable, invoice.nonTaxable, invoice.vat,
                                  invoice.withholding};
        for (int i = 0; i < 5; ++i)
            m_paidTotals[i] += cents(parts[i]);
        m_paidTotals[5] += invoice.rounding.value_or(0);
    }
    // Recomputed with either table, so that it always agrees with both totals.
    const auto vat = InvoiceRegisterRules::vatBalance(m_paidTotals[3], m_issuedTotals[4]);
    m_balance = vat.amount;
    m_balanceCaption = vat.caption;
}

QStringList InvoiceRegisterModel::totals(Table table) const
{
    QStringList shown;
    const bool issued = table == Table::Issued;
    const int amounts = issued ? 6 : 5;
    for (int i = 0; i < amounts; ++i)
        shown.append(Money::formatCents(issued ? m_issuedTotals[i] : m_paidTotals[i]));
    shown.append(QString::number(issued ? m_issuedTotals[6] : m_paidTotals[5]));
    return shown;
}

void InvoiceRegisterModel::updateHint()
{
    QStringList limits;
    if (m_issuedMore)
        limits.append(QStringLiteral("solo le prime %1 fatture emesse").arg(issuedCapacity));
    if (m_paidMore)
        limits.append(QStringLiteral("solo le prime %1 fatture pagate").arg(paidCapacity));
    setStepHint(limits.isEmpty() ? idleHint()
                                 : QStringLiteral("troppe fatture nell'anno: sono elencate ") +
                                       limits.join(QStringLiteral(" e ")));
}

void InvoiceRegisterModel::print()
{
    setStepHint(QStringLiteral("sto caricando WORD per la stampa"));
    InvoiceRegisterDocument::Content content{
        m_issued,         m_paid,   totals(Table::Issued), totals(Table::Paid), m_comment,
        m_balanceCaption, m_balance};
    const OutputResult result =
        InvoiceRegisterDocument::compose(workspace().documents(), workspace().studio(), content);
    if (result.status == OutputResult::Status::Opened)
        setStepHint(QStringLiteral("ho visualizzato i dati su WORD"));
    else
        updateHint();
}
