#include "phases/PhaseSheetModel.h"

#include "docout/DocumentBuilder.h"
#include "phases/PhaseSheetPrint.h"
#include "registry/RegistryModel.h"
#include "shell/Money.h"
#include "shell/Workspace.h"
#include "store/PhaseFile.h"
#include "store/StorableText.h"

#include <cmath>

namespace {

const QString costTooLargeHint =
    QStringLiteral("il costo totale supera 999.999.999.999,99: correggere le ore o il costo "
                   "orario");
const QString firstStepHint =
    QStringLiteral("immettere i dati necessari alla gestione delle fasi del lavoro");

// A total as the sheet writes it: two decimals, thousands grouped.
QString formatted(double value)
{
    return Money::format(Money::roundToCents(value));
}

} // namespace

const QString PhaseSheetModel::warning = QStringLiteral(
    "Attenzione: hai lavorato più di quanto sia stato programmato o stimato con il tuo onorario. "
    "Devi considerare un costo orario inferiore oppure devi chiedere un supplemento di "
    "onorario.");

PhaseSheetModel::PhaseSheetModel(Workspace &workspace, RegistryModel &registry)
    : WindowModel(workspace), m_registry(registry)
{
    reset();
}

void PhaseSheetModel::reset()
{
    m_scroll.scrollTo(1);
    m_hourlyCost.clear();
    m_totals = {};
    m_caption.clear();
    m_jobCardName.clear();
    clear();
    setStepHint(firstStepHint);
}

void PhaseSheetModel::clear()
{
    m_entries = {};
    const QString att = m_totals.att;
    m_totals = {};
    m_totals.att = att;
    m_shownHours = {};
    emit changed();
}

void PhaseSheetModel::fill()
{
    clear();
    const OpenCard card = m_registry.openCard();
    m_jobCardName = card.jobCardName();
    m_entries = PhaseFile::read(workspace().dataFolder(), m_jobCardName);
    m_caption = card.contact[RegistryModel::Nom] + QStringLiteral(": ") +
                card.job[RegistryModel::Lav] + QStringLiteral(" - gestione delle fasi lavorative");
    showRows();
}

void PhaseSheetModel::setScrollPosition(int position)
{
    m_scroll.scrollTo(position);
    showRows();
}

// Showing a row whose hours differ from what it showed is a change of its
// hours: the totals follow.
void PhaseSheetModel::showRows()
{
    bool hoursChanged = false;
    for (int row = 1; row <= visibleRows; ++row) {
        const QString &hours = entry(shownEntry(row)).hours;
        if (m_shownHours[row - 1] != hours) {
            m_shownHours[row - 1] = hours;
            hoursChanged = true;
        }
    }
    if (hoursChanged)
        recompute();
    emit changed();
}

void PhaseSheetModel::setStarted(int number, bool ticked)
{
    m_entries[number - 1].started = ticked ? PhaseFlag::Ticked : PhaseFlag::Cleared;
    emit changed();
}

void PhaseSheetModel::setFinished(int number, bool ticked)
{
    m_entries[number - 1].finished = ticked ? PhaseFlag::Ticked : PhaseFlag::Cleared;
    emit changed();
}

void PhaseSheetModel::setPhase(int number, const QString &text)
{
    m_entries[number - 1].phase = text;
    emit changed();
}

void PhaseSheetModel::setNotes(int number, const QString &text)
{
    m_entries[number - 1].notes = text;
    emit changed();
}

void PhaseSheetModel::setHours(int number, const QString &text)
{
    m_entries[number - 1].hours = text;
    const int row = m_scroll.rowOf(number);
    if (row > 0)
        m_shownHours[row - 1] = text;
    recompute();
    emit changed();
}

void PhaseSheetModel::setHourlyCost(const QString &text)
{
    m_hourlyCost = text;
    recompute();
    emit changed();
}

bool PhaseSheetModel::isReadable(const QString &text)
{
    return text.trimmed().isEmpty() || Money::parse(text).has_value();
}

// Each step works on the figure the step before wrote, rounded to cents. A
// text that is no number counts as 0 and the step hint names it.
void PhaseSheetModel::recompute()
{
    QStringList unreadable;
    m_totals.att.clear();
    m_totals.htot = QStringLiteral("0");
    double hours = 0;
    for (int i = 1; i <= entryCount; ++i) {
        const QString &text = entry(i).hours;
        if (text.isEmpty())
            continue;
        if (!isReadable(text))
            unreadable.append(QStringLiteral("le ore della fase n.") + QString::number(i));
        hours = Money::roundToCents(hours + Money::parse(text).value_or(0));
        m_totals.htot = formatted(hours);
    }
    if (m_hourlyCost.isEmpty())
        m_hourlyCost = QStringLiteral("40,00");
    if (!isReadable(m_hourlyCost))
        unreadable.append(QStringLiteral("il costo orario"));
    const double product = hours * Money::parse(m_hourlyCost).value_or(0);
    const double cost = Money::roundToCents(product);
    m_totals.costtot = formatted(cost);
    const QString feeText = m_registry.job()[RegistryModel::Onor];
    if (!isReadable(feeText))
        unreadable.append(QStringLiteral("l'onorario della scheda"));
    const double fee = Money::roundToCents(Money::parse(feeText).value_or(0));
    m_totals.onor = formatted(fee);
    const double rest = Money::roundToCents(fee - cost);
    m_totals.rest = formatted(rest);
    if (rest < 0)
        m_totals.att = warning;
    // Hours times cost can pass the largest amount the program writes: no
    // figure is shown then rather than a wrong one.
    const double largest = double(Money::maxCents) / 100;
    if (std::abs(product) > largest || std::abs(fee - product) > largest) {
        m_totals.costtot.clear();
        m_totals.rest.clear();
        m_totals.att.clear();
        setStepHint(costTooLargeHint);
    } else if (!unreadable.isEmpty())
        setStepHint(unreadable.join(QStringLiteral(", ")) +
                    QStringLiteral(": non è un numero, è contato 0"));
    else if (stepHint() == costTooLargeHint || stepHint().endsWith(QStringLiteral("contato 0")))
        setStepHint(firstStepHint);
}

bool PhaseSheetModel::save()
{
    QList<StorableText::Field> texts;
    for (int i = 1; i <= entryCount; ++i) {
        const QString n = QStringLiteral(" della fase n.") + QString::number(i);
        texts.append({QStringLiteral("fase lavorativa") + n, entry(i).phase});
        texts.append({QStringLiteral("note") + n, entry(i).notes});
        texts.append({QStringLiteral("ore") + n, entry(i).hours});
    }
    const QString refusal = StorableText::refusal(texts);
    if (!refusal.isEmpty()) {
        tell(Dialogs::Icon::Critical, refusal, Title::Check);
        return false;
    }
    return workspace().reportWrite(
        PhaseFile::write(workspace().dataFolder(), m_jobCardName, m_entries));
}

void PhaseSheetModel::print()
{
    if (entry(1).phase.isEmpty()) {
        tell(Dialogs::Icon::Critical, QStringLiteral("Non siste alcuna fase di lavoro indicata."),
             Title::Check);
        return;
    }
    const QString hint = stepHint();
    setStepHint(QStringLiteral("sto caricando WORD per la stampa"));
    DocumentBuilder &document = workspace().documents();
    PhaseSheetPrint::compose(
        document, workspace().studio(),
        {m_registry.contact()[RegistryModel::Nom], m_caption, m_entries, m_hourlyCost, m_totals});
    // A failure has been told; the hint goes back to what it was.
    setStepHint(document.finish().saved() ? QStringLiteral("ho visualizzato i dati su WORD")
                                          : hint);
}
