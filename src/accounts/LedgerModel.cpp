#include "accounts/LedgerModel.h"

#include "accounts/InvoiceProcedure.h"
#include "accounts/LedgerAmount.h"
#include "accounts/LedgerFindings.h"
#include "accounts/NumericCheck.h"
#include "registry/RegistryModel.h"
#include "shell/DateCheck.h"
#include "shell/Dialogs.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "store/LedgerFiles.h"
#include "store/StorableText.h"

#include <algorithm>

namespace {

using IncomeMember = QString IncomeRow::*;
using OutgoingMember = QString OutgoingRow::*;

constexpr const auto &incomeMembers = incomeFieldOrder;
constexpr const auto &outgoingMembers = outgoingFieldOrder;

// The amounts of a row, which are numeric-checked and formatted on saving.
constexpr std::array<IncomeMember, 6> incomeAmounts = {&IncomeRow::acc, &IncomeRow::impon,
                                                       &IncomeRow::spe, &IncomeRow::cass,
                                                       &IncomeRow::iv,  &IncomeRow::rit};
constexpr std::array<OutgoingMember, 5> outgoingAmounts = {&OutgoingRow::sp, &OutgoingRow::impsp,
                                                           &OutgoingRow::spesp, &OutgoingRow::ivsp,
                                                           &OutgoingRow::ritsp};

template <typename Row, std::size_t N>
bool hasWrongCharacter(const Row &row, const std::array<QString Row::*, N> &amounts)
{
    return std::any_of(amounts.begin(), amounts.end(), [&](QString Row::*member) {
        return !NumericCheck::offendingCharacters(row.*member).isEmpty();
    });
}

// The first row (1 to 100) with a character the numeric check refuses, or 0.
template <typename Table, typename Amounts>
int firstWrongRow(const Table &rows, const Amounts &amounts)
{
    for (int j = 1; j <= int(rows.size()); ++j) {
        if (hasWrongCharacter(rows[j - 1], amounts))
            return j;
    }
    return 0;
}

// Formats the amounts of rows 1 up to the first row without an amount,
// after their date check; false, with its message shown, at the first
// refusal. An amount that passes the numeric check but is still no number
// ("1,2,3") is refused like a wrong character.
template <typename Table, typename Amounts, typename Row = typename Table::value_type>
bool prepareForSaving(Table &rows, QString Row::*amount, QString Row::*date, const Amounts &amounts,
                      const QString &dateDescription, bool income, Dialogs &dialogs,
                      const QString &checkTitle)
{
    for (int j = 1; j <= int(rows.size()) && !(rows[j - 1].*amount).isEmpty(); ++j) {
        Row &row = rows[j - 1];
        if (!DateCheck::controlladata(dialogs, checkTitle, row.*date,
                                      dateDescription + QString::number(j)))
            return false;
        for (QString Row::*member : amounts) {
            QString &text = row.*member;
            if (text.isEmpty())
                continue;
            const auto number = LedgerAmount::value(text);
            if (!number) {
                dialogs.message(Dialogs::Icon::Critical, checkTitle,
                                NumericCheck::message(j, income));
                return false;
            }
            text = Money::format(*number);
        }
    }
    return true;
}

// How messages name the fields of a row, in the order of the files.
constexpr std::array<const char *, 9> incomeCaptions = {
    "importo", "data", "n.fattura", "imponibile", "spese", "cassa", "iva", "ritenuta", "note"};
constexpr std::array<const char *, 8> outgoingCaptions = {
    "importo", "data", "n.fattura", "tipologia", "imponibile", "non imponibile", "iva", "ritenuta"};

// Shows the refusal when a text of the rows holds a character the ledger
// files cannot hold ("note dell'entrata n. 3"); true when all can be stored.
template <typename Table, typename Members, typename Captions>
bool requireStorable(const Table &rows, const Members &members, const Captions &captions,
                     const QString &ofRow, Dialogs &dialogs, const QString &title)
{
    QList<StorableText::Field> texts;
    for (int j = 1; j <= int(rows.size()); ++j) {
        for (std::size_t f = 0; f < members.size(); ++f)
            texts.append({QString::fromUtf8(captions[f]) + ofRow + QString::number(j),
                          rows[j - 1].*members[f]});
    }
    const QString refusal = StorableText::refusal(texts);
    if (!refusal.isEmpty())
        dialogs.message(Dialogs::Icon::Critical, title, refusal);
    return refusal.isEmpty();
}

const QString firstStepHint =
    QStringLiteral("immettere gli importi degli acconti o delle spese e la data relativa");

} // namespace

LedgerModel::LedgerModel(Workspace &workspace, RegistryModel &registry)
    : WindowModel(workspace), m_registry(registry)
{
    setStepHint(firstStepHint);
}

void LedgerModel::reset()
{
    m_card = {};
    m_jobCardName.clear();
    m_captions = {};
    m_fee = 0;
    for (ScrolledRows &rows : m_scroll)
        rows.scrollTo(1);
    m_notePosition = 1;
    setStepHint(firstStepHint);
    clear();
}

// ---- filling ---------------------------------------------------------------

void LedgerModel::fill()
{
    clear();
    m_card = m_registry.openCard();
    m_jobCardName = m_card.jobCardName();
    m_fee = LedgerAmount::cents(m_card.job[RegistryModel::Onor]).value_or(0);

    const bool customer = m_card.kind == NameKind::Customer;
    const QString card = m_card.contact[RegistryModel::Nom] + QStringLiteral(": ") +
                         (customer ? QStringLiteral("cliente") : QStringLiteral("fornitore")) +
                         QStringLiteral(" - scheda lavoro n. ") + QString::number(m_card.jobNumber);
    const DataFolder &folder = workspace().dataFolder();
    if (customer) {
        m_captions[0] = card + QStringLiteral(" - entrate");
        m_income = LedgerFiles::readIncome(folder, m_jobCardName);
    } else {
        m_captions[0] = QStringLiteral("dati non applicabili");
    }
    m_captions[1] = card + QStringLiteral(" - uscite");
    m_outgoings = LedgerFiles::readOutgoings(folder, m_jobCardName);
    m_notePosition = 1;
    refreshLocks();
    m_registry.recordReturnPoint();
    emit changed();
}

void LedgerModel::clear()
{
    m_income = {};
    m_outgoings = {};
    refreshLocks();
    emit changed();
}

bool LedgerModel::showsLedgerCard() const
{
    return m_registry.currentCardKey() == m_card.cardKey &&
           m_registry.jobNumber() == m_card.jobNumber;
}

CardFields LedgerModel::contact() const
{
    return showsLedgerCard() ? m_registry.contact() : m_card.contact;
}

CardFields LedgerModel::job() const
{
    return showsLedgerCard() ? m_registry.job() : m_card.job;
}

QString LedgerModel::caption(Table table) const
{
    return m_captions[index(table)];
}

// ---- rows ------------------------------------------------------------------

QString LedgerModel::value(const IncomeRow &row, IncomeField field)
{
    return row.*incomeMembers[field];
}

QString LedgerModel::value(const OutgoingRow &row, OutgoingField field)
{
    return row.*outgoingMembers[field];
}

void LedgerModel::setIncomeValue(int row, IncomeField field, const QString &text)
{
    if (row < 1 || row > rowCount)
        return;
    m_income[row - 1].*incomeMembers[field] = text;
    switch (field) {
    case Acc:
    case Impon:
    case Iv:
        checkAmount(Table::Income, row, text);
        m_registry.recordReturnPoint();
        updateStepHint();
        break;
    case Spe:
    case Cass:
    case Rit:
        checkAmount(Table::Income, row, text);
        m_registry.recordReturnPoint();
        break;
    case Datacc:
        updateStepHint();
        break;
    default:
        break;
    }
    emit changed();
}

void LedgerModel::setOutgoingValue(int row, OutgoingField field, const QString &text)
{
    if (row < 1 || row > rowCount)
        return;
    m_outgoings[row - 1].*outgoingMembers[field] = text;
    if (field == Sp || field == Impsp || field == Spesp || field == Ivsp || field == Ritsp)
        checkAmount(Table::Outgoings, row, text);
    emit changed();
}

void LedgerModel::checkAmount(Table table, int row, const QString &text)
{
    const QString offending = NumericCheck::offendingCharacters(text);
    for (qsizetype i = 0; i < offending.size(); ++i)
        tell(Dialogs::Icon::Critical, NumericCheck::message(row, table == Table::Income),
             Title::Check);
    refreshLocks();
}

// A table stays locked while any of its amounts holds a wrong character, not
// only the one edited last: otherwise a correct edit elsewhere would let the
// wrong text be saved.
void LedgerModel::refreshLocks()
{
    m_locked[0] = firstWrongRow(m_income, incomeAmounts) != 0;
    m_locked[1] = firstWrongRow(m_outgoings, outgoingAmounts) != 0;
}

void LedgerModel::setScrollPosition(Table table, int position)
{
    m_scroll[index(table)].scrollTo(position);
    if (table == Table::Income)
        m_registry.recordReturnPoint();
    emit changed();
}

void LedgerModel::setNotePosition(int position)
{
    m_notePosition = std::clamp(position, 1, rowCount);
    emit changed();
}

void LedgerModel::setNote(const QString &text)
{
    m_income[m_notePosition - 1].notes = text;
    emit changed();
}

// ---- derived figures -------------------------------------------------------

std::optional<qint64> LedgerModel::difference(Table table, int row) const
{
    return table == Table::Income ? LedgerTotals::incomeDifference(incomeRow(row))
                                  : LedgerTotals::outgoingDifference(outgoingRow(row));
}

QString LedgerModel::onorario() const
{
    return Money::formatCents(m_fee);
}

QString LedgerModel::resto() const
{
    return Money::formatCents(m_fee - incomeTotals().amounts);
}

// ---- saving ----------------------------------------------------------------

bool LedgerModel::refuseLockedTable(Table table)
{
    const int row = table == Table::Income ? firstWrongRow(m_income, incomeAmounts)
                                           : firstWrongRow(m_outgoings, outgoingAmounts);
    if (row == 0)
        return false;
    tell(Dialogs::Icon::Critical, NumericCheck::message(row, table == Table::Income), Title::Check);
    return true;
}

bool LedgerModel::saveIncome()
{
    // A supplier's job card has no income.
    if (!isIncomeEnabled())
        return false;
    m_registry.recordReturnPoint();
    if (refuseLockedTable(Table::Income))
        return false;
    IncomeTable rows = m_income;
    if (!prepareForSaving(rows, &IncomeRow::acc, &IncomeRow::datacc, incomeAmounts,
                          QStringLiteral(" dell'acconto n. "), true, workspace().dialogs(),
                          title(Title::Check)) ||
        !requireStorable(rows, incomeMembers, incomeCaptions, QStringLiteral(" dell'entrata n. "),
                         workspace().dialogs(), title(Title::Check)))
        return false;
    if (!workspace().reportWrite(
            LedgerFiles::writeIncome(workspace().dataFolder(), m_jobCardName, rows)))
        return false;
    m_income = rows;
    emit changed();
    return true;
}

bool LedgerModel::saveOutgoings()
{
    if (refuseLockedTable(Table::Outgoings))
        return false;
    OutgoingTable rows = m_outgoings;
    if (!prepareForSaving(rows, &OutgoingRow::sp, &OutgoingRow::datsp, outgoingAmounts,
                          QStringLiteral(" dell'uscita n. "), false, workspace().dialogs(),
                          title(Title::Check)) ||
        !requireStorable(rows, outgoingMembers, outgoingCaptions,
                         QStringLiteral(" dell'uscita n. "), workspace().dialogs(),
                         title(Title::Check)))
        return false;
    if (!workspace().reportWrite(
            LedgerFiles::writeOutgoings(workspace().dataFolder(), m_jobCardName, rows)))
        return false;
    m_outgoings = rows;
    emit changed();
    return true;
}

void LedgerModel::deleteInvoiceNumber(int row)
{
    if (!isIncomeEnabled() || row < 1 || row > rowCount)
        return;
    m_income[row - 1].nf.clear();
    emit changed();
    saveIncome();
}

// ---- check and step hint ---------------------------------------------------

void LedgerModel::check()
{
    if (const auto finding = LedgerFindings::first(kind(), m_income, m_outgoings))
        tell(finding->icon, finding->message, Title::Check);
}

void LedgerModel::updateStepHint()
{
    if (const auto finding = LedgerFindings::first(kind(), m_income, m_outgoings))
        setStepHint(finding->hint);
}

// ---- invoices --------------------------------------------------------------

void LedgerModel::computeInvoice(int row)
{
    if (!isIncomeEnabled() || row < 1 || row > rowCount)
        return;
    InvoiceProcedure(workspace(), m_registry, *this).compute(row);
    updateStepHint();
}

void LedgerModel::issueInvoice(int row)
{
    if (row < 1 || row > rowCount || !canInvoice(row))
        return;
    InvoiceProcedure(workspace(), m_registry, *this).issue(row);
}

void LedgerModel::writeElectronicInvoice(int row)
{
    if (row < 1 || row > rowCount || !isIncomeEnabled())
        return;
    if (!incomeRow(row).isInvoiced()) {
        tell(Dialogs::Icon::Critical,
             QStringLiteral("La riga n.") + QString::number(row) +
                 QStringLiteral(" non ha ancora un numero di fattura: emettere prima la fattura "
                                "con il tasto 'fattura'."),
             Title::Check);
        return;
    }
    InvoiceProcedure(workspace(), m_registry, *this).writeElectronic(row);
}
