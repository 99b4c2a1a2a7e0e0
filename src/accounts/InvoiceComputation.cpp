#include "accounts/InvoiceComputation.h"

#include "shell/Money.h"
#include "store/StudioSettings.h"

InvoicePercentages InvoicePercentages::of(const StudioSettings &studio)
{
    return {Money::leadingNumber(studio.percassa), Money::leadingNumber(studio.periva),
            Money::leadingNumber(studio.perrit)};
}

InvoicePercentages InvoicePercentages::of(const StudioSettings &studio,
                                          const StudioFiscalData &fiscal, CustomerKind customer)
{
    InvoicePercentages percentages = of(studio);
    const InvoiceTerms terms = InvoiceTerms::of(fiscal, customer);
    if (!terms.vat)
        percentages.vat = 0;
    if (!terms.withholding)
        percentages.withholding = 0;
    return percentages;
}

bool InvoiceTerms::isFlatRate(const StudioFiscalData &fiscal)
{
    return fiscal.regime == QStringLiteral("RF19");
}

InvoiceTerms InvoiceTerms::of(const StudioFiscalData &fiscal, CustomerKind customer)
{
    const bool flat = isFlatRate(fiscal);
    return {!flat, !flat && customer != CustomerKind::Consumer};
}

namespace InvoiceComputation {

InvoiceSplit split(double total, double expenses, const InvoicePercentages &percentages)
{
    const double k = percentages.fund / 100;
    const double v = percentages.vat / 100;
    const double w = percentages.withholding / 100;
    InvoiceSplit split;
    const double taxable = (total - expenses) / (1 + v) / (1 + k);
    split.impon = Money::format(taxable);
    split.spe = Money::format(expenses);
    // The parts are taken on the taxable amount as shown, to the cent.
    const double shown = Money::roundToCents(taxable);
    split.cass = Money::format(shown * k);
    // VAT on the taxable amount plus the fund contribution taken unrounded.
    split.iv = Money::format((1 + k) * shown * v);
    split.rit = Money::format(shown * w);
    return split;
}

} // namespace InvoiceComputation
