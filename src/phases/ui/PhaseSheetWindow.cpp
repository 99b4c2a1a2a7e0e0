#include "phases/ui/PhaseSheetWindow.h"

#include "phases/PhaseSheetModel.h"
#include "shell/Workspace.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/RowGrid.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using CanvasControls::label;
using Kind = GridColumn::Kind;

constexpr int rowTop = 34;
constexpr int rowStep = 21;
constexpr int rowHeight = 19;

enum Column
{
    Numf,
    Check1,
    F1,
    Notlav,
    Hlav,
    Check2
};

struct Heading
{
    const char *text;
    const char *tooltip;
};

const std::array<Heading, 6> headings = {{
    {"numero", "numero d'ordine"},
    {"inizio", "spuntare se la fase lavorativa è iniziata"},
    {"fase lavorativa",
     "scegliere la fase lavorativa preimpostata o scriverla direttamente nel campo"},
    {"note", "indicare eventuali note relative alla fase lavorativa"},
    {"ore", "indicare le ore di lavoro impiegate"},
    {"fine", "spuntare se la fase lavorativa è conclusa"},
}};

QList<GridColumn> columns()
{
    return {
        {"numf", 6, 46, Kind::Label, {}, {}, CanvasControls::numberStyle()},
        {"Check1", 68, 20, Kind::Check, {}},
        {"f1", 104, 200, Kind::Combo,
         QStringLiteral("cliccare sulla freccia per visualizzare una lista di opzioni tra cui "
                        "scegliere")},
        {"notlav", 308, 188, Kind::Field, {}},
        {"hlav", 500, 50, Kind::Amount, {}},
        {"Check2", 566, 20, Kind::Check, {}},
    };
}

} // namespace

PhaseSheetWindow::PhaseSheetWindow(WindowManager &manager, PhaseSheetModel &model)
    : WorkingWindow(manager, WindowId::Phases), m_model(model)
{
    setOwnEntry(FrameAction::FileSave, [this] { m_model.save(); });
    setOwnEntry(FrameAction::FilePrint, [this] { m_model.print(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model.print(); });
    setOwnEntry(FrameAction::EditClear, [this] { m_model.clear(); });
    m_frame = new QGroupBox(QStringLiteral("gestione delle fasi lavorative"), canvas());
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setGeometry(4, 0, 632, 368);
    buildRows();
    buildTotals();
    connect(&m_model, &PhaseSheetModel::changed, this, &PhaseSheetWindow::refresh);
    refresh();
}

void PhaseSheetWindow::buildRows()
{
    QWidget *frame = m_frame;
    m_rows = new RowGrid(
        frame, columns(),
        {rowTop, rowStep, rowHeight, PhaseSheetModel::visibleRows, "VScroll1",
         QRect(608, rowTop, 16, (PhaseSheetModel::visibleRows - 1) * rowStep + rowHeight),
         PhaseSheetModel::maxScroll});
    m_rows->scrollBar()->setPageStep(1);
    const QString headerStyle = CanvasControls::captionStyle(CanvasControls::paleYellow());
    for (int c = 0; c < int(headings.size()); ++c) {
        QRect place = m_rows->columnRect(c, 16, 16);
        if (c == Check1 || c == Check2)
            place.adjust(-12, 0, 12, 0);
        label(frame, QStringLiteral("lblfasi_%1").arg(c + 1), QString::fromUtf8(headings[c].text),
              place, headerStyle, QString::fromUtf8(headings[c].tooltip));
    }
    // The preset phases as the studio holds them when the sheet is loaded.
    const QStringList presets = workspace().studio().fasi;
    for (int row = 1; row <= m_rows->rowCount(); ++row) {
        auto *phase = m_rows->cellAs<QComboBox>(row, F1);
        const QSignalBlocker blocker(phase);
        phase->addItems(presets);
        phase->setEditText(QString());
    }
    connect(m_rows, &RowGrid::edited, this, [this](int row, int column, const QString &text) {
        const int entry = m_model.shownEntry(row);
        if (column == F1)
            m_model.setPhase(entry, text);
        else if (column == Notlav)
            m_model.setNotes(entry, text);
        else if (column == Hlav)
            m_model.setHours(entry, text);
    });
    connect(m_rows, &RowGrid::clicked, this, [this](int row, int column) {
        const bool ticked = m_rows->cellAs<QAbstractButton>(row, column)->isChecked();
        if (column == Check1)
            m_model.setStarted(m_model.shownEntry(row), ticked);
        else if (column == Check2)
            m_model.setFinished(m_model.shownEntry(row), ticked);
    });
    connect(m_rows, &RowGrid::scrolled, this,
            [this](int position) { m_model.setScrollPosition(position); });
}

void PhaseSheetWindow::buildTotals()
{
    QWidget *frame = m_frame;
    const int top = rowTop + PhaseSheetModel::visibleRows * rowStep + 6;
    const QString headerStyle = CanvasControls::captionStyle(CanvasControls::paleYellow());
    label(frame, QStringLiteral("lblnote"), QStringLiteral("note generali"), QRect(8, top, 340, 16),
          headerStyle, QStringLiteral("vengono indicate delle note generali in automatico"));
    m_att = label(frame, QStringLiteral("att"), QString(), QRect(8, top + 18, 340, 82),
                  CanvasControls::silver() + QStringLiteral(" padding: 3px;"));
    m_att->setWordWrap(true);
    m_att->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    const Heading results[5] = {
        {"totale ore", "totale delle ore di lavoro per lo svolgimento dell'incarico"},
        {"costo orario", "il costo morario programmato in euro"},
        {"totale costi", "totale della stima del costo del lavoro"},
        {"onorario", "onorario richiesto"},
        {"resto", "differenza tra totale costi e onorario richiesto"},
    };
    const char *names[5] = {"htot", "costh", "costtot", "onor", "rest"};
    const QString cyan = CanvasControls::cyan() + QStringLiteral(" padding-right: 3px;");
    int shown = 0;
    for (int r = 0; r < 5; ++r) {
        const int y = top + r * 20;
        label(frame, QStringLiteral("lbltotali_%1").arg(r + 1), QString::fromUtf8(results[r].text),
              QRect(400, y, 110, 18), headerStyle, QString::fromUtf8(results[r].tooltip));
        const QRect place(514, y, 110, 18);
        if (r == 1) {
            m_costh = CanvasControls::field(frame, QStringLiteral("costh"), place);
            m_costh->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            connect(m_costh, &QLineEdit::textEdited, this,
                    [this](const QString &text) { m_model.setHourlyCost(text); });
            continue;
        }
        QLabel *result = label(frame, QString::fromLatin1(names[r]), QString(), place, cyan);
        result->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_results[shown++] = result;
    }
}

void PhaseSheetWindow::open()
{
    m_model.fill();
    WorkingWindow::open();
}

void PhaseSheetWindow::refresh()
{
    m_frame->setTitle(m_model.caption().isEmpty() ? QStringLiteral("gestione delle fasi lavorative")
                                                  : m_model.caption());
    RowGrid &rows = *m_rows;
    for (int row = 1; row <= rows.rowCount(); ++row) {
        const int number = m_model.shownEntry(row);
        const PhaseEntry &entry = m_model.entry(number);
        rows.showText(row, Numf, QString::number(number));
        rows.showChecked(row, Check1, entry.hasStarted());
        rows.showText(row, F1, entry.phase);
        rows.showText(row, Notlav, entry.notes);
        rows.showText(row, Hlav, entry.hours);
        rows.showReadable(row, Hlav, PhaseSheetModel::isReadable(entry.hours));
        rows.showChecked(row, Check2, entry.isFinished());
    }
    rows.showScroll(m_model.scrollPosition());
    const PhaseTotals &totals = m_model.totals();
    const QString shown[4] = {totals.htot, totals.costtot, totals.onor, totals.rest};
    for (int r = 0; r < 4; ++r)
        m_results[r]->setText(shown[r]);
    CanvasControls::showText(m_costh, m_model.hourlyCost());
    CanvasControls::markReadable(m_costh, PhaseSheetModel::isReadable(m_model.hourlyCost()));
    m_att->setText(totals.att);
    showStepHint(m_model.stepHint());
}

QStringList PhaseSheetWindow::inlineHelp() const
{
    return {
        QStringLiteral("- Immettere i dati utilizzando le voci indicate nella lista o "
                       "digitandoli con la tastiera;"),
        QStringLiteral("- spuntare le caselle per le fasi iniziate e/o finite;"),
        QStringLiteral("- indicare il numero di ore impiegate;"),
        QStringLiteral("- archiviare i dati inseriti."),
    };
}
