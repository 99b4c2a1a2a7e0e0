#pragma once

#include "docout/OutputResult.h"
#include "invoices/InvoiceRegisterEntries.h"

#include <QList>
#include <QStringList>

class DocumentBuilder;
struct StudioSettings;

// The registers printed on the studio letterhead: the comment, the table of
// the invoices issued with its totals row, the table of the invoices paid
// with its own, and the VAT balance.
namespace InvoiceRegisterDocument {

struct Content
{
    const QList<IssuedInvoice> &issued;
    const QList<PaidInvoice> &paid;
    QStringList issuedTotals; // t 1 to 7
    QStringList paidTotals;   // s 1 to 6
    QString comment;
    QString balanceCaption;
    QString balance;
};

OutputResult compose(DocumentBuilder &document, const StudioSettings &studio,
                     const Content &content);

} // namespace InvoiceRegisterDocument
