#pragma once

#include <QString>

#include "store/FiscalData.h"

struct StudioSettings;

// The invoice figures worked back from a payment, which is the invoice
// total: taxable amount a, expenses b (outside VAT), fund contribution c
// on a, VAT d on a + c, withholding e on a, each formatted "##,##0.00".
struct InvoiceSplit
{
    QString impon;
    QString spe;
    QString cass;
    QString iv;
    QString rit;
};

// The fund, VAT and withholding percentages, each the leading number of the
// text stored in the studio settings ("20,5" counts as 20).
struct InvoicePercentages
{
    double fund = 0;
    double vat = 0;
    double withholding = 0;

    static InvoicePercentages of(const StudioSettings &studio);
    // The percentages an invoice of this studio to this customer is
    // computed with: a flat-rate studio charges no VAT and suffers no
    // withholding (art. 1, commi 54-89 and 67, L. 190/2014); a private
    // consumer is no withholding agent (art. 25 DPR 600/1973), so nothing
    // is withheld.
    static InvoicePercentages of(const StudioSettings &studio, const StudioFiscalData &fiscal,
                                 CustomerKind customer);
};

// What the invoice of this studio to this customer carries besides the
// figures.
struct InvoiceTerms
{
    bool vat = true;         // false for a flat-rate studio
    bool withholding = true; // false for a flat-rate studio or a private consumer

    static InvoiceTerms of(const StudioFiscalData &fiscal, CustomerKind customer);
    static bool isFlatRate(const StudioFiscalData &fiscal);
};

namespace InvoiceComputation {

InvoiceSplit split(double total, double expenses, const InvoicePercentages &percentages);

} // namespace InvoiceComputation
