#pragma once

#include "store/FiscalData.h"
#include "store/RegistryFiles.h"
#include "store/StudioSettings.h"

#include <QDate>
#include <QString>

// The figures of an invoice as the program computed them, in cents: the
// total received, taxable amount a, expenses b outside VAT, fund
// contribution c, VAT d and withholding e.
struct EInvoiceFigures
{
    qint64 total = 0;
    qint64 taxable = 0;
    qint64 expenses = 0;
    qint64 fund = 0;
    qint64 vat = 0;
    qint64 withholding = 0;
};

// The percentages the figures were computed with.
struct EInvoiceRates
{
    double fund = 0;
    double vat = 0;
    double withholding = 0;
};

// Everything one electronic invoice is made from.
struct EInvoiceRequest
{
    StudioSettings studio;
    StudioFiscalData studioFiscal;
    CardFields customer;
    CustomerFiscalData customerFiscal;
    QString work;   // the job, the description of the invoice line
    QString number; // "3/07"
    QDate date;     // the payment date, which is the invoice date
    EInvoiceFigures figures;
    EInvoiceRates rates;
};
