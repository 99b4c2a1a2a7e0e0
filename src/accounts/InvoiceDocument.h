#pragma once

#include "accounts/InvoiceComputation.h"
#include "store/RegistryFiles.h"

#include <QDate>
#include <QString>

class DocumentBuilder;
struct IncomeRow;
struct StudioSettings;

// The invoice of one payment on the studio's letterhead: date of issue,
// the customer's address block, the invoice number, a table of the job and
// the lines a) to e) with their amounts, the total, and when a withholding
// is present the net amount due and a note on the withholding.
class InvoiceDocument
{
public:
    InvoiceDocument(const StudioSettings &studio, const CardFields &contact, const QString &work);

    // A flat-rate studio's invoice shows no VAT and carries the regime's
    // wording; one without withholding shows neither the withholding line nor
    // the net amount.
    void setTerms(const InvoiceTerms &terms) { m_terms = terms; }

    // "fattura 3-07 Rezev Uroze": the number's "/" cannot stand in a file name.
    static QString name(const QString &number, const QString &customer);

    // Composes the invoice of the row (its figures already computed) as a
    // new document; finishing it is up to the caller.
    void compose(DocumentBuilder &document, const IncomeRow &row, const QString &number,
                 const QDate &issued) const;

private:
    const StudioSettings &m_studio;
    CardFields m_contact;
    QString m_work;
    InvoiceTerms m_terms;
};
