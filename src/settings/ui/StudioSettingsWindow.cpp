#include "settings/ui/StudioSettingsWindow.h"

#include "shell/WebAddresses.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/CodeList.h"
#include "shell/ui/RowGrid.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

using Model = StudioSettingsModel;

using CanvasControls::showText;

const QString intenseYellow = CanvasControls::intenseYellow();
const QString paleYellow = CanvasControls::paleYellow();

struct FieldLook
{
    Model::Field field;
    const char *name;
    const char *caption;
    const char *tooltip;
};

const FieldLook identityFields[] = {
    {Model::Rag, "rag", "ragione sociale", "sig., sig.ra, società, srl, dott., ente"},
    {Model::Nom, "nom", "cognome e nome", "cognome e nome o denominazione dello studio"},
    {Model::Ind, "ind", "indirizzo", "via e numero civico"},
    {Model::Cit, "cit", "città", "città in cui è situato lo studio "},
    {Model::Reg, "reg", "regione", "regione in cui è sito lo studio"},
    {Model::Cod, "cod", "codice fiscale", "codice fiscale dello studio"},
    {Model::Piv, "piv", "partita iva", "partita iva dello studio"},
    {Model::Tel, "tel", "numero di telefono", "numero di telefono compreso di prefisso"},
    {Model::Numfax, "numfax", "numero di fax", "numero di fax dello studio"},
    {Model::Em, "em", "indirizzo email", "indirizzo email, se esistente"},
    {Model::Sit, "sit", "indirizzo sito web", "indirizzo del sito, se esistente"},
    {Model::Altr, "altr", "altri dati", "altri dati eventuali"},
};

const FieldLook generalSettings[] = {
    {Model::Den, "den", "denominazione cassa nazionale",
     "come è denominata la cassa nazionale di previdenza e assistenza del professionista"},
    {Model::P1, "p1", "percentuale",
     "la percentuale dovuta, sulle fatture emesse, alla cassa nazionale"},
    {Model::P2, "p2", "IVA %", "la percentuale d'IVA da preimpostare per le fatture emesse"},
    {Model::P3, "p3", "ritenuta %",
     "la percentuale della ritenuta d'acconto per le fatture emesse"},
};

QLabel *captionLabel(QWidget *parent, const FieldLook &look, const QRect &geometry, bool required)
{
    return CanvasControls::label(
        parent, QStringLiteral("lbl") + QLatin1String(look.name), QString::fromUtf8(look.caption),
        geometry, CanvasControls::captionStyle(required ? intenseYellow : paleYellow),
        QString::fromUtf8(look.tooltip));
}

} // namespace

StudioSettingsWindow::StudioSettingsWindow(WindowManager &manager, StudioSettingsModel &model)
    : WorkingWindow(manager, WindowId::Studio), m_model(model)
{
    buildIdentity();
    buildGeneralSettings();
    buildList(Model::List::Phases);
    buildList(Model::List::ExpenseTypes);
    buildNote();
    buildWebAddress();

    using A = FrameAction;
    setOwnEntry(A::FileOpen, [this] { m_model.readFile(); });
    setOwnEntry(A::FileSave, [this] { m_model.save(); });
    setOwnEntry(A::FilePrint, [this] { m_model.print(); });
    setOwnEntry(A::ToolbarPrint, [this] { m_model.print(); });
    setOwnEntry(A::EditCheck, [this] { m_model.check(); });
    setOwnEntry(A::ToolbarClear, [this] { m_model.clear(); });
    // The data are checked before going on.
    setOwnEntry(A::ForwardButton, [this] {
        if (m_model.proceed())
            trigger(FrameAction::Fin2);
    });
    connect(&m_model, &StudioSettingsModel::changed, this, &StudioSettingsWindow::refresh);
    refresh();
}

void StudioSettingsWindow::buildIdentity()
{
    auto *frame = new QGroupBox(QStringLiteral("dati anagrafici dello studio"), canvas());
    frame->setObjectName(QStringLiteral("Frame1"));
    frame->setGeometry(4, 0, 314, 286);
    // Two rows below the twelve hold the electronic invoice's data; the city
    // and the VAT number share their rows with the postal code, the province
    // and the studio's form.
    const int step = 19;
    for (int i = 0; i < 12; ++i) {
        const FieldLook &look = identityFields[i];
        const int y = 18 + i * step;
        captionLabel(frame, look, QRect(6, y, 112, 18), look.field < Model::requiredIdentityFields);
        const int width = look.field == Model::Cit ? 110 : look.field == Model::Piv ? 86 : 186;
        QLineEdit *edit =
            CanvasControls::field(frame, QLatin1String(look.name), QRect(122, y, width, 18));
        addField(look.field, edit);
    }
    buildElectronicInvoiceData(frame, 18, step);
}

void StudioSettingsWindow::changeFiscal(const std::function<void(StudioFiscalData &)> &change)
{
    StudioFiscalData fiscal = m_model.fiscal();
    change(fiscal);
    m_model.setFiscal(fiscal);
}

void StudioSettingsWindow::buildElectronicInvoiceData(QWidget *frame, int top, int step)
{
    const int cityRow = top + Model::Cit * step;
    m_cap = CanvasControls::field(frame, QStringLiteral("cap"), QRect(236, cityRow, 42, 18),
                                  QStringLiteral("CAP dello studio, cinque cifre (fattura "
                                                 "elettronica)"));
    m_cap->setPlaceholderText(QStringLiteral("CAP"));
    connect(m_cap, &QLineEdit::textEdited, this, [this](const QString &typed) {
        changeFiscal([&](StudioFiscalData &f) { f.cap = typed; });
    });
    m_provincia = CanvasControls::field(frame, QStringLiteral("prov"), QRect(282, cityRow, 26, 18),
                                        QStringLiteral("sigla della provincia dello studio"));
    m_provincia->setPlaceholderText(QStringLiteral("PR"));
    m_provincia->setMaxLength(2);
    connect(m_provincia, &QLineEdit::textEdited, this, [this](const QString &typed) {
        changeFiscal([&](StudioFiscalData &f) { f.provincia = typed; });
    });
    m_forma = CodeList::make(frame, QStringLiteral("forma"),
                             QRect(212, top + Model::Piv * step, 96, 18), FiscalCodes::forms(),
                             QStringLiteral("forma dello studio: decide la ritenuta d'acconto "
                                            "della fattura elettronica"),
                             [this](const QString &code) {
                                 changeFiscal([&](StudioFiscalData &f) { f.forma = code; });
                             });

    const int regimeRow = top + 12 * step;
    CanvasControls::label(frame, QStringLiteral("lblregime"), QStringLiteral("regime fiscale"),
                          QRect(6, regimeRow, 112, 18), CanvasControls::captionStyle(paleYellow),
                          QStringLiteral("il regime fiscale dello studio, per la fattura "
                                         "elettronica"));
    m_regime = CodeList::make(
        frame, QStringLiteral("regime"), QRect(122, regimeRow, 186, 18), FiscalCodes::regimes(),
        QStringLiteral("il regime fiscale dello studio"), [this](const QString &code) {
            changeFiscal([&](StudioFiscalData &f) { f.regime = code; });
        });
    const int fundRow = regimeRow + step;
    CanvasControls::label(frame, QStringLiteral("lblcassa"), QStringLiteral("cassa e pagamento"),
                          QRect(6, fundRow, 112, 18), CanvasControls::captionStyle(paleYellow),
                          QStringLiteral("il tipo di cassa previdenziale e la modalità di "
                                         "pagamento usuale, per la fattura elettronica"));
    m_cassa = CodeList::make(
        frame, QStringLiteral("tipocassa"), QRect(122, fundRow, 112, 18), FiscalCodes::funds(),
        QStringLiteral("il tipo della cassa nazionale di previdenza"), [this](const QString &code) {
            changeFiscal([&](StudioFiscalData &f) { f.cassa = code; });
        });
    m_pagamento = CodeList::make(frame, QStringLiteral("pagamento"), QRect(238, fundRow, 70, 18),
                                 FiscalCodes::payments(),
                                 QStringLiteral("la modalità di pagamento usuale delle fatture"),
                                 [this](const QString &code) {
                                     changeFiscal([&](StudioFiscalData &f) { f.pagamento = code; });
                                 });
}

void StudioSettingsWindow::addField(Model::Field field, QLineEdit *edit)
{
    m_fields[field] = edit;
    connect(edit, &QLineEdit::textEdited, this,
            [this, field](const QString &typed) { m_model.setField(field, typed); });
}

void StudioSettingsWindow::buildGeneralSettings()
{
    auto *frame = new QGroupBox(QStringLiteral("impostazioni generali"), canvas());
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setGeometry(322, 0, 314, 76);
    const std::pair<int, int> columns[] = {{6, 118}, {128, 66}, {198, 48}, {250, 58}};
    for (int i = 0; i < 4; ++i) {
        const FieldLook &look = generalSettings[i];
        const auto [x, width] = columns[i];
        captionLabel(frame, look, QRect(x, 18, width, 28), true)->setWordWrap(true);
        QLineEdit *edit =
            CanvasControls::field(frame, QLatin1String(look.name), QRect(x, 50, width, 20));
        if (look.field != Model::Den)
            edit->setAlignment(Qt::AlignCenter);
        addField(look.field, edit);
    }
}

void StudioSettingsWindow::buildList(Model::List which)
{
    const bool phases = which == Model::List::Phases;
    auto *frame = new QGroupBox(phases ? QStringLiteral("fasi lavorative da preimpostare")
                                       : QStringLiteral("spese aggiuntive da preimpostare"),
                                canvas());
    frame->setObjectName(phases ? QStringLiteral("Frame3") : QStringLiteral("Frame4"));
    frame->setGeometry(322, phases ? 80 : 224, 314, 140);
    const QString numberTooltip =
        phases ? QStringLiteral("numerazione delle fasi lavorative")
               : QStringLiteral("numerazione delle tipologie di spese da preimpostare");
    using Kind = GridColumn::Kind;
    auto *rows = new RowGrid(frame,
                             {{phases ? "numf" : "nums",
                               6,
                               30,
                               Kind::Label,
                               numberTooltip,
                               {},
                               CanvasControls::numberStyle()},
                              {phases ? "fas" : "sa", 40, 246, Kind::Field, {}}},
                             {18, 24, 20, PresetList::visibleRows, phases ? "VScroll1" : "VScroll2",
                              QRect(290, 18, 16, 116), PresetList::maxScroll});
    connect(rows, &RowGrid::edited, this, [this, which](int row, int, const QString &typed) {
        m_model.setRowText(which, row, typed);
    });
    connect(rows, &RowGrid::scrolled, this,
            [this, which](int position) { m_model.setScrollPosition(which, position); });
    m_lists[phases ? 0 : 1] = rows;
}

void StudioSettingsWindow::buildNote()
{
    auto *note = new QLabel(
        QStringLiteral("I dati di questa finestra vengono inseriti una tantum e memorizzati, "
                       "definitivamente, per  l'uso successivo nella gestione dello studio. E' "
                       "possibile, comunque, modificarli e riarchiviarli cliccando sull'apposita "
                       "icona della barra degli strumenti presente in ogni finestra."),
        canvas());
    note->setObjectName(QStringLiteral("nota"));
    // A size smaller than the window's leaves room for the web address below.
    note->setGeometry(4, 290, 314, 54);
    QFont small = note->font();
    small.setPointSizeF(7);
    note->setFont(small);
    note->setWordWrap(true);
    note->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    note->setStyleSheet(CanvasControls::lightCyan() +
                        QStringLiteral(" border: 1px solid #80a0a0; padding: 1px 3px;"));
    note->setToolTip(QStringLiteral("delucidazioni sui dati di questa finestra"));
}

// The studio may send each web page of the program to an address of its own.
void StudioSettingsWindow::buildWebAddress()
{
    m_webPage = new QComboBox(canvas());
    m_webPage->setObjectName(QStringLiteral("pagineweb"));
    m_webPage->setGeometry(4, 347, 118, 19);
    m_webPage->setToolTip(QStringLiteral("la pagina web aperta dal programma di cui cambiare "
                                         "l'indirizzo"));
    for (const WebAddresses::Page &page : WebAddresses::pages)
        m_webPage->addItem(QString::fromUtf8(page.caption), QString::fromLatin1(page.key));
    m_webAddress = CanvasControls::field(
        canvas(), QStringLiteral("indirizzoweb"), QRect(126, 347, 192, 19),
        QStringLiteral("l'indirizzo della pagina web scelta; vuoto per quello del programma"));
    connect(m_webPage, &QComboBox::currentIndexChanged, this, &StudioSettingsWindow::refresh);
    connect(m_webAddress, &QLineEdit::textEdited, this, [this](const QString &typed) {
        m_model.setWebAddress(m_webPage->currentData().toString(), typed);
    });
}

void StudioSettingsWindow::refresh()
{
    if (m_webAddress && !m_webAddress->hasFocus())
        showText(m_webAddress, m_model.webAddress(m_webPage->currentData().toString()));
    for (int i = 0; i < Model::fieldCount; ++i) {
        showText(m_fields[i], m_model.field(Model::Field(i)));
    }
    const StudioFiscalData &fiscal = m_model.fiscal();
    showText(m_cap, fiscal.cap);
    showText(m_provincia, fiscal.provincia);
    CodeList::show(m_forma, FiscalCodes::forms(), fiscal.forma);
    CodeList::show(m_regime, FiscalCodes::regimes(), fiscal.regime);
    CodeList::show(m_cassa, FiscalCodes::funds(), fiscal.cassa);
    CodeList::show(m_pagamento, FiscalCodes::payments(), fiscal.pagamento);
    for (Model::List which : {Model::List::Phases, Model::List::ExpenseTypes}) {
        RowGrid &rows = *m_lists[which == Model::List::Phases ? 0 : 1];
        const PresetList &list = m_model.list(which);
        const auto shown = list.rows();
        for (int i = 1; i <= PresetList::visibleRows; ++i) {
            rows.showText(i, 0, QString::number(shown[i - 1].number));
            rows.showText(i, 1, shown[i - 1].text);
        }
        rows.showScroll(list.scrollPosition());
    }
    showStepHint(m_model.stepHint());
}

QStringList StudioSettingsWindow::inlineHelp() const
{
    return m_model.inlineHelp();
}
