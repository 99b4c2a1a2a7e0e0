#include "accounts/InvoiceProcedure.h"

#include "accounts/InvoiceComputation.h"
#include "accounts/InvoiceDocument.h"
#include "accounts/InvoiceNumbering.h"
#include "accounts/LedgerAmount.h"
#include "accounts/LedgerModel.h"
#include "docout/DocumentBuilder.h"
#include "einvoice/ElectronicInvoice.h"
#include "registry/RegistryModel.h"
#include "shell/DateCheck.h"
#include "shell/Dialogs.h"
#include "shell/Workspace.h"
#include "store/FiscalFiles.h"

#include <QFileInfo>
#include <QLockFile>

InvoiceProcedure::InvoiceProcedure(Workspace &workspace, RegistryModel &registry,
                                   LedgerModel &ledger)
    : m_workspace(workspace), m_registry(registry), m_ledger(ledger)
{}

bool InvoiceProcedure::compute(int row)
{
    const IncomeRow &payment = m_ledger.incomeRow(row);
    const auto total = LedgerAmount::value(payment.acc);
    const auto refuse = [this](const QString &message) {
        m_workspace.dialogs().message(Dialogs::Icon::Critical, m_workspace.values().checkTitle,
                                      message);
        return false;
    };
    // The date only has to be there: its form matters to numbering and is
    // checked when the income is saved.
    if (!total || payment.datacc.isEmpty())
        return refuse(QStringLiteral("Digitare un acconto ed una data valida."));
    if (!LedgerAmount::isReadable(payment.spe))
        return refuse(QStringLiteral("Le spese della riga n. ") + QString::number(row) +
                      QStringLiteral(" non sono un numero: correggerle."));
    // Expenses above the payment would make a negative taxable amount.
    if (LedgerAmount::valueOrZero(payment.spe) > *total)
        return refuse(QStringLiteral("Le spese della riga n. ") + QString::number(row) +
                      QStringLiteral(" superano l'acconto: correggerle."));
    const InvoiceSplit split = InvoiceComputation::split(
        *total, LedgerAmount::valueOrZero(payment.spe),
        InvoicePercentages::of(m_workspace.studio(), studioFiscal(), customerKind()));
    m_ledger.setIncomeValue(row, LedgerModel::Impon, split.impon);
    m_ledger.setIncomeValue(row, LedgerModel::Spe, split.spe);
    m_ledger.setIncomeValue(row, LedgerModel::Cass, split.cass);
    m_ledger.setIncomeValue(row, LedgerModel::Iv, split.iv);
    m_ledger.setIncomeValue(row, LedgerModel::Rit, split.rit);
    return true;
}

void InvoiceProcedure::issue(int row)
{
    if (!compute(row) || !m_ledger.saveIncome())
        return;
    const QString date = m_ledger.incomeRow(row).datacc;
    // The save checks the dates down to the first row without an amount; a
    // row further down has its date checked here, with the same message.
    if (!DateCheck::controlladata(m_workspace.dialogs(), m_workspace.values().checkTitle, date,
                                  QStringLiteral(" dell'acconto n. ") + QString::number(row)))
        return;
    const int year = *InvoiceNumbering::paymentYear(date);
    // Workstations sharing the folder number one at a time, from the count
    // to the saved income and its electronic invoice.
    QLockFile numbering(
        m_workspace.dataFolder().filePath(QStringLiteral(".gestrum-numerazione.lock")));
    if (!lockNumbering(numbering))
        return;
    m_ledger.setBusy(true);
    const int issued = InvoiceNumbering(m_workspace, m_registry).countIssued(year);
    m_ledger.setBusy(false);
    showInvoicedCard();
    const QString number = InvoiceNumbering::numberAfter(issued, date);
    m_ledger.setIncomeValue(row, LedgerModel::Nf, number);

    const bool written = writeDocument(row, number);
    const bool saved = m_ledger.saveIncome();
    // The electronic invoice follows the numbered, saved invoice; its
    // refusal leaves the number and the document as they are.
    if (saved)
        electronicInvoice(row);
    numbering.unlock();
    if (!written)
        tellNotWritten(number, saved);
    else if (saved)
        m_ledger.setStepHint(QStringLiteral("la fattura n.") + number +
                             QStringLiteral(" è stata archiviata"));
    else
        m_ledger.setStepHint(QStringLiteral("la fattura n.") + number +
                             QStringLiteral(" non è stata archiviata: salvare le entrate"));
}

// A lock left by a copy of the program that died is taken over: at once on
// the same computer, after two minutes from another.
bool InvoiceProcedure::lockNumbering(QLockFile &lock)
{
    lock.setStaleLockTime(120000);
    while (!lock.tryLock(3000)) {
        Dialogs &dialogs = m_workspace.dialogs();
        if (lock.error() != QLockFile::LockFailedError) {
            dialogs.message(Dialogs::Icon::Critical, m_workspace.values().helpTitle,
                            QStringLiteral("Non è stato possibile riservare la numerazione delle "
                                           "fatture nella cartella dei dati: nessun numero è "
                                           "stato assegnato."));
            return false;
        }
        if (dialogs.ask(Dialogs::Icon::Question, m_workspace.values().helpTitle,
                        QStringLiteral("Un'altra postazione sta numerando una fattura: "
                                       "riprovare? Rispondendo No nessun numero viene assegnato."),
                        Dialogs::Buttons::YesNo, Dialogs::Answer::Yes) != Dialogs::Answer::Yes)
            return false;
    }
    return true;
}

StudioFiscalData InvoiceProcedure::studioFiscal() const
{
    return FiscalFiles::readStudio(m_workspace.dataFolder());
}

CustomerKind InvoiceProcedure::customerKind() const
{
    return FiscalFiles::readCustomer(m_workspace.dataFolder(), m_ledger.nameKey()).kind;
}

bool InvoiceProcedure::writeElectronic(int row)
{
    const QString file = electronicInvoice(row);
    if (!file.isEmpty())
        m_ledger.setStepHint(QStringLiteral("la fattura elettronica n.") +
                             m_ledger.incomeRow(row).nf + QStringLiteral(" è stata scritta in ") +
                             file);
    return !file.isEmpty();
}

QString InvoiceProcedure::electronicInvoice(int row)
{
    const IncomeRow &invoice = m_ledger.incomeRow(row);
    EInvoiceRequest request;
    request.studio = m_workspace.studio();
    request.studioFiscal = studioFiscal();
    request.customer = m_ledger.contact();
    request.customerFiscal =
        FiscalFiles::readCustomer(m_workspace.dataFolder(), m_ledger.nameKey());
    request.work = m_ledger.job()[RegistryModel::Lav];
    request.number = invoice.nf;
    const std::optional<int> year = InvoiceNumbering::paymentYear(invoice.datacc);
    request.date =
        QDate(year.value_or(0), invoice.datacc.mid(3, 2).toInt(), invoice.datacc.left(2).toInt());
    const auto cents = [](const QString &amount) {
        return LedgerAmount::cents(amount).value_or(0);
    };
    request.figures = {cents(invoice.acc),  cents(invoice.impon), cents(invoice.spe),
                       cents(invoice.cass), cents(invoice.iv),    cents(invoice.rit)};
    const InvoicePercentages rates =
        InvoicePercentages::of(request.studio, request.studioFiscal, request.customerFiscal.kind);
    request.rates = {rates.fund, rates.vat, rates.withholding};

    const auto another = [this, &invoice](const QString &earlier) {
        return m_workspace.dialogs().ask(
                   Dialogs::Icon::Question, m_workspace.values().helpTitle,
                   QStringLiteral("La fattura elettronica n. %1 è già stata scritta nel file "
                                  "\"%2\". Scriverne un'altra con un nuovo progressivo (per "
                                  "inviarla di nuovo dopo uno scarto)?")
                       .arg(invoice.nf, earlier),
                   Dialogs::Buttons::YesNo, Dialogs::Answer::No) == Dialogs::Answer::Yes;
    };
    const ElectronicInvoice::Outcome outcome =
        request.date.isValid()
            ? ElectronicInvoice::write(request, m_workspace.dataFolder().path(), another)
            : ElectronicInvoice::Outcome{false, QString(),
                                         QStringLiteral("La fattura elettronica n. ") + invoice.nf +
                                             QStringLiteral(" non è stata scritta: la data del "
                                                            "pagamento non è una data valida.")};
    if (!outcome.written) {
        if (!outcome.message.isEmpty())
            m_workspace.dialogs().message(Dialogs::Icon::Critical, m_workspace.values().checkTitle,
                                          outcome.message);
        return QString();
    }
    return QFileInfo(outcome.path).fileName();
}

// The numbering walked the registry: it shows the customer and job card
// invoiced, whatever it showed before.
void InvoiceProcedure::showInvoicedCard()
{
    const QString name = m_ledger.contact()[RegistryModel::Nom];
    const int position = m_registry.list(m_ledger.kind()).find(name);
    const bool shown = m_registry.currentKind() == m_ledger.kind() &&
                       m_registry.openCard().jobCardName() == m_ledger.jobCardName();
    if (position > 0 && !shown)
        m_registry.openAt(m_ledger.kind(), position, m_ledger.jobNumber());
}

bool InvoiceProcedure::writeDocument(int row, const QString &number)
{
    m_ledger.setStepHint(QStringLiteral("sto caricando WORD"));
    InvoiceDocument invoice(m_workspace.studio(), m_ledger.contact(),
                            m_ledger.job()[RegistryModel::Lav]);
    invoice.setTerms(InvoiceTerms::of(studioFiscal(), customerKind()));
    DocumentBuilder &document = m_workspace.documents();
    invoice.compose(document, m_ledger.incomeRow(row), number, QDate::currentDate());
    // A document saved but not opened is in the documents folder, and the
    // user has been told where.
    const bool written = document.finish().saved();
    if (written)
        m_ledger.setStepHint(QStringLiteral("ho visualizzato i dati su WORD"));
    return written;
}

void InvoiceProcedure::tellNotWritten(const QString &number, bool incomeSaved)
{
    const QString invoice = QStringLiteral("La fattura n. ") + number;
    m_workspace.dialogs().message(
        Dialogs::Icon::Exclamation, m_workspace.values().helpTitle,
        incomeSaved
            ? invoice + QStringLiteral(" è stata registrata e archiviata nelle entrate, ma il "
                                       "documento della fattura non è stato scritto. Il numero "
                                       "resta assegnato a questo pagamento.")
            : invoice + QStringLiteral(" è stata registrata nelle entrate ma non archiviata, e il "
                                       "documento della fattura non è stato scritto: salvare le "
                                       "entrate per non perdere il numero."));
    m_ledger.setStepHint(QStringLiteral("la fattura n.") + number +
                         (incomeSaved
                              ? QStringLiteral(" è stata archiviata senza documento")
                              : QStringLiteral(" non è stata archiviata: salvare le entrate")));
}
