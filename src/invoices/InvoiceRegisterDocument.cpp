#include "invoices/InvoiceRegisterDocument.h"

#include "docout/DocumentBuilder.h"
#include "settings/StudioLetterhead.h"


namespace {

void fillRow(DocumentBuilder &document, int row, const QStringList &cells, int firstColumn = 1)
{
    for (int c = 0; c < cells.size(); ++c)
        document.setCell(row, firstColumn + c, cells.at(c));
}

void addTotalsRow(DocumentBuilder &document, int row, const QStringList &totals)
{
    document.setCell(row, 1, QStringLiteral("totali euro"));
    fillRow(document, row, totals, 5);
}

} // namespace

namespace InvoiceRegisterDocument {

OutputResult compose(DocumentBuilder &document, const StudioSettings &studio,
                     const Content &content)
{
    StudioLetterhead::startTitled(document, studio, QStringLiteral("fatture"), content.comment);

    const int n = int(content.issued.size());
    document.addTable(n + 2, 11);
    document.setTableFontSize(8);
    fillRow(document, 1,
            {"n.d'ordine", "cliente", "data", "n.fattura", "totale fattura", "imponibile", "spese",
             "cassa nazionale", "iva", "ritenute", "+/-"});
    for (int k = 1; k <= n; ++k) {
        const IssuedInvoice &e = content.issued.at(k - 1);
        fillRow(document, k + 1,
                {QString::number(k), e.customer, e.date, e.number, e.total, e.taxable, e.expenses,
                 e.fund, e.vat, e.withholding, QString::number(e.rounding)});
    }
    addTotalsRow(document, n + 2, content.issuedTotals);
    document.applyTableFormat(TableFormat::Grid);
    for (int c = 4; c <= 11; ++c)
        document.alignColumn(c, Alignment::Right);

    const int m = int(content.paid.size());
    document.appendParagraph();
    document.addTable(m + 2, 10);
    document.setTableFontSize(8);
    fillRow(document, 1,
            {"n.d'ordine", "fornitore", "data", "tipologia di spesa", "totale fattura",
             "imponibile", "non imponibile", "iva", "ritenute", "+/-"});
    for (int k = 1; k <= m; ++k) {
        const PaidInvoice &e = content.paid.at(k - 1);
        fillRow(document, k + 1,
                {QString::number(k), e.supplier, e.date, e.type, e.total, e.taxable, e.nonTaxable,
                 e.vat, e.withholding, e.rounding ? QString::number(*e.rounding) : QString()});
    }
    addTotalsRow(document, m + 2, content.paidTotals);
    document.applyTableFormat(TableFormat::Grid);
    for (int c = 5; c <= 10; ++c)
        document.alignColumn(c, Alignment::Right);

    document.appendParagraph();
    document.setParagraphFontSize(12);
    document.setParagraphText(u'\v' + content.balanceCaption + QStringLiteral(": ") +
                              content.balance);
    return document.finish();
}

} // namespace InvoiceRegisterDocument
