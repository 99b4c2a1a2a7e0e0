#pragma once

#include <QString>
#include <QStringList>

// How the registers place invoices in a year and what they compute from them.
namespace InvoiceRegisterRules {

// An issued invoice belongs to the year its number ends with ("3/04" to
// 2004, a bare "12" to 2012), whatever its date.
bool isIssuedIn(const QString &invoiceNumber, int year);
// A purchase invoice belongs to the year of its payment date ("15/01/05" to
// 2005); one without the supplier's invoice number is never listed.
bool isPaidIn(const QString &invoiceNumber, const QString &date, int year);

// The total less the parts, in whole cents, rounded half up: floor(x * 100 +
// 0.5). Empty or unreadable amounts count as 0.
qint64 roundingCents(const QString &total, const QStringList &parts);

// An amount in cents for a total; 0 when empty or unreadable.
qint64 cents(const QString &amount);

// The VAT balance: VAT paid on purchases less VAT charged on the invoices
// issued.
struct VatBalance
{
    QString amount;  // "##,##0.00", negative with a minus
    QString caption; // "Iva a credito euro", or "Iva a debito euro" below zero
};
VatBalance vatBalance(qint64 paidVatCents, qint64 issuedVatCents);

// The withholding as the registers show it: "0,00" when there is none.
QString withholding(const QString &text);

} // namespace InvoiceRegisterRules
