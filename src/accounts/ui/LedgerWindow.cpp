#include "accounts/ui/LedgerWindow.h"

#include "accounts/ExpenseTypes.h"
#include "accounts/LedgerAmount.h"
#include "accounts/LedgerModel.h"
#include "shell/Money.h"
#include "shell/Session.h"
#include "shell/ui/CanvasControls.h"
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
#include <QStyle>
#include <QToolButton>

namespace {

using CanvasControls::button;
using CanvasControls::label;
using CanvasControls::scrollBar;
using CanvasControls::showText;
using Table = LedgerModel::Table;

constexpr int rowTop = 28;
constexpr int rowStep = 20;
constexpr int rowHeight = 18;
constexpr int totalsTop = rowTop + 5 * rowStep + 2;

const QString headerStyle = QStringLiteral("background: rgb(255,255,128); padding-left: 2px;");
const QString numberStyle = QStringLiteral("background: rgb(255,255,0); qproperty-alignment: "
                                           "AlignCenter;");
// An amount that cannot be read as a number stays visible as wrong.
const QString unreadableStyle = QStringLiteral("QLineEdit { background: rgb(255,176,176); }");

struct Column
{
    int left;
    int width;
};

// Income columns: acc, datacc, nf, impon, spe, cass, iv, rit (field order),
// then the buttons and the rounding difference.
constexpr Column incomeNumber{6, 22};
constexpr std::array<Column, 8> incomeColumns = {
    {{30, 58}, {90, 50}, {142, 46}, {248, 60}, {310, 50}, {362, 58}, {422, 56}, {480, 56}}};
constexpr Column invoiceButton{190, 38};
constexpr Column deleteButton{230, 16};
constexpr Column incomeDifference{538, 44};
constexpr Column computeButton{584, 20};
constexpr Column incomeScroll{608, 14};

// Outgoing columns: sp, datsp, nfspe, tiposp, impsp, spesp, ivsp, ritsp.
constexpr Column outgoingNumber{6, 22};
constexpr std::array<Column, 8> outgoingColumns = {
    {{30, 62}, {94, 50}, {146, 56}, {204, 116}, {322, 60}, {384, 60}, {446, 54}, {502, 54}}};
constexpr Column outgoingDifference{558, 44};
constexpr Column outgoingScroll{608, 14};

QRect cell(const Column &column, int top, int height = rowHeight)
{
    return {column.left, top, column.width, height};
}

QLineEdit *amountField(QWidget *parent, const QString &objectName, const QRect &geometry,
                       const QString &tooltip, bool amount)
{
    QLineEdit *edit = CanvasControls::field(parent, objectName, geometry, tooltip);
    if (amount)
        edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return edit;
}

QLineEdit *shownOnly(QWidget *parent, const QString &objectName, const QRect &geometry,
                     const QString &tooltip)
{
    QLineEdit *edit = amountField(parent, objectName, geometry, tooltip, true);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

QString indexed(const char *name, int visibleRow)
{
    return QLatin1String(name) + u'_' + QString::number(visibleRow + 1);
}

void markReadable(QLineEdit *edit, bool readable)
{
    const QString style = readable ? QString() : unreadableStyle;
    if (edit->styleSheet() != style)
        edit->setStyleSheet(style);
}

QString difference(const std::optional<qint64> &cents)
{
    return cents ? QString::number(*cents) : QString();
}

} // namespace

LedgerWindow::LedgerWindow(WindowManager &manager)
    : WorkingWindow(manager, 5), m_model(session().ledger())
{
    buildIncome();
    buildOutgoings();
    buildCommands();
    connect(&m_model, &LedgerModel::changed, this, &LedgerWindow::refresh);
    connect(&m_model, &LedgerModel::busyChanged, this, &LedgerWindow::showBusy);
    finishLayout();
    refresh();
}

void LedgerWindow::buildIncome()
{
    m_incomeFrame = new QGroupBox(QStringLiteral("entrate"), canvas());
    m_incomeFrame->setObjectName(QStringLiteral("Frame1"));
    m_incomeFrame->setToolTip(QStringLiteral("dati sulle entrate"));
    m_incomeFrame->setGeometry(4, 0, 632, 204);
    QWidget *frame = m_incomeFrame;

    struct Caption
    {
        const char *text;
        const char *tooltip;
    };
    const std::array<Caption, 8> captions = {{
        {"importo", "l'importo totale da fatturare"},
        {"data", "la data del pagamento in formato gg/mm/aa"},
        {"numero fattura", "il numero della fattura, se emessa, o cliccare per farla"},
        {"imponibile", "l'imponibile di cui alla fattura"},
        {"spese", "le spese non soggette ad iva"},
        {"cassa naz.", "l'importo da versare alla cassa di previdenza ed assistenza"},
        {"iva", "l'iva sull'imponibile e la cassa nazionale"},
        {"ritenuta", "la ritenuta d'acconto, se dovuta"},
    }};
    const char *names[8] = {"acc", "datacc", "nf", "impon", "spe", "cass", "iv", "rit"};
    for (int f = 0; f < 8; ++f) {
        QRect header = cell(incomeColumns[f], 14, 14);
        if (f == LedgerModel::Nf)
            header.setRight(deleteButton.left + deleteButton.width - 1);
        label(frame, QStringLiteral("lblentrate_%1").arg(f + 1),
              QString::fromUtf8(captions[f].text), header, headerStyle,
              QString::fromUtf8(captions[f].tooltip));
    }
    const QString differenceTip =
        QStringLiteral("l'arrotondamento in centesimi rispetto al totale, in automatico");
    label(frame, QStringLiteral("lblentrate_9"), QStringLiteral("+/-"),
          cell(incomeDifference, 14, 14), headerStyle, differenceTip);

    for (int i = 0; i < 5; ++i) {
        const int top = rowTop + i * rowStep;
        IncomeRowWidgets &row = m_incomeRows[i];
        row.number =
            label(frame, indexed("numacc", i), QString(), cell(incomeNumber, top), numberStyle);
        for (int f = 0; f < 8; ++f) {
            const bool amount = f != LedgerModel::Datacc && f != LedgerModel::Nf;
            QLineEdit *edit = amountField(frame, indexed(names[f], i), cell(incomeColumns[f], top),
                                          QString::fromUtf8(captions[f].tooltip), amount);
            const auto fieldId = LedgerModel::IncomeField(f);
            connect(edit, &QLineEdit::textEdited, this, [this, i, fieldId](const QString &text) {
                m_model.setIncomeValue(m_model.shownRow(Table::Income, i + 1), fieldId, text);
            });
            row.fields[f] = edit;
        }
        row.invoice = button(frame, indexed("fafatt", i), QStringLiteral("fattura"),
                             cell(invoiceButton, top), QString());
        connect(row.invoice, &QPushButton::clicked, this, [this, i] { issueInvoice(i + 1); });
        row.deleteNumber = new QToolButton(frame);
        row.deleteNumber->setObjectName(indexed("delfat", i));
        row.deleteNumber->setIcon(style()->standardIcon(QStyle::SP_TrashIcon));
        row.deleteNumber->setAutoRaise(true);
        row.deleteNumber->setGeometry(cell(deleteButton, top));
        connect(row.deleteNumber, &QToolButton::clicked, this,
                [this, i] { m_model.deleteInvoiceNumber(m_model.shownRow(Table::Income, i + 1)); });
        row.difference =
            shownOnly(frame, indexed("arr", i), cell(incomeDifference, top), differenceTip);
        row.compute = button(frame, indexed("registr", i), QStringLiteral("C"),
                             cell(computeButton, top), QString());
        connect(row.compute, &QPushButton::clicked, this,
                [this, i] { m_model.computeInvoice(m_model.shownRow(Table::Income, i + 1)); });
    }
    m_incomeScroll =
        scrollBar(frame, QStringLiteral("VScroll1"),
                  cell(incomeScroll, rowTop, 4 * rowStep + rowHeight), LedgerModel::maxScroll);
    connect(m_incomeScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            m_model.setScrollPosition(Table::Income, value);
    });

    const QString totalsTip = QStringLiteral("il totale degli importi percepiti e registrati");
    label(frame, QStringLiteral("lbltotalientrate"), QStringLiteral("totali"),
          cell(incomeColumns[LedgerModel::Datacc], totalsTop), headerStyle, totalsTip);
    const std::array<Column, 7> totalColumns = {incomeColumns[LedgerModel::Acc],
                                                incomeColumns[LedgerModel::Impon],
                                                incomeColumns[LedgerModel::Spe],
                                                incomeColumns[LedgerModel::Cass],
                                                incomeColumns[LedgerModel::Iv],
                                                incomeColumns[LedgerModel::Rit],
                                                incomeDifference};
    for (int t = 0; t < 7; ++t)
        m_incomeTotals[t] = shownOnly(frame, QStringLiteral("e_%1").arg(t + 1),
                                      cell(totalColumns[t], totalsTop), totalsTip);

    const int feeTop = totalsTop + 24;
    const QString feeTip = QStringLiteral("l'onorario indicato nella scheda del lavoro");
    label(frame, QStringLiteral("lblonorario"), QStringLiteral("onorario"),
          QRect(6, feeTop, 50, 18), headerStyle, feeTip);
    m_onorario = shownOnly(frame, QStringLiteral("onorario"), QRect(58, feeTop, 62, 18), feeTip);
    const QString restTip = QStringLiteral("il resto da pagare da parte del cliente");
    label(frame, QStringLiteral("lblresto"), QStringLiteral("resto"), QRect(126, feeTop, 32, 18),
          headerStyle, restTip);
    m_resto = shownOnly(frame, QStringLiteral("resto"), QRect(160, feeTop, 62, 18), restTip);

    label(frame, QStringLiteral("lblnote"), QStringLiteral("note"), QRect(238, feeTop, 28, 18),
          headerStyle);
    m_noteNumber =
        label(frame, QStringLiteral("numnot"), QString(), QRect(268, feeTop, 26, 18), numberStyle,
              QStringLiteral("il numero del pagamento a cui riferire la nota"));
    m_note =
        amountField(frame, QStringLiteral("notes"), QRect(296, feeTop, 306, 18),
                    QStringLiteral("le eventuali note riferite ad ogni pagamento ricevuto"), false);
    connect(m_note, &QLineEdit::textEdited, this,
            [this](const QString &text) { m_model.setNote(text); });
    m_noteScroll = scrollBar(frame, QStringLiteral("VScroll3"), QRect(608, feeTop, 14, 42),
                             LedgerModel::rowCount);
    connect(m_noteScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            m_model.setNotePosition(value);
    });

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
        // The reminders are written by the ledger print, not available yet.
        reminder->setEnabled(false);
    }
    m_saveIncome =
        button(frame, QStringLiteral("salvaentrate"), QStringLiteral("salva dati delle entrate"),
               QRect(472, buttonTop, 130, 22),
               QStringLiteral("cliccare per salvare i dati delle entrate"));
    connect(m_saveIncome, &QPushButton::clicked, this, [this] { m_model.saveIncome(); });
}

void LedgerWindow::buildOutgoings()
{
    m_outgoingsFrame = new QGroupBox(QStringLiteral("uscite"), canvas());
    m_outgoingsFrame->setObjectName(QStringLiteral("Frame2"));
    m_outgoingsFrame->setToolTip(QStringLiteral("dati sulle uscite"));
    m_outgoingsFrame->setGeometry(4, 206, 632, 158);
    QWidget *frame = m_outgoingsFrame;

    struct Caption
    {
        const char *text;
        const char *tooltip;
    };
    const std::array<Caption, 8> captions = {{
        {"importo", "l'importo totale dell'ucsita"},
        {"data", "la data dell'uscita in formato gg/mm/aa"},
        {"n.fattura", "il numero della fattura dell'acquisto"},
        {"tipologia", "la tipologia dell'uscita"},
        {"imponibile", "l'imponibile di cui alla fattura della spesa"},
        {"non impon.", "le somme non imponibili o spese senza iva"},
        {"iva", "l'iva sull'imponibile dell'uscita"},
        {"ritenuta", "l'eventuale ritenuta d'acconto sulla fattura dell'uscita"},
    }};
    const char *names[8] = {"sp", "datsp", "nfspe", "tiposp", "impsp", "spesp", "ivsp", "ritsp"};
    for (int f = 0; f < 8; ++f)
        label(frame, QStringLiteral("lbluscite_%1").arg(f + 1), QString::fromUtf8(captions[f].text),
              cell(outgoingColumns[f], 14, 14), headerStyle,
              QString::fromUtf8(captions[f].tooltip));
    const QString differenceTip =
        QStringLiteral("l'arrotondamento rispetto al totale, in automatico");
    label(frame, QStringLiteral("lbluscite_9"), QStringLiteral("+-"),
          cell(outgoingDifference, 14, 14), headerStyle, differenceTip);

    const QStringList types = ExpenseTypes::offered(session().studio());
    for (int i = 0; i < 5; ++i) {
        const int top = rowTop + i * rowStep;
        OutgoingRowWidgets &row = m_outgoingRows[i];
        row.number =
            label(frame, indexed("numsp", i), QString(), cell(outgoingNumber, top), numberStyle);
        for (int f = 0; f < 8; ++f) {
            const auto fieldId = LedgerModel::OutgoingField(f);
            const auto edited = [this, i, fieldId](const QString &text) {
                if (!m_refreshing)
                    m_model.setOutgoingValue(m_model.shownRow(Table::Outgoings, i + 1), fieldId,
                                             text);
            };
            if (f == LedgerModel::Tiposp) {
                row.type = new QComboBox(frame);
                row.type->setObjectName(indexed(names[f], i));
                row.type->setEditable(true);
                row.type->setInsertPolicy(QComboBox::NoInsert);
                row.type->addItems(types);
                row.type->setEditText(QString());
                row.type->setGeometry(cell(outgoingColumns[f], top));
                row.type->setToolTip(QString::fromUtf8(captions[f].tooltip));
                row.type->view()->setMinimumWidth(200);
                connect(row.type, &QComboBox::editTextChanged, this, edited);
                continue;
            }
            const bool amount = f != LedgerModel::Datsp && f != LedgerModel::Nfspe;
            QLineEdit *edit =
                amountField(frame, indexed(names[f], i), cell(outgoingColumns[f], top),
                            QString::fromUtf8(captions[f].tooltip), amount);
            connect(edit, &QLineEdit::textEdited, this, edited);
            row.fields[f] = edit;
        }
        row.difference =
            shownOnly(frame, indexed("arrsp", i), cell(outgoingDifference, top), differenceTip);
    }
    m_outgoingsScroll =
        scrollBar(frame, QStringLiteral("VScroll2"),
                  cell(outgoingScroll, rowTop, 4 * rowStep + rowHeight), LedgerModel::maxScroll);
    connect(m_outgoingsScroll, &QScrollBar::valueChanged, this, [this](int value) {
        if (!m_refreshing)
            m_model.setScrollPosition(Table::Outgoings, value);
    });

    const QString totalsTip = QStringLiteral("il totale delle uscite registrate");
    label(frame, QStringLiteral("lbltotaliuscite"), QStringLiteral("totali"),
          cell(outgoingColumns[LedgerModel::Datsp], totalsTop), headerStyle, totalsTip);
    const std::array<Column, 6> totalColumns = {
        outgoingColumns[LedgerModel::Sp],    outgoingColumns[LedgerModel::Impsp],
        outgoingColumns[LedgerModel::Spesp], outgoingColumns[LedgerModel::Ivsp],
        outgoingColumns[LedgerModel::Ritsp], outgoingDifference};
    for (int t = 0; t < 6; ++t)
        m_outgoingTotals[t] = shownOnly(frame, QStringLiteral("u_%1").arg(t + 1),
                                        cell(totalColumns[t], totalsTop), totalsTip);
    const Column saveColumn{outgoingColumns[LedgerModel::Nfspe].left,
                            outgoingColumns[LedgerModel::Tiposp].left +
                                outgoingColumns[LedgerModel::Tiposp].width -
                                outgoingColumns[LedgerModel::Nfspe].left};
    m_saveOutgoings =
        button(frame, QStringLiteral("salvauscite"), QStringLiteral("salva dati delle uscite"),
               cell(saveColumn, totalsTop - 1, 22),
               QStringLiteral("cliccare per salvare i dati delle uscite"));
    connect(m_saveOutgoings, &QPushButton::clicked, this, [this] { m_model.saveOutgoings(); });
}

void LedgerWindow::buildCommands()
{
    // Two lines: the longer hints wrap.
    passo()->setGeometry(4, 368, 290, 30);
    auto *print = button(canvas(), QStringLiteral("stampa"), QStringLiteral("&Stampa"),
                         QRect(298, 372, 52, 22),
                         QStringLiteral("cliccare per stampare i dati della finestra"));
    print->setEnabled(false); // the ledger print is not available yet
    auto *registry = button(canvas(), QStringLiteral("Command5"), QStringLiteral("A&nagrafica"),
                            QRect(354, 372, 68, 22),
                            QStringLiteral("cliccare per visualizzare la finestra Anagrafica"));
    connect(registry, &QPushButton::clicked, this, [this] { trigger(FrameAction::Fin2); });
    auto *aiuto = findChild<QPushButton *>(QStringLiteral("aiuto"));
    aiuto->setGeometry(426, 372, 54, 22);
    aiuto->setToolTip(QStringLiteral("cliccare per avere indicazioni sulla immissione dei dati"));
    auto *guide = findChild<QPushButton *>(QStringLiteral("guidainlinea"));
    guide->setGeometry(484, 372, 84, 22);
    guide->setToolTip(QStringLiteral("cliccare per visualizzare il Sommario della guida"));
    exitButton()->setObjectName(QStringLiteral("cmdesci"));
    exitButton()->setText(QStringLiteral("US&CITA"));
    exitButton()->setGeometry(572, 372, 62, 22);
}

void LedgerWindow::open()
{
    m_model.fill();
    WorkingWindow::open();
}

void LedgerWindow::issueInvoice(int visibleRow)
{
    m_model.issueInvoice(m_model.shownRow(Table::Income, visibleRow));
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
    m_refreshing = true;
    refreshIncome();
    refreshOutgoings();
    passo()->setText(m_model.passo());
    m_refreshing = false;
}

void LedgerWindow::refreshIncome()
{
    m_incomeFrame->setEnabled(m_model.isIncomeEnabled());
    m_incomeFrame->setTitle(m_model.caption(Table::Income).isEmpty()
                                ? QStringLiteral("entrate")
                                : m_model.caption(Table::Income));
    const bool locked = m_model.isLocked(Table::Income);
    for (int i = 0; i < 5; ++i) {
        const int j = m_model.shownRow(Table::Income, i + 1);
        const IncomeRow &data = m_model.incomeRow(j);
        IncomeRowWidgets &row = m_incomeRows[i];
        const QString n = u' ' + QString::number(j);
        row.number->setText(QString::number(j));
        for (int f = 0; f < 8; ++f) {
            const QString text = LedgerModel::value(data, LedgerModel::IncomeField(f));
            showText(row.fields[f], text);
            if (f != LedgerModel::Datacc && f != LedgerModel::Nf)
                markReadable(row.fields[f], LedgerAmount::isReadable(text));
        }
        row.invoice->setEnabled(m_model.canInvoice(j));
        row.deleteNumber->setToolTip(
            QStringLiteral("cliccare per cancellare il numero della fattura della riga n.") + n +
            QStringLiteral(" e archiviare le modifiche"));
        row.invoice->setToolTip(QStringLiteral("cliccare per calcolare gli importi della fattura, "
                                               "assegnare il numero e visualizzarla riferita alla "
                                               "riga n.") +
                                n + QStringLiteral(" e archiviare le entrate"));
        row.compute->setToolTip(QStringLiteral("cliccare per calcolare gli importi della fattura "
                                               "in automatico riferiti alla riga n.") +
                                n);
        showText(row.difference, difference(m_model.difference(Table::Income, j)));
    }
    m_incomeScroll->setValue(m_model.scrollPosition(Table::Income));
    m_incomeScroll->setEnabled(!locked);
    m_saveIncome->setEnabled(!locked);

    const LedgerTotals::IncomeTotals totals = m_model.incomeTotals();
    const qint64 shown[6] = {totals.amounts, totals.taxable, totals.expenses,
                             totals.fund,    totals.vat,     totals.withholding};
    for (int t = 0; t < 6; ++t)
        showText(m_incomeTotals[t], Money::formatCents(shown[t]));
    showText(m_incomeTotals[6], QString::number(totals.differences));
    showText(m_onorario, m_model.onorario());
    showText(m_resto, m_model.resto());
    m_noteScroll->setValue(m_model.notePosition());
    m_noteNumber->setText(QString::number(m_model.notePosition()));
    showText(m_note, m_model.note());
}

void LedgerWindow::refreshOutgoings()
{
    m_outgoingsFrame->setTitle(m_model.caption(Table::Outgoings).isEmpty()
                                   ? QStringLiteral("uscite")
                                   : m_model.caption(Table::Outgoings));
    const bool locked = m_model.isLocked(Table::Outgoings);
    for (int i = 0; i < 5; ++i) {
        const int j = m_model.shownRow(Table::Outgoings, i + 1);
        const OutgoingRow &data = m_model.outgoingRow(j);
        OutgoingRowWidgets &row = m_outgoingRows[i];
        row.number->setText(QString::number(j));
        for (int f = 0; f < 8; ++f) {
            const QString text = LedgerModel::value(data, LedgerModel::OutgoingField(f));
            if (f == LedgerModel::Tiposp) {
                if (row.type->currentText() != text) {
                    row.type->setEditText(text);
                    row.type->lineEdit()->setCursorPosition(0);
                }
                continue;
            }
            showText(row.fields[f], text);
            if (f != LedgerModel::Datsp && f != LedgerModel::Nfspe)
                markReadable(row.fields[f], LedgerAmount::isReadable(text));
        }
        showText(row.difference, difference(m_model.difference(Table::Outgoings, j)));
    }
    m_outgoingsScroll->setValue(m_model.scrollPosition(Table::Outgoings));
    m_outgoingsScroll->setEnabled(!locked);
    m_saveOutgoings->setEnabled(!locked);

    const LedgerTotals::OutgoingTotals totals = m_model.outgoingTotals();
    const qint64 shown[5] = {totals.amounts, totals.taxable, totals.nonTaxable, totals.vat,
                             totals.withholding};
    for (int t = 0; t < 5; ++t)
        showText(m_outgoingTotals[t], Money::formatCents(shown[t]));
    showText(m_outgoingTotals[5], QString::number(totals.differences));
}

// ---- frame entries ---------------------------------------------------------

bool LedgerWindow::handle(FrameAction id)
{
    switch (id) {
    case FrameAction::EditCheck:
        m_model.check();
        return true;
    case FrameAction::EditClear:
        m_model.clear();
        return true;
    default:
        return false;
    }
}

bool LedgerWindow::isEnabled(FrameAction id) const
{
    if (id == FrameAction::EditCheck || id == FrameAction::EditClear)
        return true;
    return WorkingWindow::isEnabled(id);
}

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

void LedgerWindow::buildPrintMenu(QMenu *fileMenu)
{
    QAction *print = addFrameAction(FrameAction::FilePrint, fileMenu);
    print->setText(QStringLiteral("S&tampa dati finestra"));
    // The name "stampa" belongs to the window's print button.
    print->setObjectName(QStringLiteral("stampare"));
}
