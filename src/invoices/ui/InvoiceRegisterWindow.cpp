#include "invoices/ui/InvoiceRegisterWindow.h"

#include "shell/Workspace.h"
#include "shell/YearRange.h"
#include "shell/ui/BusyCursor.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/RowGrid.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

namespace {

using CanvasControls::label;
using Kind = GridColumn::Kind;

constexpr int headerTop = 14;
constexpr int headerHeight = 24; // two lines
constexpr int rowTop = headerTop + headerHeight + 2;
constexpr int rowStep = 20;
constexpr int rowHeight = 18;
constexpr int totalsTop = rowTop + InvoiceRegisterModel::visibleRows * rowStep + 2;

struct Column
{
    const char *header;
    const char *cells;
    const char *tooltip;
    int width;
    bool amount;
};

const std::array<Column, 11> issuedColumns = {{
    {"numero", "nf", "il numero della fattura nell'anno considerato", 32, false},
    {"cliente", "cl", "il nome del cliente", 68, false},
    {"data", "dataf", "la data della fattura emessa", 52, false},
    {"n.fattura", "nufat", "il numero della fattura registrata", 52, false},
    {"totale fattura", "tf", "il totale della fattura emessa", 60, true},
    {"imponibile", "impon", "l'imponibile di cui alla fattura", 58, true},
    {"spese", "spe", "gli importi non soggetti ad iva", 54, true},
    {"cassa n.", "cass", "il contributo alla cassa nazionale di previdenza ed assistenza", 54,
     true},
    {"iva", "iv", "l'iva sulla parte imponibile", 56, true},
    {"ritenuta", "rit", "la ritenuta d'acconto, se dovuta", 56, true},
    {"+/-", "arr", "l'arrotondamento rispetto al totale della fattura", 26, true},
}};

const std::array<Column, 10> paidColumns = {{
    {"numero", "ns", "il numero d'ordine della fattura pagata", 32, false},
    {"fornitore", "fo", "il nome del fornitore", 74, false},
    {"data", "datas", "la data della fattura pagata", 52, false},
    {"tipologia di spesa", "tispe", "il tipo di spesa pagata", 84, false},
    {"totale fattura", "ts", "il totale della fattura pagata", 60, true},
    {"imponibile", "imps", "l'imponibile di cui alla fattura", 58, true},
    {"non imp.", "spes", "le spese non soggette ad iva", 54, true},
    {"iva", "ivs", "l'iva sull'imponibile", 56, true},
    {"ritenuta", "rits", "la ritenuta d'acconto, se dovuta", 56, true},
    {"+/-", "arrs", "l'arrotondamento rispetto al totale, in automatico", 26, true},
}};

template <std::size_t N> QList<GridColumn> gridColumns(const std::array<Column, N> &columns)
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

QString cell(const QList<IssuedInvoice> &list, int q, int column)
{
    if (q > list.size())
        return {};
    const IssuedInvoice &e = list.at(q - 1);
    const QString texts[] = {e.customer, e.date, e.number, e.total,      e.taxable,
                             e.expenses, e.fund, e.vat,    e.withholding};
    return column <= 9 ? texts[column - 1] : QString::number(e.rounding);
}

QString cell(const QList<PaidInvoice> &list, int q, int column)
{
    if (q > list.size())
        return {};
    const PaidInvoice &e = list.at(q - 1);
    const QString texts[] = {e.supplier, e.date,       e.type, e.total,
                             e.taxable,  e.nonTaxable, e.vat,  e.withholding};
    if (column <= 8)
        return texts[column - 1];
    return e.rounding ? QString::number(*e.rounding) : QString();
}

} // namespace

InvoiceRegisterWindow::InvoiceRegisterWindow(WindowManager &manager, RegistryModel &registry)
    : WorkingWindow(manager, WindowId::Invoices),
      m_model(std::make_unique<InvoiceRegisterModel>(workspace(), registry))
{
    setOwnEntry(FrameAction::FilePrint, [this] { m_model->print(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_model->print(); });
    buildTable(Table::Issued);
    buildTable(Table::Paid);
    connect(m_model.get(), &InvoiceRegisterModel::changed, this, &InvoiceRegisterWindow::refresh);
    BusyCursor::follow(m_model.get(), &InvoiceRegisterModel::busyChanged);
    refresh();
}

InvoiceRegisterWindow::~InvoiceRegisterWindow() = default;

void InvoiceRegisterWindow::buildTable(Table table)
{
    const bool issued = table == Table::Issued;
    TableView &v = view(table);
    v.frame = new QGroupBox(canvas());
    v.frame->setObjectName(issued ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    v.frame->setToolTip(issued ? QStringLiteral("dati sulle fatture emesse e registrate")
                               : QStringLiteral("dati sulle fatture pagate e registrate"));
    v.frame->setGeometry(issued ? QRect(4, 0, 632, 192) : QRect(4, 194, 632, 170));
    QWidget *frame = v.frame;

    v.year = CanvasControls::scrollBar(
        frame, issued ? QStringLiteral("scrolla1") : QStringLiteral("scrolla2"),
        QRect(176, 1, 56, 13), 1, false);
    v.year->setRange(YearRange::first, YearRange::last());
    v.year->setToolTip(QStringLiteral("cliccare per cambiare l'anno"));
    connect(v.year, &QScrollBar::valueChanged, this,
            [this, table](int year) { m_model->setYear(table, year); });

    const QList<GridColumn> columns =
        issued ? gridColumns(issuedColumns) : gridColumns(paidColumns);
    const int count = int(columns.size());
    v.rows = new RowGrid(
        frame, columns,
        {rowTop, rowStep, rowHeight, InvoiceRegisterModel::visibleRows,
         issued ? QStringLiteral("VScroll1") : QStringLiteral("VScroll2"),
         QRect(608, rowTop, 14, (InvoiceRegisterModel::visibleRows - 1) * rowStep + rowHeight),
         InvoiceRegisterModel::maxScroll(table)});
    connect(v.rows, &RowGrid::scrolled, this,
            [this, table](int position) { m_model->setScrollPosition(table, position); });
    const QString headerStyle = CanvasControls::captionStyle(CanvasControls::paleYellow());
    QFont small = canvas()->font();
    small.setPointSizeF(7);
    int firstAmount = 0;
    for (int c = 0; c < count; ++c) {
        const Column &column = issued ? issuedColumns[c] : paidColumns[c];
        QLabel *header =
            label(frame, QStringLiteral("lbl") + QString::fromUtf8(column.cells),
                  QString::fromUtf8(column.header), v.rows->columnRect(c, headerTop, headerHeight),
                  headerStyle, QString::fromUtf8(column.tooltip));
        header->setWordWrap(true);
        header->setFont(small);
        CanvasControls::fitWords(header);
        if (column.amount) {
            firstAmount = firstAmount ? firstAmount : c;
            for (int row = 1; row <= v.rows->rowCount(); ++row)
                v.rows->cellAs<QLabel>(row, c)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
    }

    const QString totalsTip = issued
                                  ? QStringLiteral("il totale degli importi percepiti e registrati")
                                  : QStringLiteral("il totale degli importi spesi e registrati");
    label(frame, issued ? QStringLiteral("lbltotali1") : QStringLiteral("lbltotali2"),
          QStringLiteral("totali euro"),
          v.rows->columnRect(firstAmount - 2, totalsTop, rowHeight)
              .united(v.rows->columnRect(firstAmount - 1, totalsTop, rowHeight)),
          headerStyle, totalsTip)
        ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int c = firstAmount; c < count; ++c) {
        QLineEdit *box = CanvasControls::shownFigure(
            frame, CanvasControls::indexed(issued ? "t" : "s", c - firstAmount + 1),
            v.rows->columnRect(c, totalsTop, rowHeight), totalsTip);
        box->setFont(small); // a year's totals run to many digits
        v.totals.append(box);
    }
    if (!issued)
        return;

    const int balanceTop = totalsTop + 22;
    m_comment = label(frame, QStringLiteral("commento"), m_model->comment(),
                      v.rows->columnRect(1, balanceTop, rowHeight)
                          .united(v.rows->columnRect(5, balanceTop, rowHeight)),
                      CanvasControls::captionStyle(CanvasControls::lightCyan()));
    m_balanceCaption = label(frame, QStringLiteral("lbIVA"), m_model->balanceCaption(),
                             v.rows->columnRect(6, balanceTop, rowHeight)
                                 .united(v.rows->columnRect(8, balanceTop, rowHeight)),
                             headerStyle, QStringLiteral("l'iva a debito o a credito calcolata"));
    m_balance =
        CanvasControls::shownFigure(frame, QStringLiteral("sald"),
                                    v.rows->columnRect(9, balanceTop, rowHeight)
                                        .united(v.rows->columnRect(10, balanceTop, rowHeight)),
                                    QStringLiteral("l'iva a debito o a credito calcolata"));
}

void InvoiceRegisterWindow::open()
{
    m_model->open();
    WorkingWindow::open();
}

QStringList InvoiceRegisterWindow::inlineHelp() const
{
    return InvoiceRegisterModel::inlineHelp();
}

void InvoiceRegisterWindow::refresh()
{
    refreshIssued();
    refreshPaid();
    m_comment->setText(m_model->comment());
    m_balanceCaption->setText(m_model->balanceCaption());
    CanvasControls::showText(m_balance, m_model->balance());
    showStepHint(m_model->stepHint());
}

void InvoiceRegisterWindow::refreshIssued()
{
    TableView &v = view(Table::Issued);
    v.frame->setTitle(m_model->caption(Table::Issued));
    {
        const QSignalBlocker blocker(v.year);
        v.year->setValue(m_model->year(Table::Issued));
    }
    for (int row = 1; row <= v.rows->rowCount(); ++row) {
        const int q = m_model->shownEntry(Table::Issued, row);
        v.rows->showText(row, 0, QString::number(q));
        for (int c = 1; c <= 10; ++c)
            v.rows->showText(row, c, cell(m_model->issued(), q, c));
        // The whole name, where the cell is too narrow.
        v.rows->cell(row, 1)->setToolTip(cell(m_model->issued(), q, 1));
    }
    v.rows->showScroll(m_model->scrollPosition(Table::Issued));
    const QStringList totals = m_model->totals(Table::Issued);
    for (int i = 0; i < v.totals.size(); ++i)
        CanvasControls::showText(v.totals[i], totals.value(i));
}

void InvoiceRegisterWindow::refreshPaid()
{
    TableView &v = view(Table::Paid);
    v.frame->setTitle(m_model->caption(Table::Paid));
    {
        const QSignalBlocker blocker(v.year);
        v.year->setValue(m_model->year(Table::Paid));
    }
    const QList<PaidInvoice> &paid = m_model->paid();
    for (int row = 1; row <= v.rows->rowCount(); ++row) {
        const int q = m_model->shownEntry(Table::Paid, row);
        v.rows->showText(row, 0, QString::number(q));
        for (int c = 1; c <= 9; ++c)
            v.rows->showText(row, c, cell(paid, q, c));
        v.rows->cell(row, 1)->setToolTip(cell(paid, q, 1));
        v.rows->cell(row, 3)->setToolTip(cell(paid, q, 3));
        v.rows->cell(row, 2)->setToolTip(q <= paid.size() ? paid.at(q - 1).number : QString());
    }
    v.rows->showScroll(m_model->scrollPosition(Table::Paid));
    const QStringList totals = m_model->totals(Table::Paid);
    for (int i = 0; i < v.totals.size(); ++i)
        CanvasControls::showText(v.totals[i], totals.value(i));
}
