#include "invoices/InvoiceRegisterGathering.h"

#include "invoices/InvoiceRegisterRules.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Workspace.h"
#include "store/LedgerFiles.h"

namespace {

using Visit = RegistryWalk::Visit;

void walk(Workspace &workspace, RegistryModel &registry, NameKind kind,
          const RegistryWalk::Work &work)
{
    const RegistryWalk::Place place = RegistryWalk::placeOf(registry);
    RegistryWalk(workspace, registry).walk(kind, RegistryWalk::Cards::UpToFirstWithoutFee, work);
    RegistryWalk::restore(registry, place);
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
        const IncomeTable rows = LedgerFiles::readIncome(workspace.dataFolder(), visit.jobCardName());
        for (const IncomeRow &row : rows) {
            if (!row.isPayment())
                break;
            if (!row.isInvoiced())
                continue;
            invoices.append({visit.nameKey, row.datacc, row.nf, row.acc,
                             row.impon, row.spe, row.cass, row.iv,
                             InvoiceRegisterRules::withholding(row.rit),
                             InvoiceRegisterRules::roundingCents(
                                 row.acc, {row.impon, row.spe, row.cass, row.iv})});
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
        const OutgoingTable rows =
            LedgerFiles::readOutgoings(workspace.dataFolder(), visit.jobCardName());
        for (const OutgoingRow &row : rows) {
            if (row.nfspe.isEmpty())
                continue;
            std::optional<qint64> rounding;
            if (!row.sp.isEmpty())
                rounding = InvoiceRegisterRules::roundingCents(row.sp,
                                                               {row.impsp, row.spesp, row.ivsp});
            invoices.append({visit.nameKey, row.datsp, row.nfspe, row.tiposp,
                             row.sp, row.impsp, row.spesp, row.ivsp,
                             InvoiceRegisterRules::withholding(row.ritsp), rounding});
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
