#include "accounts/ui/LedgerWindow.h"

#include "accounts/ExpenseTypes.h"
#include "accounts/LedgerAmount.h"
#include "accounts/LedgerDocuments.h"
#include "accounts/LedgerModel.h"
#include "letters/LetterBookModel.h"
#include "shell/Money.h"
#include "shell/RegistryGate.h"
#include "shell/Workspace.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/RowGrid.h"
#include "shell/ui/WindowManager.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

using CanvasControls::button;
using CanvasControls::label;
using CanvasControls::scrollBar;
using CanvasControls::showText;
using Kind = GridColumn::Kind;
using Table = LedgerModel::Table;

constexpr int rowTop = 28;
constexpr int rowStep = 20;
constexpr int rowHeight = 18;
constexpr int totalsTop = rowTop + LedgerModel::visibleRows * rowStep + 2;

const QString headerStyle = CanvasControls::captionStyle(CanvasControls::paleYellow());

// The grid columns of the income rows: the number, the fields in the
// model's order, then the buttons and the rounding difference.
constexpr int incomeField(LedgerModel::IncomeField field)
{
    return 1 + field;
}
enum IncomeExtra
{
    InvoiceButton = 9,
    DeleteNumber,
    IncomeDifference,
    ComputeButton
};
// The grid columns of the outgoing rows: the number, the fields in the
// model's order, the rounding difference.
constexpr int outgoingField(LedgerModel::OutgoingField field)
{
    return 1 + field;
}
constexpr int outgoingDifference = 9;

bool isIncomeAmount(int field)
{
    return field != LedgerModel::Datacc && field != LedgerModel::Nf;
}

bool isOutgoingAmount(int field)
{
    return field != LedgerModel::Datsp && field != LedgerModel::Nfspe &&
           field != LedgerModel::Tiposp;
}

struct Caption
{
    const char *name;
    const char *text;
    const char *tooltip;
};

const std::array<Caption, 8> incomeCaptions = {{
    {"acc", "importo", "l'importo totale da fatturare"},
    {"datacc", "data", "la data del pagamento in formato gg/mm/aa"},
    {"nf", "numero fattura", "il numero della fattura, se emessa, o cliccare per farla"},
    {"impon", "imponibile", "l'imponibile di cui alla fattura"},
    {"spe", "spese", "le spese non soggette ad iva"},
    {"cass", "cassa naz.", "l'importo da versare alla cassa di previdenza ed assistenza"},
    {"iv", "iva", "l'iva sull'imponibile e la cassa nazionale"},
    {"rit", "ritenuta", "la ritenuta d'acconto, se dovuta"},
}};

const std::array<Caption, 8> outgoingCaptions = {{
    {"sp", "importo", "l'importo totale dell'ucsita"},
    {"datsp", "data", "la data dell'uscita in formato gg/mm/aa"},
    {"nfspe", "n.fattura", "il numero della fattura dell'acquisto"},
    {"tiposp", "tipologia", "la tipologia dell'uscita"},
    {"impsp", "imponibile", "l'imponibile di cui alla fattura della spesa"},
    {"spesp", "non impon.", "le somme non imponibili o spese senza iva"},
    {"ivsp", "iva", "l'iva sull'imponibile dell'uscita"},
    {"ritsp", "ritenuta", "l'eventuale ritenuta d'acconto sulla fattura dell'uscita"},
}};

const QString incomeDifferenceTip =
    QStringLiteral("l'arrotondamento in centesimi rispetto al totale, in automatico");
const QString outgoingDifferenceTip =
    QStringLiteral("l'arrotondamento rispetto al totale, in automatico");

QList<GridColumn> incomeColumns()
{
    const std::array<std::pair<int, int>, 8> places = {
        {{30, 58}, {90, 50}, {142, 46}, {248, 60}, {310, 50}, {362, 58}, {422, 56}, {480, 56}}};
    QList<GridColumn> columns = {
        {"numacc", 6, 22, Kind::Label, {}, {}, CanvasControls::numberStyle()}};
    for (int f = 0; f < 8; ++f)
        columns.append({incomeCaptions[f].name, places[f].first, places[f].second,
                        isIncomeAmount(f) ? Kind::Amount : Kind::Field,
                        QString::fromUtf8(incomeCaptions[f].tooltip)});
    columns.append({"fafatt", 190, 38, Kind::Button, {}, QStringLiteral("fattura")});
    columns.append({"delfat", 230, 16, Kind::Trash, {}});
    columns.append({"arr", 538, 44, Kind::ShownAmount, incomeDifferenceTip});
    columns.append({"registr", 584, 20, Kind::Button, {}, QStringLiteral("C")});
    return columns;
}

QList<GridColumn> outgoingColumns()
{
    const std::array<std::pair<int, int>, 8> places = {
        {{30, 62}, {94, 50}, {146, 56}, {204, 116}, {322, 60}, {384, 60}, {446, 54}, {502, 54}}};
    QList<GridColumn> columns = {
        {"numsp", 6, 22, Kind::Label, {}, {}, CanvasControls::numberStyle()}};
    for (int f = 0; f < 8; ++f)
        columns.append({outgoingCaptions[f].name, places[f].first, places[f].second,
                        f == LedgerModel::Tiposp ? Kind::Combo
                        : isOutgoingAmount(f)    ? Kind::Amount
                                                 : Kind::Field,
                        QString::fromUtf8(outgoingCaptions[f].tooltip)});
    columns.append({"arrsp", 558, 44, Kind::ShownAmount, outgoingDifferenceTip});
    return columns;
}

GridLayout tableLayout(const char *scrollName)
{
    return {rowTop,
            rowStep,
            rowHeight,
            LedgerModel::visibleRows,
            scrollName,
            QRect(608, rowTop, 14, (LedgerModel::visibleRows - 1) * rowStep + rowHeight),
            LedgerModel::maxScroll};
}

QString difference(const std::optional<qint64> &cents)
{
    return cents ? QString::number(*cents) : QString();
}

} // namespace

LedgerWindow::LedgerWindow(WindowManager &manager, LedgerModel &model, LetterBookModel &letters)
    : WorkingWindow(manager, WindowId::Ledger), m_model(model), m_letters(letters),
      m_documents(std::make_unique<LedgerDocuments>(workspace(), model))
{
    buildIncome();
    buildOutgoings();
    setOwnEntry(FrameAction::EditCheck, [this] { m_model.check(); });
    setOwnEntry(FrameAction::EditClear, [this] { m_model.clear(); });
    setOwnEntry(FrameAction::FilePrint, [this] { m_documents->print(); });
    setOwnEntry(FrameAction::ToolbarPrint, [this] { m_documents->print(); });
    connect(&m_model, &LedgerModel::changed, this, &LedgerWindow::refresh);
    connect(&m_model, &LedgerModel::busyChanged, this, &LedgerWindow::showBusy);
    refresh();
}

LedgerWindow::~LedgerWindow() = default;

void LedgerWindow::buildIncome()
{
    m_incomeFrame = new QGroupBox(QStringLiteral("entrate"), canvas());
    m_incomeFrame->setObjectName(QStringLiteral("Frame1"));
    m_incomeFrame->setToolTip(QStringLiteral("dati sulle entrate"));
    m_incomeFrame->setGeometry(4, 0, 632, 204);
    QWidget *frame = m_incomeFrame;

    m_income = new RowGrid(frame, incomeColumns(), tableLayout("VScroll1"));
    const RowGrid &grid = *m_income;
    for (int f = 0; f < 8; ++f) {
        QRect header = grid.columnRect(incomeField(LedgerModel::IncomeField(f)), 14, 14);
        if (f == LedgerModel::Nf)
            header.setRight(grid.columnRect(DeleteNumber, 14, 14).right());
        label(frame, QStringLiteral("lblentrate_%1").arg(f + 1),
              QString::fromUtf8(incomeCaptions[f].text), header, headerStyle,
              QString::fromUtf8(incomeCaptions[f].tooltip));
    }
    label(frame, QStringLiteral("lblentrate_9"), QStringLiteral("+/-"),
          grid.columnRect(IncomeDifference, 14, 14), headerStyle, incomeDifferenceTip);
    connect(m_income, &RowGrid::edited, this, [this](int row, int column, const QString &text) {
        m_model.setIncomeValue(m_model.shownRow(Table::Income, row),
                               LedgerModel::IncomeField(column - 1), text);
    });
    connect(m_income, &RowGrid::clicked, this, [this](int row, int column) {
        const int j = m_model.shownRow(Table::Income, row);
        if (column == InvoiceButton)
            m_model.issueInvoice(j);
        else if (column == DeleteNumber)
            m_model.deleteInvoiceNumber(j);
        else if (column == ComputeButton)
            m_model.computeInvoice(j);
    });
    connect(m_income, &RowGrid::scrolled, this,
            [this](int position) { m_model.setScrollPosition(Table::Income, position); });

    const QString totalsTip = QStringLiteral("il totale degli importi percepiti e registrati");
    label(frame, QStringLiteral("lbltotalientrate"), QStringLiteral("totali"),
          grid.columnRect(incomeField(LedgerModel::Datacc), totalsTop, rowHeight), headerStyle,
          totalsTip);
    const std::array<int, 7> totalColumns = {incomeField(LedgerModel::Acc),
                                             incomeField(LedgerModel::Impon),
                                             incomeField(LedgerModel::Spe),
                                             incomeField(LedgerModel::Cass),
                                             incomeField(LedgerModel::Iv),
                                             incomeField(LedgerModel::Rit),
                                             IncomeDifference};
    for (int t = 0; t < 7; ++t)
        m_incomeTotals[t] = CanvasControls::shownFigure(
            frame, QStringLiteral("e_%1").arg(t + 1),
            grid.columnRect(totalColumns[t], totalsTop, rowHeight), totalsTip);

    const int feeTop = totalsTop + 24;
    const QString feeTip = QStringLiteral("l'onorario indicato nella scheda del lavoro");
    label(frame, QStringLiteral("lblonorario"), QStringLiteral("onorario"),
          QRect(6, feeTop, 50, 18), headerStyle, feeTip);
    m_onorario = CanvasControls::shownFigure(frame, QStringLiteral("onorario"),
                                             QRect(58, feeTop, 62, 18), feeTip);
    const QString restTip = QStringLiteral("il resto da pagare da parte del cliente");
    label(frame, QStringLiteral("lblresto"), QStringLiteral("resto"), QRect(126, feeTop, 32, 18),
          headerStyle, restTip);
    m_resto = CanvasControls::shownFigure(frame, QStringLiteral("resto"),
                                          QRect(160, feeTop, 62, 18), restTip);

    label(frame, QStringLiteral("lblnote"), QStringLiteral("note"), QRect(238, feeTop, 28, 18),
          headerStyle);
    m_noteNumber = label(frame, QStringLiteral("numnot"), QString(), QRect(268, feeTop, 26, 18),
                         CanvasControls::numberStyle(),
                         QStringLiteral("il numero del pagamento a cui riferire la nota"));
    m_note = CanvasControls::field(frame, QStringLiteral("notes"), QRect(296, feeTop, 306, 18),
                                   QStringLiteral("le eventuali note riferite ad ogni pagamento "
                                                  "ricevuto"));
    connect(m_note, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_model.setNote(text); });
    m_noteScroll = scrollBar(frame, QStringLiteral("VScroll3"), QRect(608, feeTop, 14, 42),
                             LedgerModel::rowCount);
    connect(m_noteScroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.setNotePosition(value); });

    const int buttonTop = feeTop + 24;
    const QString reminders[2][2] = {
        {QStringLiteral("sollecito (lett.)"),
         QStringLiteral("cliccare per scrivere un sollecito di pagamento sulla corrispondenza")},
        {QStringLiteral("sollecito (W)"),
         QStringLiteral("cliccare per scrivere un sollecito di pagamento su Word")}};
    for (int r = 0; r < 2; ++r) {
        QPushButton *reminder =
            button(frame, QStringLiteral("sollec_%1").arg(r + 1), reminders[r][0],
                   QRect(6 + r * 104, buttonTop, 100, 22), reminders[r][1]);
        if (r == 0)
            connect(reminder, &QPushButton::clicked, this, &LedgerWindow::remindByLetter);
        else
            connect(reminder, &QPushButton::clicked, this, [this] { m_documents->remindInWord(); });
    }
    m_saveIncome =
        button(frame, QStringLiteral("salvaentrate"), QStringLiteral("salva dati delle entrate"),
               QRect(472, buttonTop, 130, 22),
               QStringLiteral("cliccare per salvare i dati delle entrate"));
    connect(m_saveIncome, &QPushButton::clicked, this, [this] { m_model.saveIncome(); });
    // Acts on the payment whose note is shown.
    m_electronic = button(frame, QStringLiteral("fattel"), QStringLiteral("fattura elettronica"),
                          QRect(318, buttonTop, 130, 22), QString());
    connect(m_electronic, &QPushButton::clicked, this,
            [this] { m_model.writeElectronicInvoice(m_model.notePosition()); });
}

void LedgerWindow::buildOutgoings()
{
    m_outgoingsFrame = new QGroupBox(QStringLiteral("uscite"), canvas());
    m_outgoingsFrame->setObjectName(QStringLiteral("Frame2"));
    m_outgoingsFrame->setToolTip(QStringLiteral("dati sulle uscite"));
    m_outgoingsFrame->setGeometry(4, 206, 632, 158);
    QWidget *frame = m_outgoingsFrame;

    m_outgoings = new RowGrid(frame, outgoingColumns(), tableLayout("VScroll2"));
    const RowGrid &grid = *m_outgoings;
    for (int f = 0; f < 8; ++f)
        label(frame, QStringLiteral("lbluscite_%1").arg(f + 1),
              QString::fromUtf8(outgoingCaptions[f].text),
              grid.columnRect(outgoingField(LedgerModel::OutgoingField(f)), 14, 14), headerStyle,
              QString::fromUtf8(outgoingCaptions[f].tooltip));
    label(frame, QStringLiteral("lbluscite_9"), QStringLiteral("+-"),
          grid.columnRect(outgoingDifference, 14, 14), headerStyle, outgoingDifferenceTip);

    const QStringList types = ExpenseTypes::offered(workspace().studio());
    for (int row = 1; row <= grid.rowCount(); ++row) {
        auto *type = grid.cellAs<QComboBox>(row, outgoingField(LedgerModel::Tiposp));
        const QSignalBlocker blocker(type);
        type->addItems(types);
        type->setEditText(QString());
        type->view()->setMinimumWidth(200);
    }
    connect(m_outgoings, &RowGrid::edited, this, [this](int row, int column, const QString &text) {
        m_model.setOutgoingValue(m_model.shownRow(Table::Outgoings, row),
                                 LedgerModel::OutgoingField(column - 1), text);
    });
    connect(m_outgoings, &RowGrid::scrolled, this,
            [this](int position) { m_model.setScrollPosition(Table::Outgoings, position); });

    const QString totalsTip = QStringLiteral("il totale delle uscite registrate");
    label(frame, QStringLiteral("lbltotaliuscite"), QStringLiteral("totali"),
          grid.columnRect(outgoingField(LedgerModel::Datsp), totalsTop, rowHeight), headerStyle,
          totalsTip);
    const std::array<int, 6> totalColumns = {
        outgoingField(LedgerModel::Sp),    outgoingField(LedgerModel::Impsp),
        outgoingField(LedgerModel::Spesp), outgoingField(LedgerModel::Ivsp),
        outgoingField(LedgerModel::Ritsp), outgoingDifference};
    for (int t = 0; t < 6; ++t)
        m_outgoingTotals[t] = CanvasControls::shownFigure(
            frame, QStringLiteral("u_%1").arg(t + 1),
            grid.columnRect(totalColumns[t], totalsTop, rowHeight), totalsTip);
    const QRect saveArea =
        grid.columnRect(outgoingField(LedgerModel::Nfspe), totalsTop - 1, 22)
            .united(grid.columnRect(outgoingField(LedgerModel::Tiposp), totalsTop - 1, 22));
    m_saveOutgoings =
        button(frame, QStringLiteral("salvauscite"), QStringLiteral("salva dati delle uscite"),
               saveArea, QStringLiteral("cliccare per salvare i dati delle uscite"));
    connect(m_saveOutgoings, &QPushButton::clicked, this, [this] { m_model.saveOutgoings(); });
}

void LedgerWindow::remindByLetter()
{
    RegistryGate *gate = manager().registryGate();
    if (!gate || !gate->admits(WindowId::Letters, RegistryGate::From::OtherWindow))
        return;
    m_letters.fill();
    m_letters.setNewLetter(m_documents->reminderLetter());
    manager().show(WindowId::Letters);
}

void LedgerWindow::open()
{
    m_model.fill();
    WorkingWindow::open();
}

void LedgerWindow::showBusy(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

// ---- showing the model -----------------------------------------------------

void LedgerWindow::refresh()
{
    refreshIncome();
    refreshOutgoings();
    showStepHint(m_model.stepHint());
}

void LedgerWindow::refreshIncome()
{
    m_incomeFrame->setEnabled(m_model.isIncomeEnabled());
    m_incomeFrame->setTitle(m_model.caption(Table::Income).isEmpty()
                                ? QStringLiteral("entrate")
                                : m_model.caption(Table::Income));
    const bool locked = m_model.isLocked(Table::Income);
    RowGrid &grid = *m_income;
    for (int i = 1; i <= grid.rowCount(); ++i) {
        const int j = m_model.shownRow(Table::Income, i);
        const IncomeRow &data = m_model.incomeRow(j);
        const QString n = u' ' + QString::number(j);
        grid.showText(i, 0, QString::number(j));
        for (int f = 0; f < 8; ++f) {
            const QString text = LedgerModel::value(data, LedgerModel::IncomeField(f));
            const int column = incomeField(LedgerModel::IncomeField(f));
            grid.showText(i, column, text);
            if (isIncomeAmount(f))
                grid.showReadable(i, column, LedgerAmount::isReadable(text));
        }
        grid.cell(i, InvoiceButton)->setEnabled(m_model.canInvoice(j));
        grid.cell(i, DeleteNumber)
            ->setToolTip(QStringLiteral("cliccare per cancellare il numero della fattura della "
                                        "riga n.") +
                         n + QStringLiteral(" e archiviare le modifiche"));
        grid.cell(i, InvoiceButton)
            ->setToolTip(QStringLiteral("cliccare per calcolare gli importi della fattura, "
                                        "assegnare il numero e visualizzarla riferita alla riga "
                                        "n.") +
                         n + QStringLiteral(" e archiviare le entrate"));
        grid.cell(i, ComputeButton)
            ->setToolTip(QStringLiteral("cliccare per calcolare gli importi della fattura in "
                                        "automatico riferiti alla riga n.") +
                         n);
        grid.showText(i, IncomeDifference, difference(m_model.difference(Table::Income, j)));
    }
    grid.showScroll(m_model.scrollPosition(Table::Income));
    grid.scrollBar()->setEnabled(!locked);
    m_saveIncome->setEnabled(!locked);

    const LedgerTotals::IncomeTotals totals = m_model.incomeTotals();
    const qint64 shown[6] = {totals.amounts, totals.taxable, totals.expenses,
                             totals.fund,    totals.vat,     totals.withholding};
    for (int t = 0; t < 6; ++t)
        showText(m_incomeTotals[t], Money::formatCents(shown[t]));
    showText(m_incomeTotals[6], QString::number(totals.differences));
    showText(m_onorario, m_model.onorario());
    showText(m_resto, m_model.resto());
    {
        const QSignalBlocker blocker(m_noteScroll);
        m_noteScroll->setValue(m_model.notePosition());
    }
    m_noteNumber->setText(QString::number(m_model.notePosition()));
    m_electronic->setToolTip(
        QStringLiteral("cliccare per scrivere la fattura elettronica del pagamento n.") +
        QString::number(m_model.notePosition()) + QStringLiteral(", quello della nota mostrata"));
    showText(m_note, m_model.note());
}

void LedgerWindow::refreshOutgoings()
{
    m_outgoingsFrame->setTitle(m_model.caption(Table::Outgoings).isEmpty()
                                   ? QStringLiteral("uscite")
                                   : m_model.caption(Table::Outgoings));
    const bool locked = m_model.isLocked(Table::Outgoings);
    RowGrid &grid = *m_outgoings;
    for (int i = 1; i <= grid.rowCount(); ++i) {
        const int j = m_model.shownRow(Table::Outgoings, i);
        const OutgoingRow &data = m_model.outgoingRow(j);
        grid.showText(i, 0, QString::number(j));
        for (int f = 0; f < 8; ++f) {
            const QString text = LedgerModel::value(data, LedgerModel::OutgoingField(f));
            const int column = outgoingField(LedgerModel::OutgoingField(f));
            grid.showText(i, column, text);
            if (isOutgoingAmount(f))
                grid.showReadable(i, column, LedgerAmount::isReadable(text));
        }
        grid.showText(i, outgoingDifference, difference(m_model.difference(Table::Outgoings, j)));
    }
    grid.showScroll(m_model.scrollPosition(Table::Outgoings));
    grid.scrollBar()->setEnabled(!locked);
    m_saveOutgoings->setEnabled(!locked);

    const LedgerTotals::OutgoingTotals totals = m_model.outgoingTotals();
    const qint64 shown[5] = {totals.amounts, totals.taxable, totals.nonTaxable, totals.vat,
                             totals.withholding};
    for (int t = 0; t < 5; ++t)
        showText(m_outgoingTotals[t], Money::formatCents(shown[t]));
    showText(m_outgoingTotals[5], QString::number(totals.differences));
}

// ---- frame entries ---------------------------------------------------------

QStringList LedgerWindow::inlineHelp() const
{
    return {
        QStringLiteral("- Digitare gli importi delle entrate e/o delle uscite con le rispettive "
                       "date;"),
        QStringLiteral("- immettere manualmente i dati della fattura da emettere o calcolarla con "
                       "il tasto 'C';"),
        QStringLiteral("- scrivere automaticamente una fattura cliccando sul tasto 'fattura';"),
        QStringLiteral("- le spese sono rilevanti fiscalmente solo per le schede dei fornitori;"),
        QStringLiteral("- archiviare i dati inseriti o modificati."),
    };
}
