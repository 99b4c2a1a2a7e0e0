#include "accounts/LedgerDocuments.h"

#include "accounts/LedgerModel.h"
#include "accounts/LedgerTotals.h"
#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "letters/LetterDocument.h"
#include "settings/StudioLetterhead.h"
#include "shell/Dialogs.h"
#include "shell/Money.h"
#include "shell/Workspace.h"

namespace {

const QChar cr(u'\r');

QString numbered(int row)
{
    return u' ' + QString::number(row);
}

QString difference(const std::optional<qint64> &cents)
{
    return cents ? QString::number(*cents) : QString();
}

// The highest row whose amount is not empty, 0 when none.
template <typename Table, typename Amount> int lastWithAmount(const Table &rows, Amount amount)
{
    for (int j = int(rows.size()); j >= 1; --j) {
        if (!(rows[j - 1].*amount).isEmpty())
            return j;
    }
    return 0;
}

} // namespace

LedgerDocuments::LedgerDocuments(Workspace &workspace, LedgerModel &ledger)
    : m_workspace(workspace), m_ledger(ledger)
{}

QString LedgerDocuments::fee() const
{
    return m_ledger.onorario();
}

QString LedgerDocuments::received() const
{
    return Money::formatCents(m_ledger.incomeTotals().amounts);
}

QString LedgerDocuments::balance() const
{
    return m_ledger.resto();
}

Letter LedgerDocuments::reminderLetter(const QDate &today) const
{
    const CardFields job = m_ledger.job();
    const QString work = job[RegistryModel::Lav];
    // Line breaks as the letter book keeps them, so the text shows and is
    // stored as any letter typed there.
    const QString lineBreak = QStringLiteral("\r\n");
    Letter letter;
    letter.date = today.toString(QStringLiteral("dd/MM/yy"));
    letter.subject = QStringLiteral("sollecito di pagamento - ") + work;
    letter.text =
        QStringLiteral("Spett/le ") + m_ledger.contact()[RegistryModel::Nom] + lineBreak +
        QStringLiteral("con la presente si sollecita la S/V di provvedere al saldo dell'onorario "
                       "previsto in euro ") +
        fee() + QStringLiteral(" per il lavoro '") + work +
        QStringLiteral("' di cui all'incarico del ") + job[RegistryModel::Dat] +
        QStringLiteral(". A tutt'oggi sono stati versati acconti per un totale di euro ") +
        received() + QStringLiteral(" e resta, pertanto, da pagare la somma a saldo di euro ") +
        balance() + QStringLiteral(".") + lineBreak +
        QStringLiteral("In attesa di una cortese risposta.");
    letter.greetings = QStringLiteral("Distinti saluti");
    letter.signature = m_workspace.studio().nom;
    return letter;
}

OutputResult LedgerDocuments::remindInWord(const QDate &today)
{
    const QString hint = m_ledger.stepHint();
    m_ledger.setStepHint(QStringLiteral("sto caricando WORD"));
    composeReminder(today);
    return finish(hint);
}

void LedgerDocuments::composeReminder(const QDate &today)
{
    DocumentBuilder &document = m_workspace.documents();
    const CardFields job = m_ledger.job();
    const CardFields contact = m_ledger.contact();
    document.start(QStringLiteral("sollecito ") + contact[RegistryModel::Nom]);
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, m_workspace.studio());
    document.type(QString(cr));
    document.setFontSize(12);
    LetterDocument::typeAddressee(
        document, QStringLiteral("data ") + today.toString(QStringLiteral("dd/MM/yyyy")), contact);
    document.type(QStringLiteral("Oggetto: sollecito di pagamento") + cr + cr);
    document.type(QStringLiteral("Con la presente si sollecita la S/V di provvedere al saldo "
                                 "dell'onorario previsto in euro ") +
                  fee() + QStringLiteral(" per il lavoro '") + job[RegistryModel::Lav] +
                  QStringLiteral("' di cui all'incarico del ") + job[RegistryModel::Dat] +
                  QStringLiteral(".") + cr);
    document.type(QStringLiteral("A tutt'oggi sono stati versati i seguenti acconti:") + cr);

    // Every payment counted in the total, under its own row number and as
    // the total counts it, so that the rows listed add up to the total
    // printed under them.
    QList<std::pair<int, qint64>> payments;
    for (int j = 1; j <= LedgerModel::rowCount; ++j) {
        if (const auto cents = LedgerTotals::receivedCents(m_ledger.incomeRow(j)))
            payments.append({j, *cents});
    }
    document.appendParagraph();
    document.addTable(int(payments.size()) + 2, 3);
    document.setTableFontSize(12);
    document.setCell(1, 1, QStringLiteral("numero"));
    document.setCell(1, 2, QStringLiteral("data del pagamento"));
    document.setCell(1, 3, QStringLiteral("acconto in euro"));
    for (int k = 0; k < payments.size(); ++k) {
        const auto &[number, cents] = payments.at(k);
        document.setCell(k + 2, 1, numbered(number));
        document.setCell(k + 2, 2, m_ledger.incomeRow(number).datacc);
        document.setCell(k + 2, 3, Money::formatCents(cents));
    }
    document.setCell(int(payments.size()) + 2, 1, QStringLiteral("totale"));
    document.setCell(int(payments.size()) + 2, 3, received());
    document.applyTableFormat(TableFormat::Grid);
    document.setParagraphFontSize(12);
    document.setParagraphText(cr +
                              QStringLiteral("Resta, pertanto, da pagare la somma a saldo "
                                             "di euro ") +
                              balance() + QStringLiteral(".") + cr + cr);
    document.setParagraphText(QStringLiteral("Distinti saluti") + cr);
    document.setParagraphText(m_workspace.studio().nom + cr);
    document.alignColumn(3, Alignment::Right);
}

OutputResult LedgerDocuments::print()
{
    if (m_ledger.incomeRow(1).acc.isEmpty() && m_ledger.outgoingRow(1).sp.isEmpty()) {
        m_workspace.dialogs().message(Dialogs::Icon::Critical, m_workspace.values().checkTitle,
                                      QStringLiteral("Non vi sono dati da stampare."));
        return {};
    }
    const QString hint = m_ledger.stepHint();
    m_ledger.setStepHint(QStringLiteral("sto caricando WORD per la stampa"));
    composeLedger();
    return finish(hint);
}

// A failure has been told; the hint goes back to what it was.
OutputResult LedgerDocuments::finish(const QString &hintBefore)
{
    const OutputResult result = m_workspace.documents().finish();
    m_ledger.setStepHint(result.saved() ? QStringLiteral("ho visualizzato i dati su WORD")
                                        : hintBefore);
    return result;
}

void LedgerDocuments::composeLedger()
{
    using Table = LedgerModel::Table;
    DocumentBuilder &document = m_workspace.documents();
    document.start(QStringLiteral("entrate e uscite ") + m_ledger.contact()[RegistryModel::Nom]);
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, m_workspace.studio());
    document.type(QStringLiteral("\r\r"));
    document.appendParagraph();

    int tables = 0;
    int incomeTable = 0;
    if (m_ledger.isIncomeEnabled()) {
        document.setParagraphFontSize(12);
        document.setParagraphText(m_ledger.caption(Table::Income));
        const int n = lastWithAmount(m_ledger.income(), &IncomeRow::acc);
        document.appendParagraph();
        document.addTable(n + 4, 10);
        incomeTable = ++tables;
        document.setTableFontSize(8);
        const QStringList headings = {
            "n.d'ordine", "importo",         "data", "n.fattura", "imponibile",
            "spese",      "cassa nazionale", "iva",  "ritenute",  "+/-"};
        for (int c = 0; c < headings.size(); ++c)
            document.setCell(1, c + 1, headings.at(c));
        for (int j = 1; j <= n; ++j) {
            const IncomeRow &row = m_ledger.incomeRow(j);
            const QStringList cells = {
                numbered(j), row.acc,
                row.datacc,  row.nf,
                row.impon,   row.spe,
                row.cass,    row.iv,
                row.rit,     difference(m_ledger.difference(Table::Income, j))};
            for (int c = 0; c < cells.size(); ++c)
                document.setCell(j + 1, c + 1, cells.at(c));
        }
        const LedgerTotals::IncomeTotals totals = m_ledger.incomeTotals();
        document.setCell(n + 2, 1, QStringLiteral("totali euro"));
        document.setCell(n + 2, 2, Money::formatCents(totals.amounts));
        const qint64 parts[5] = {totals.taxable, totals.expenses, totals.fund, totals.vat,
                                 totals.withholding};
        for (int t = 0; t < 5; ++t)
            document.setCell(n + 2, 5 + t, Money::formatCents(parts[t]));
        document.setCell(n + 2, 10, QString::number(totals.differences));
        document.setCell(n + 3, 1, QStringLiteral("onorario"));
        document.setCell(n + 3, 2, fee());
        document.setCell(n + 4, 1, QStringLiteral("resto"));
        document.setCell(n + 4, 2, balance());
        document.applyTableFormat(TableFormat::Grid);

        document.appendParagraph();
        document.addTable(n + 1, 2);
        ++tables;
        document.setTableFontSize(8);
        document.setCell(1, 1, QStringLiteral("n.d'ordine"));
        document.setCell(1, 2, QStringLiteral("note"));
        for (int j = 1; j <= n; ++j) {
            document.setCell(j + 1, 1, numbered(j));
            document.setCell(j + 1, 2, m_ledger.incomeRow(j).notes);
        }
        document.applyTableFormat(TableFormat::Grid);
    }

    document.appendParagraph();
    int outgoingsTable = 0;
    if (!m_ledger.outgoingRow(1).sp.isEmpty()) {
        document.setParagraphFontSize(12);
        document.setParagraphText(cr + m_ledger.caption(Table::Outgoings));
        const int m = lastWithAmount(m_ledger.outgoings(), &OutgoingRow::sp);
        document.appendParagraph();
        document.addTable(m + 2, 9);
        outgoingsTable = ++tables;
        document.setTableFontSize(8);
        const QStringList headings = {"n.d'ordine", "importo",        "data", "tipologia di spesa",
                                      "imponibile", "non imponibile", "iva",  "ritenute",
                                      "+/-"};
        for (int c = 0; c < headings.size(); ++c)
            document.setCell(1, c + 1, headings.at(c));
        for (int j = 1; j <= m; ++j) {
            const OutgoingRow &row = m_ledger.outgoingRow(j);
            const QStringList cells = {
                numbered(j), row.sp,    row.datsp,
                row.tiposp,  row.impsp, row.spesp,
                row.ivsp,    row.ritsp, difference(m_ledger.difference(Table::Outgoings, j))};
            for (int c = 0; c < cells.size(); ++c)
                document.setCell(j + 1, c + 1, cells.at(c));
        }
        const LedgerTotals::OutgoingTotals totals = m_ledger.outgoingTotals();
        document.setCell(m + 2, 1, QStringLiteral("totali euro"));
        document.setCell(m + 2, 2, Money::formatCents(totals.amounts));
        const qint64 parts[4] = {totals.taxable, totals.nonTaxable, totals.vat, totals.withholding};
        for (int t = 0; t < 4; ++t)
            document.setCell(m + 2, 5 + t, Money::formatCents(parts[t]));
        document.setCell(m + 2, 9, QString::number(totals.differences));
        document.applyTableFormat(TableFormat::Grid);
    }

    if (incomeTable) {
        document.selectTable(incomeTable);
        for (int c = 2; c <= 10; ++c)
            document.alignColumn(c, Alignment::Right);
    }
    if (outgoingsTable) {
        document.selectTable(outgoingsTable);
        for (int c = 2; c <= 9; ++c)
            document.alignColumn(c, Alignment::Right);
    }
}
