#include "archive/ui/ArchiveWindow.h"

#include "shell/YearRange.h"
#include "shell/ui/BusyCursor.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/RowGrid.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using CanvasControls::label;
using Kind = GridColumn::Kind;

constexpr int headerTop = 18;
constexpr int rowTop = 42;
constexpr int rowStep = 18;
constexpr int rowHeight = 16;

struct Column
{
    const char *cells;
    int width;
    ArchiveEntry::Text text;
};

// The cells of a row, from the position column on.
const std::array<Column, 13> columns = {{
    {"nf", 32, ArchiveEntry::Name}, // the position
    {"cl", 84, ArchiveEntry::Name},
    {"cf", 12, ArchiveEntry::Type},
    {"la", 70, ArchiveEntry::Job},
    {"di", 50, ArchiveEntry::Assigned},
    {"mo", 46, ArchiveEntry::Mode},
    {"dc", 50, ArchiveEntry::Delivered},
    {"onor", 52, ArchiveEntry::Fee},
    {"car", 28, ArchiveEntry::Folder},
    {"scaf", 28, ArchiveEntry::Shelf},
    {"rip", 22, ArchiveEntry::Tier},
    {"res", 46, ArchiveEntry::Responsible},
    {"col", 46, ArchiveEntry::Collaborator},
}};

struct Header
{
    const char *caption;
    const char *tooltip;
    int column; // the cells below it
};

const std::array<Header, 11> headers = {{
    {"cliente o fornitore", "cliccare per ordinare alfabeticamente per nome", 1},
    {"lavoro", "cliccare per ordinare alfabeticamente per lavoro", 3},
    {"incarico", "cliccare per ordinare per data d'incarico", 4},
    {"modalità", "cliccare per ordinare alfabeticamente per modalità d'incarico", 5},
    {"consegna", "cliccare per ordinare per data di consegna del lavoro", 6},
    {"onorario", "cliccare per ordinare in base all'importo dell'onorario", 7},
    {"cart", "cliccare per ordinare in base al numero della cartella", 8},
    {"scaff", "cliccare per ordinare in base al numero dello scaffale", 9},
    {"rip.", "cliccare per ordinare in base al numero del ripiano", 10},
    {"resp.", "cliccare per ordinare alfabeticamente per responsabile del lavoro", 11},
    {"coll.", "cliccare per ordinare alfabeticamente per collaboratore del lavoro", 12},
}};

QList<GridColumn> gridColumns()
{
    QList<GridColumn> grid;
    int left = 6;
    for (const Column &c : columns) {
        const bool number = &c == &columns.front();
        grid.append({QString::fromUtf8(c.cells), left, c.width, Kind::Label, QString(), QString(),
                     number ? CanvasControls::numberStyle()
                            : CanvasControls::captionStyle(CanvasControls::lightCyan())});
        left += c.width + 2;
    }
    return grid;
}

QString headerStyle(bool chosen)
{
    return QStringLiteral("QPushButton { background-color: %1; padding: 0px; }")
        .arg(chosen ? QStringLiteral("#00ffff") : QStringLiteral("#ffff00"));
}

} // namespace

ArchiveWindow::ArchiveWindow(WindowManager &manager, RegistryModel &registry)
    : WorkingWindow(manager, WindowId::Archive),
      m_model(std::make_unique<ArchiveModel>(workspace(), registry))
{
    setOwnEntry(FrameAction::FilePrint, [this] { m_model->print(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model->print(); });
    setOwnEntry(FrameAction::EditClear, [this] { m_model->clear(); });
    build();
    connect(m_model.get(), &ArchiveModel::changed, this, &ArchiveWindow::refresh);
    BusyCursor::follow(m_model.get(), &ArchiveModel::busyChanged);
    refresh();
}

ArchiveWindow::~ArchiveWindow() = default;

void ArchiveWindow::build()
{
    m_frame = new QGroupBox(canvas());
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setToolTip(QStringLiteral("dati prelevati dall'archivio"));
    m_frame->setGeometry(4, 0, 632, 364);
    QWidget *frame = m_frame;

    m_year = CanvasControls::scrollBar(frame, QStringLiteral("scrolla1"), QRect(176, 1, 56, 13), 1,
                                       false);
    m_year->setRange(YearRange::first, YearRange::last());
    m_year->setToolTip(QStringLiteral("cliccare per cambiare l'anno"));
    connect(m_year, &QScrollBar::valueChanged, this, [this](int year) { m_model->setYear(year); });

    m_rows = new RowGrid(
        frame, gridColumns(),
        {rowTop, rowStep, rowHeight, ArchiveModel::visibleRows, QStringLiteral("VScroll1"),
         QRect(612, rowTop, 14, (ArchiveModel::visibleRows - 1) * rowStep + rowHeight),
         ArchiveModel::maxScroll()});
    connect(m_rows, &RowGrid::scrolled, this,
            [this](int position) { m_model->setScrollPosition(position); });

    QFont small = canvas()->font();
    small.setPointSizeF(7);
    QLabel *number = label(frame, QStringLiteral("numero"), QStringLiteral("numero"),
                           m_rows->columnRect(0, headerTop, 20),
                           CanvasControls::captionStyle(CanvasControls::paleYellow()),
                           QStringLiteral("il numero d'ordine delle schede archiviate"));
    number->setFont(small);
    CanvasControls::fitWords(number);
    for (int i = 0; i < int(headers.size()); ++i) {
        const Header &h = headers[i];
        QRect place = m_rows->columnRect(h.column, headerTop, 20);
        if (h.column == 1)
            place = place.united(m_rows->columnRect(2, headerTop, 20));
        QPushButton *button = CanvasControls::button(
            frame, CanvasControls::indexed(QStringLiteral("ordine"), i + 1),
            QString::fromUtf8(h.caption), place, QString::fromUtf8(h.tooltip));
        button->setStyleSheet(headerStyle(false));
        button->setFont(small);
        connect(button, &QPushButton::clicked, this, [this, i] { m_model->sortBy(i + 1); });
        m_headers.append(button);
    }

    const QString captionStyle = CanvasControls::captionStyle(CanvasControls::paleYellow());
    const int summaryTop = rowTop + ArchiveModel::visibleRows * rowStep + 10;
    label(frame, QStringLiteral("ris_0"), QStringLiteral("note generali"),
          QRect(6, summaryTop, 200, 18), captionStyle);
    const QStringList captions = ArchiveModel::summaryCaptions();
    const QStringList tooltips = ArchiveModel::summaryTooltips();
    for (int i = 0; i < ArchiveModel::summaryCount; ++i) {
        const int top = summaryTop + 22 * (i + 1);
        label(frame, CanvasControls::indexed(QStringLiteral("ris"), i + 1), captions.at(i),
              QRect(6, top, 150, 18), captionStyle, tooltips.at(i));
        QLabel *value =
            label(frame, CanvasControls::indexed(QStringLiteral("r"), i + 1), QString(),
                  QRect(158, top, 100, 18),
                  CanvasControls::captionStyle(CanvasControls::lightCyan()), tooltips.at(i));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_summary.append(value);
    }
    m_comment = label(frame, QStringLiteral("commento"), QString(), QRect(280, summaryTop, 340, 18),
                      CanvasControls::captionStyle(CanvasControls::lightCyan()));
}

void ArchiveWindow::open()
{
    m_model->open();
    WorkingWindow::open();
}

QStringList ArchiveWindow::inlineHelp() const
{
    return ArchiveModel::inlineHelp();
}

void ArchiveWindow::refresh()
{
    m_frame->setTitle(m_model->caption());
    {
        const QSignalBlocker blocker(m_year);
        m_year->setValue(m_model->year());
    }
    const QList<ArchiveEntry> &cards = m_model->cards();
    for (int row = 1; row <= m_rows->rowCount(); ++row) {
        const int q = m_model->shownEntry(row);
        m_rows->showText(row, 0, QString::number(q));
        for (int c = 1; c < int(columns.size()); ++c) {
            // The whole text in the tooltip, where the cell is too narrow.
            const QString text = q <= cards.size() ? cards.at(q - 1)[columns[c].text] : QString();
            m_rows->showText(row, c, text);
            m_rows->cell(row, c)->setToolTip(text);
        }
    }
    m_rows->showScroll(m_model->scrollPosition());
    for (int i = 0; i < m_headers.size(); ++i)
        m_headers[i]->setStyleSheet(headerStyle(m_model->sortKey() == i + 1));
    const QStringList summary = m_model->summary();
    for (int i = 0; i < m_summary.size(); ++i)
        m_summary[i]->setText(summary.value(i));
    m_comment->setText(m_model->comment());
    showStepHint(m_model->stepHint());
}
