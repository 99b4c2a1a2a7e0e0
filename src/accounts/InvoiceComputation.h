#pragma once

#include <QString>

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
};

namespace InvoiceComputation {

InvoiceSplit split(double total, double expenses, const InvoicePercentages &percentages);

} // namespace InvoiceComputation
