#include "invoices/InvoiceRegisterGathering.h"

#include "invoices/InvoiceLedgerReader.h"
#include "invoices/InvoiceRegisterRules.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Workspace.h"

namespace {

using Visit = RegistryWalk::Visit;

void walk(Workspace &workspace, RegistryModel &registry, NameKind kind,
          const RegistryWalk::Work &work)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    RegistryWalk(workspace, registry).walk(kind, RegistryWalk::Cards::UpToFirstWithoutFee, work);
    RegistryWalk::restore(registry, place);
}

// The rounding is worked out only for the entries listed.
void round(IssuedInvoice &invoice)
{
    invoice.rounding = InvoiceRegisterRules::roundingCents(
        invoice.total, {invoice.taxable, invoice.expenses, invoice.fund, invoice.vat});
}

void round(PaidInvoice &invoice)
{
    if (!invoice.total.isEmpty())
        invoice.rounding = InvoiceRegisterRules::roundingCents(
            invoice.total, {invoice.taxable, invoice.nonTaxable, invoice.vat});
}

template <typename Entry, typename InYear>
QList<Entry> pick(const QList<Entry> &all, int limit, bool &more, InYear inYear)
{
    QList<Entry> picked;
    more = false;
    for (const Entry &entry : all) {
        if (!inYear(entry))
            continue;
        if (picked.size() == limit) {
            more = true;
            break;
        }
        picked.append(entry);
        round(picked.last());
    }
    return picked;
}

} // namespace

namespace InvoiceRegisterGathering {

QList<IssuedInvoice> issued(Workspace &workspace, RegistryModel &registry)
{
    QList<IssuedInvoice> invoices;
    walk(workspace, registry, NameKind::Customer, [&](const Visit &visit) {
        if (!visit.hasCard())
            return;
        for (const IncomeRow &row :
             InvoiceLedgerReader::invoiced(workspace.dataFolder(), visit.jobCardName())) {
            invoices.append({visit.nameKey, row.datacc, row.nf, row.acc, row.impon, row.spe,
                             row.cass, row.iv, InvoiceRegisterRules::withholding(row.rit), 0});
        }
    });
    return invoices;
}

QList<PaidInvoice> paid(Workspace &workspace, RegistryModel &registry)
{
    QList<PaidInvoice> invoices;
    walk(workspace, registry, NameKind::Supplier, [&](const Visit &visit) {
        if (!visit.hasCard())
            return;
        for (const OutgoingRow &row :
             InvoiceLedgerReader::purchaseInvoices(workspace.dataFolder(), visit.jobCardName())) {
            invoices.append({visit.nameKey, row.datsp, row.nfspe, row.tiposp, row.sp, row.impsp,
                             row.spesp, row.ivsp, InvoiceRegisterRules::withholding(row.ritsp),
                             std::nullopt});
        }
    });
    return invoices;
}

QList<IssuedInvoice> yearOf(const QList<IssuedInvoice> &all, int year, int limit, bool &more)
{
    return pick(all, limit, more, [year](const IssuedInvoice &invoice) {
        return InvoiceRegisterRules::isIssuedIn(invoice.number, year);
    });
}

QList<PaidInvoice> yearOf(const QList<PaidInvoice> &all, int year, int limit, bool &more)
{
    return pick(all, limit, more, [year](const PaidInvoice &invoice) {
        return InvoiceRegisterRules::isPaidIn(invoice.number, invoice.date, year);
    });
}

} // namespace InvoiceRegisterGathering
