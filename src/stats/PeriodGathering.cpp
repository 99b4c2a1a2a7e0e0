#include "stats/PeriodGathering.h"

#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "stats/PeriodRecords.h"

namespace {

qint64 cents(const QString &text)
{
    return Money::parseCents(text).value_or(0);
}

} // namespace

PeriodGathering::PeriodGathering(Workspace &workspace, RegistryModel &registry)
    : m_workspace(workspace), m_registry(registry)
{}

void PeriodGathering::completeContacts(QList<NameSums> &names, NameKind kind) const
{
    const NameList &list = m_registry.list(kind);
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].contact != CardFields{} || list.name(i + 1).isEmpty())
            continue;
        const auto contact =
            RegistryFiles::readContactCard(m_workspace.dataFolder(), list.name(i + 1));
        names[i].contact = contact.value_or(CardFields{});
        // A name whose card cannot be read is still listed, by its name in the list.
        if (!contact)
            names[i].contact[RegistryModel::Nom] = list.name(i + 1);
    }
}

IncomeFigures PeriodGathering::income(const StatisticsPeriod &period)
{
    IncomeFigures figures;
    const RegistryWalk::Place place = RegistryWalk::placeOf(m_registry);
    figures.names.resize(m_registry.list(NameKind::Customer).count());
    RegistryWalk walk(m_workspace, m_registry);
    walk.walk(NameKind::Customer, RegistryWalk::Cards::UpToFirstWithoutFee,
              [&](const RegistryWalk::Visit &visit) {
                  NameSums &sums = figures.names[visit.position - 1];
                  sums.contact = visit.contact;
                  const QList<IncomeRow> rows =
                      PeriodRecords::income(m_workspace.dataFolder(), visit.jobCardName(), period);
                  for (const IncomeRow &row : rows) {
                      const qint64 amount = cents(row.acc);
                      if (row.isInvoiced()) {
                          ++figures.invoicedCount;
                          figures.invoiced += amount;
                          sums.taxable += cents(row.impon);
                          sums.vat += cents(row.iv);
                          sums.nonTaxable += cents(row.spe);
                          figures.vat += cents(row.iv);
                          figures.withholding += cents(row.rit);
                      } else {
                          ++figures.notInvoicedCount;
                      }
                      figures.total += amount;
                  }
              });
    completeContacts(figures.names, NameKind::Customer);
    RegistryWalk::restore(m_registry, place);
    return figures;
}

OutgoingFigures PeriodGathering::outgoings(const StatisticsPeriod &period)
{
    OutgoingFigures figures;
    const RegistryWalk::Place place = RegistryWalk::placeOf(m_registry);
    const int count = m_registry.list(NameKind::Supplier).count();
    figures.names.resize(count);
    figures.certifications.resize(count);
    RegistryWalk walk(m_workspace, m_registry);
    walk.walk(
        NameKind::Supplier, RegistryWalk::Cards::UpToFirstWithoutFee,
        [&](const RegistryWalk::Visit &visit) {
            NameSums &sums = figures.names[visit.position - 1];
            sums.contact = visit.contact;
            QList<CertificationRow> &certification = figures.certifications[visit.position - 1];
            const QList<OutgoingRow> rows =
                PeriodRecords::outgoings(m_workspace.dataFolder(), visit.jobCardName(), period);
            for (const OutgoingRow &row : rows) {
                const qint64 withholding = cents(row.ritsp);
                figures.withholding += withholding;
                figures.total += cents(row.sp);
                figures.vat += cents(row.ivsp);
                sums.taxable += cents(row.impsp);
                sums.vat += cents(row.ivsp);
                sums.nonTaxable += cents(row.spesp);
                if (withholding > 0)
                    certification.append(
                        {row.nfspe, row.datsp, row.sp, row.impsp, row.spesp, row.ivsp, row.ritsp});
            }
        });
    completeContacts(figures.names, NameKind::Supplier);
    RegistryWalk::restore(m_registry, place);
    return figures;
}
