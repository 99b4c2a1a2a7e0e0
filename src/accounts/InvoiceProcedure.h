#pragma once

#include "store/FiscalData.h"

#include <QString>

class LedgerModel;
class QLockFile;
class RegistryModel;
class Workspace;

// What the two invoice buttons of an income row do: "C" computes the
// invoice figures from the payment; "fattura" computes, gives the invoice
// the next number of its year, writes the invoice document and saves the
// income.
class InvoiceProcedure
{
public:
    InvoiceProcedure(Workspace &workspace, RegistryModel &registry, LedgerModel &ledger);

    // Splits the row's amount into taxable amount, expenses, fund, VAT and
    // withholding. Refused, before any field changes, when the amount or
    // the date is missing, or the amount or expenses cannot be read, or the
    // expenses are above the amount.
    bool compute(int row);

    // Nothing is numbered when the income cannot be saved first (a date of
    // some row refused). Once numbered, the number stays and the income is
    // saved even when the document cannot be written or opened.
    void issue(int row);

    // Writes the electronic invoice of a row that already has its number,
    // into the folder "fatture elettroniche"; a refusal names what is missing
    // or wrong and writes nothing. True when written.
    bool writeElectronic(int row);

private:
    bool lockNumbering(QLockFile &lock);
    void showInvoicedCard();
    bool writeDocument(int row, const QString &number);
    void tellNotWritten(const QString &number, bool incomeSaved);
    // The file name of the electronic invoice written, or empty (refusal told).
    QString electronicInvoice(int row);
    StudioFiscalData studioFiscal() const;
    CustomerKind customerKind() const;

    Workspace &m_workspace;
    RegistryModel &m_registry;
    LedgerModel &m_ledger;
};
