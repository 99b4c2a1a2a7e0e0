#include "archive/ArchiveModel.h"

#include "archive/ArchiveDocument.h"
#include "archive/ArchiveGathering.h"
#include "archive/ArchiveOrder.h"
#include "registry/RegistryModel.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "shell/YearRange.h"

ArchiveModel::ArchiveModel(Workspace &workspace, RegistryModel &registry)
    : WindowModel(workspace), m_registry(registry), m_year(YearRange::first)
{
    updateHint();
}

QString ArchiveModel::idleHint()
{
    return QStringLiteral("finestra di sola lettura: leggere il risultato e stamparlo, oppure "
                          "tornare alla finestra Anagrafica");
}

QStringList ArchiveModel::inlineHelp()
{
    return {QStringLiteral("- La finestra è di sola lettura:"),
            QStringLiteral("- è possibile ordinare i dati cliccando sull'intestazione della "
                           "singola colonna;"),
            QStringLiteral("- è possibile stampare i dati della finestra;"),
            QStringLiteral("- controllare i numeri di cartelle già utilizzate o altri dati "
                           "immessi più volte per errore.")};
}

QStringList ArchiveModel::summaryCaptions()
{
    return {QStringLiteral("totali clienti n."), QStringLiteral("totali fornitori n."),
            QStringLiteral("totali onorari euro"), QStringLiteral("compensi ai fornitori euro"),
            QStringLiteral("differenza euro")};
}

QStringList ArchiveModel::summaryTooltips()
{
    return {QStringLiteral("il totale dei clienti archiviati"),
            QStringLiteral("il totale dei fornitori archiviati"),
            QStringLiteral("il totale degli onorari pattuiti con i clienti"),
            QStringLiteral("il totale dei compensi pattuiti con i fornitori"),
            QStringLiteral("differenza tra le entrate e le uscite previste")};
}

void ArchiveModel::open()
{
    m_year = YearRange::current();
    gather(true);
}

void ArchiveModel::setYear(int year)
{
    m_year = YearRange::clamped(year);
    gather(false);
}

void ArchiveModel::setScrollPosition(int position)
{
    m_rows.scrollTo(position);
    emit changed();
}

void ArchiveModel::clear()
{
    m_cards.clear();
    emit changed();
}

void ArchiveModel::gather(bool afresh)
{
    clear();
    m_caption = QStringLiteral("archivio schede dell'anno ") + QString::number(m_year);
    const DataFolder &folder = workspace().dataFolder();
    const FolderStamp customers = FolderStamp::of(folder, m_registry.list(NameKind::Customer));
    const FolderStamp suppliers = FolderStamp::of(folder, m_registry.list(NameKind::Supplier));
    const bool current = !afresh && m_customersStamp && m_suppliersStamp &&
                         m_customersStamp->isSameAs(customers) &&
                         m_suppliersStamp->isSameAs(suppliers);
    if (!current) {
        emit busyChanged(true);
        m_everyCard = ArchiveGathering::everyCard(workspace(), m_registry);
        emit busyChanged(false);
        m_customersStamp = customers;
        m_suppliersStamp = suppliers;
    }
    m_cards = ArchiveGathering::yearOf(m_everyCard, m_year, capacity, m_more);

    qint64 fees[2] = {0, 0};
    for (const ArchiveEntry &card : m_cards)
        fees[card.isCustomers() ? 0 : 1] += Money::parseCents(card[ArchiveEntry::Fee]).value_or(0);
    m_summary = {QString::number(m_registry.list(NameKind::Customer).count()),
                 QString::number(m_registry.list(NameKind::Supplier).count()),
                 Money::formatCents(fees[0]), Money::formatCents(fees[1]),
                 Money::formatCents(fees[0] - fees[1])};
    m_comment =
        QStringLiteral("dati archiviati relativi a tutto l'anno ") + QString::number(m_year);
    updateHint();
    emit changed();
}

void ArchiveModel::sortBy(int key)
{
    m_sortKey = key;
    ArchiveOrder::sort(m_cards, key);
    emit changed();
}

void ArchiveModel::updateHint()
{
    setStepHint(m_more ? QStringLiteral("troppe schede nell'anno: sono elencate solo le prime %1")
                             .arg(capacity)
                       : idleHint());
}

void ArchiveModel::print()
{
    setStepHint(QStringLiteral("sto caricando WORD per la stampa"));
    const OutputResult result =
        ArchiveDocument::compose(workspace().documents(), workspace().studio(),
                                 {m_cards, m_comment, summaryCaptions(), m_summary});
    if (result.status == OutputResult::Status::Opened)
        setStepHint(QStringLiteral("ho visualizzato i dati su WORD"));
    else
        updateHint();
}
