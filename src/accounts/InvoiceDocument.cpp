#include "accounts/InvoiceDocument.h"

#include "accounts/LedgerAmount.h"
#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "registry/RegistryModel.h"
#include "settings/StudioLetterhead.h"
#include "shell/Money.h"
#include "store/IncomeRow.h"
#include "store/StudioSettings.h"

namespace {

const QString indent(80, u' ');
const QChar cr(u'\r');

} // namespace

InvoiceDocument::InvoiceDocument(const StudioSettings &studio, const CardFields &contact,
                                 const QString &work)
    : m_studio(studio), m_contact(contact), m_work(work)
{}

QString InvoiceDocument::name(const QString &number, const QString &customer)
{
    return QStringLiteral("fattura ") + QString(number).replace(u'/', u'-') + u' ' + customer;
}

void InvoiceDocument::compose(DocumentBuilder &document, const IncomeRow &row,
                              const QString &number, const QDate &issued) const
{
    using F = RegistryModel::ContactField;
    document.start(name(number, m_contact[F::Nom]));
    document.setFont(BaseFont::name(), BaseFont::size);
    StudioLetterhead::type(document, m_studio);
    document.type(QString(cr));
    document.setFontSize(12);
    document.type(indent + QStringLiteral("data ") + issued.toString(QStringLiteral("dd/MM/yyyy")) +
                  cr + cr);
    document.type(indent + QStringLiteral("Spett/le ") + m_contact[F::Rag] + cr);
    document.type(indent + m_contact[F::Nom] + cr);
    document.type(indent + m_contact[F::Ind] + cr);
    document.type(indent + m_contact[F::Cit] + cr);
    document.type(indent + QStringLiteral("c.f.: ") + m_contact[F::Cod] + cr);
    document.type(indent + QStringLiteral("p.iva: ") + m_contact[F::Piv] + cr + cr);
    document.type(QStringLiteral("fattura n. ") + number + cr + cr);

    // The closing text goes into this paragraph, after the table.
    document.appendParagraph();
    document.addTable(7, 2);
    document.setTableFontSize(12);
    const bool withheld = m_terms.withholding && !row.rit.isEmpty();
    // Every amount in the printed form, whatever form it was typed in.
    using LedgerAmount::printed;
    const QString lines[7][2] = {
        {m_work, QStringLiteral("euro")},
        {QStringLiteral("a) imponibile") + indent, printed(row.impon)},
        {QStringLiteral("b) spese"), printed(row.spe)},
        {QStringLiteral("c) ") + m_studio.den + u' ' + m_studio.percassa + QStringLiteral("% su a"),
         printed(row.cass)},
        {m_terms.vat ? QStringLiteral("d) iva ") + m_studio.periva + QStringLiteral("% su a+c")
                     : QStringLiteral("d) iva non applicata"),
         printed(row.iv)},
        {withheld ? QStringLiteral("e) ritenuta ") + m_studio.perrit + QStringLiteral("% su a")
                  : QString(),
         withheld ? printed(row.rit) : QString()},
        {QStringLiteral("totale fattura"), printed(row.acc)},
    };
    for (int r = 0; r < 7; ++r) {
        document.setCell(r + 1, 1, lines[r][0]);
        document.setCell(r + 1, 2, lines[r][1]);
    }
    document.applyTableFormat(TableFormat::Grid);

    if (withheld) {
        const double net = LedgerAmount::valueOrZero(row.acc) - LedgerAmount::valueOrZero(row.rit);
        document.setParagraphFontSize(10);
        document.setParagraphText(cr + QStringLiteral("Netto da pagare euro ") +
                                  Money::format(net) + cr + cr);
        document.setParagraphText(
            QStringLiteral("Sul totale della fattura viene trattenuta, da parte del cliente, la "
                           "somma della ritenuta d'acconto che egli verserà al fisco e di cui si "
                           "dovrà fornire certificazione."));
    }
    if (!m_terms.vat) {
        document.setParagraphFontSize(10);
        document.setParagraphText(
            cr +
            QStringLiteral("Operazione in franchigia da IVA ai sensi dell'art. 1, commi da 54 "
                           "a 89, della legge n. 190/2014 (regime forfettario), non soggetta "
                           "a ritenuta d'acconto ai sensi del comma 67 dello stesso articolo."));
    }
    document.alignColumn(2, Alignment::Right);
}
