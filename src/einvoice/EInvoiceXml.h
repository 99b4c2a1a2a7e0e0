#pragma once

#include <QByteArray>
#include <QString>

struct EInvoiceContent;

// Writes the content as the file of the exchange system: an invoice to a
// customer other than a public administration, format FPR12 of schema 1.2.3,
// in UTF-8. The transmitter is the studio, named by its VAT number, with the
// progressive that also names the file.
namespace EInvoiceXml {

QByteArray write(const EInvoiceContent &content, const QString &progressive);

// An amount in cents as the file wants it: "1234.50", "-0.01".
QString amount(qint64 cents);
QString rate(double percent);

} // namespace EInvoiceXml
