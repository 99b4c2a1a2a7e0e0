#include "stats/StatisticsModel.h"

#include "archive/ArchiveGathering.h"
#include "docout/DocumentBuilder.h"
#include "docout/DocumentFileName.h"
#include "registry/RegistryModel.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "stats/PeriodGathering.h"
#include "stats/StatisticsDocuments.h"
#include "stats/StatisticsOptions.h"

#include <QDir>

namespace {

using namespace StatisticsOptions;

QString formatted(qint64 cents)
{
    return Money::formatCents(cents);
}

const QString ended = QStringLiteral("_");

// The busy state around a gathering, cleared however it ends, or earlier
// for a message.
class Busy
{
public:
    explicit Busy(std::function<void(bool)> show) : m_show(std::move(show)) { m_show(true); }
    ~Busy() { end(); }
    Busy(const Busy &) = delete;
    Busy &operator=(const Busy &) = delete;
    void end()
    {
        if (m_on)
            m_show(false);
        m_on = false;
    }

private:
    std::function<void(bool)> m_show;
    bool m_on = true;
};

} // namespace

StatisticsModel::StatisticsModel(Workspace &workspace, RegistryModel &registry,
                                 std::function<QDate()> today)
    : WindowModel(workspace), m_registry(registry), m_today(std::move(today))
{
    reset();
}

void StatisticsModel::reset()
{
    m_period = StatisticsPeriod::wholeYear(currentYear());
    m_option = 0;
    m_periodEnabled = true;
    m_result.clear();
    m_explained.clear();
    setStepHint(QStringLiteral(
        "visualizza le informazioni cliccando sul tasto con il punto interrogativo"));
}

QString StatisticsModel::chosenHint()
{
    return QStringLiteral("visualizza i risultati della richiesta o la pagina web richiamata");
}

QString StatisticsModel::wholeYearMessage()
{
    return QStringLiteral("Attenzione: le dichiarazioni devono riguardare un anno intero, "
                          "modificare il periodo di riferimento.");
}

QString StatisticsModel::plainNumber(qint64 cents)
{
    const qint64 whole = cents / 100;
    const qint64 part = qAbs(cents % 100);
    QString text = QString::number(qAbs(whole));
    if (part != 0) {
        text += u'.' + QStringLiteral("%1").arg(part, 2, 10, QLatin1Char('0'));
        while (text.endsWith(u'0'))
            text.chop(1);
    }
    return (cents < 0 ? u'-' : u' ') + text;
}

QString StatisticsModel::sentence(int option, const StatisticsPeriod &period,
                                  const IncomeFigures &income, const OutgoingFigures &outgoings)
{
    const QString p = period.prefix();
    switch (option) {
    case Totals:
        return p + QStringLiteral("le entrate totali sono state di euro ") +
               formatted(income.total) +
               QStringLiteral("; mentre le uscite totali sono state di euro ") +
               formatted(outgoings.total) + ended;
    case VatBalance: {
        QString text = p + QStringLiteral("l'iva sulle fatture è stata di euro ") +
                       formatted(income.vat) +
                       QStringLiteral("; mentre l'iva pagata sugli acquisti è stata di euro ") +
                       formatted(outgoings.vat) + ended + QStringLiteral("  ");
        if (income.vat > outgoings.vat)
            text += QStringLiteral("Bisogna versare l'iva di euro ") +
                    formatted(income.vat - outgoings.vat) + ended;
        else if (income.vat < outgoings.vat)
            text += QStringLiteral("Esiste un credito di iva di euro ") +
                    formatted(outgoings.vat - income.vat) + ended;
        return text;
    }
    case MonthlyAverage:
        return p + QStringLiteral("la media mensile delle entrate totali è stata di euro ") +
               Money::format(double(income.total) / 100.0 / std::max(1, period.months())) + ended;
    case Invoiced:
        return p + QStringLiteral("il totale lordo del fatturato è di euro ") +
               formatted(income.invoiced) +
               QStringLiteral("; mentre il totale da fatturare è di euro ") +
               formatted(income.total - income.invoiced) + ended;
    case InvoicesIssued:
        return p + QStringLiteral("le fatture emesse sono state ") +
               plainNumber(qint64(income.invoicedCount) * 100) + ended;
    case InvoicesToIssue:
        return p + QStringLiteral("le fatture ancora da emettere sono ") +
               plainNumber(qint64(income.notInvoicedCount) * 100) + ended;
    case WithholdingSuffered:
        return p + QStringLiteral("le ritenute subite sono state di euro ") +
               plainNumber(income.withholding) + ended;
    case WithholdingMade:
        return p + QStringLiteral("le ritenute effettuate sono state di euro ") +
               formatted(outgoings.withholding) + ended;
    default:
        return QString();
    }
}

void StatisticsModel::explain(int index)
{
    m_explained = StatisticsOptions::explanation(index, pageAddress(index));
    emit changed();
}

QString StatisticsModel::pageAddress(int option) const
{
    const QString key = StatisticsOptions::pageKey(option);
    return key.isEmpty() ? QString() : workspace().webAddress(key);
}

void StatisticsModel::setMonth(End end, int month)
{
    (end == End::Start ? m_period.startMonth : m_period.endMonth) = month;
    periodChanged();
}

void StatisticsModel::setYear(End end, int year)
{
    (end == End::Start ? m_period.startYear : m_period.endYear) = year;
    periodChanged();
}

void StatisticsModel::periodChanged()
{
    // One rule for months and years: an end before the start is refused, so
    // no period ever counts fewer than one month.
    if (!m_period.inSequence()) {
        emit changed();
        tell(Dialogs::Icon::Critical, sequenceMessage(), Title::Check);
        return;
    }
    choose(m_option == 0 ? int(Totals) : m_option);
}

void StatisticsModel::choose(int option)
{
    if (option < 1 || option > StatisticsOptions::count)
        return;
    setStepHint(chosenHint());
    m_option = option;
    m_result.clear();
    m_periodEnabled = option != Counts && option < NameLists;
    emit changed();
    if (!m_period.inSequence()) {
        tell(Dialogs::Icon::Critical, sequenceMessage(), Title::Check);
        return;
    }

    const bool needsIncome = (option >= Totals && option <= Invoiced) ||
                             (option >= InvoicesIssued && option <= WithholdingSuffered);
    const bool needsOutgoings =
        option == Totals || option == VatBalance || option == WithholdingMade;
    if (option == Certifications) {
        certifications();
    } else if (option == NameLists) {
        nameLists();
    } else if (option >= Laws) {
        openPage(option);
    } else if (option == Counts) {
        const Busy busy(busyShown());
        const int cards = ArchiveGathering::countOfYear(workspace(), m_registry, currentYear());
        m_result = QStringLiteral("Il numero totale di clienti archiviati è ") +
                   plainNumber(qint64(m_registry.list(NameKind::Customer).count()) * 100) +
                   QStringLiteral("; il numero totale di fornitori è ") +
                   plainNumber(qint64(m_registry.list(NameKind::Supplier).count()) * 100) +
                   QStringLiteral("; il numero totale delle schede è ") +
                   plainNumber(qint64(cards) * 100) + ended;
    } else {
        const Busy busy(busyShown());
        PeriodGathering gathering(workspace(), m_registry);
        const IncomeFigures income = needsIncome ? gathering.income(m_period) : IncomeFigures{};
        const OutgoingFigures outgoings =
            needsOutgoings ? gathering.outgoings(m_period) : OutgoingFigures{};
        m_result = sentence(option, m_period, income, outgoings);
    }
    emit changed();
}

void StatisticsModel::openPage(int option)
{
    workspace().openWebPage(StatisticsOptions::pageKey(option));
}

std::function<void(bool)> StatisticsModel::busyShown()
{
    return [this](bool on) { emit busyChanged(on); };
}

QString StatisticsModel::documentsFolder() const
{
    return QDir(workspace().dataFolder().path()).absoluteFilePath(QStringLiteral("documenti"));
}

void StatisticsModel::tellWritten(int written)
{
    tell(Dialogs::Icon::Information, QStringLiteral("Documenti scritti: %1, nella cartella \"%2\".")
                                         .arg(written)
                                         .arg(QDir::toNativeSeparators(documentsFolder())));
}

void StatisticsModel::certifications()
{
    if (!m_period.isWholeYear()) {
        tell(Dialogs::Icon::Critical, wholeYearMessage(), Title::Check);
        return;
    }
    const QString loading = QStringLiteral("sto caricando WORD per la stampa delle dichiarazioni");
    setStepHint(loading);
    Busy busy(busyShown());
    const OutgoingFigures outgoings = PeriodGathering(workspace(), m_registry).outgoings(m_period);
    QList<int> withheld;
    for (int i = 0; i < outgoings.certifications.size(); ++i) {
        if (!outgoings.certifications.at(i).isEmpty())
            withheld.append(i);
    }
    if (withheld.isEmpty()) {
        busy.end();
        setStepHint(chosenHint());
        tell(Dialogs::Icon::Information,
             QStringLiteral("Nessuna ritenuta operata sulle fatture dei fornitori nell'anno %1: "
                            "non ci sono dichiarazioni da scrivere.")
                 .arg(m_period.startYear));
        return;
    }
    // Every certification is saved in the documents folder, not opened: a
    // studio may owe hundreds of them.
    const QDir folder(documentsFolder());
    DocumentBuilder &document = workspace().documents();
    int written = 0;
    if (!QDir().mkpath(folder.path())) {
        busy.end();
        tell(Dialogs::Icon::Exclamation,
             QStringLiteral("Non è stato possibile creare la cartella \"%1\".")
                 .arg(QDir::toNativeSeparators(folder.path())));
        return;
    }
    for (int i : std::as_const(withheld)) {
        setStepHint(loading + QStringLiteral(" (%1 di %2)").arg(written + 1).arg(withheld.size()));
        const CardFields &supplier = outgoings.names.at(i).contact;
        StatisticsDocuments::composeCertification(document, workspace().studio(), supplier,
                                                  outgoings.certifications.at(i),
                                                  m_period.startYear, m_today());
        const QString path = folder.absoluteFilePath(DocumentFileName::unused(
            folder, StatisticsDocuments::certificationName(m_period.startYear, supplier)));
        if (!document.save(path)) {
            busy.end();
            tell(Dialogs::Icon::Exclamation,
                 QStringLiteral("Non è stato possibile salvare il documento \"%1\": verificare lo "
                                "spazio su disco e i permessi della cartella documenti.")
                     .arg(QDir::toNativeSeparators(path)));
            break;
        }
        ++written;
    }
    busy.end();
    setStepHint(QStringLiteral("ho visualizzato i dati su WORD"));
    tellWritten(written);
}

void StatisticsModel::nameLists()
{
    setStepHint(QStringLiteral("sto caricando WORD per la stampa dell'elenco clienti e fornitori"));
    Busy busy(busyShown());
    PeriodGathering gathering(workspace(), m_registry);
    const IncomeFigures income = gathering.income(m_period);
    const OutgoingFigures outgoings = gathering.outgoings(m_period);
    DocumentBuilder &document = workspace().documents();
    int written = 0;
    const std::pair<QString, const QList<NameSums> *> lists[2] = {
        {QStringLiteral("clienti"), &income.names},
        {QStringLiteral("fornitori"), &outgoings.names}};
    for (const auto &[kind, names] : lists) {
        setStepHint(QStringLiteral("sto caricando WORD per la stampa dell'elenco clienti e "
                                   "fornitori (%1 di 2)")
                        .arg(written + 1));
        StatisticsDocuments::composeNameList(document, workspace().studio(), kind, *names);
        if (document.finish().saved())
            ++written;
    }
    busy.end();
    setStepHint(QStringLiteral("ho visualizzato i dati su WORD"));
    tellWritten(written);
}

void StatisticsModel::printResult()
{
    setStepHint(QStringLiteral("sto caricando WORD"));
    StatisticsDocuments::composeResult(workspace().documents(), workspace().studio(), m_result);
    const bool shown = workspace().documents().finish().status == OutputResult::Status::Opened;
    setStepHint(shown ? QStringLiteral("ho visualizzato i risultati su WORD") : chosenHint());
}
