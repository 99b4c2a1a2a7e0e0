#include "registry/ui/RegistryWindow.h"

#include "registry/RegistryModel.h"
#include "registry/RegistryPrints.h"
#include "shell/ui/CanvasControls.h"
#include "shell/ui/RowGrid.h"
#include "shell/ui/WindowManager.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

namespace {

using CanvasControls::button;
using CanvasControls::showText;

using CanvasControls::captionStyle;

const QString intenseYellow = CanvasControls::intenseYellow();
const QString paleYellow = CanvasControls::paleYellow();
const QString lightCyan = CanvasControls::lightCyan();

} // namespace

RegistryWindow::RegistryWindow(WindowManager &manager, RegistryModel &model)
    : WorkingWindow(manager, WindowId::Registry), m_model(model)
{
    buildList(NameKind::Customer);
    buildList(NameKind::Supplier);
    buildContactCard();
    buildJobCard();
    // The job-card buttons open windows built elsewhere; without them they stay off.
    const std::pair<const char *, WindowId> targets[] = {{"lavor", WindowId::Phases},
                                                         {"modalit", WindowId::Letters},
                                                         {"accont", WindowId::Ledger},
                                                         {"cartel", WindowId::Archive}};
    for (const auto &[buttonName, window] : targets)
        findChild<QPushButton *>(QLatin1String(buttonName))
            ->setEnabled(manager.isAvailable(window));

    using A = FrameAction;
    setOwnEntry(A::FileOpen, [this] {
        m_model.readLists();
        m_model.updateStepHint();
    });
    setOwnEntry(A::FileDelete, [this] { m_model.deleteChosenFile(); });
    setOwnEntry(A::EditCheck, [this] { m_model.check(); });
    setOwnEntry(A::EditClear, [this] { m_model.clearCard(); });
    setOwnEntry(A::EditClearJob, [this] { m_model.clearJob(); });
    setOwnEntry(A::ToolbarPrint,
                [this] { print([](RegistryPrints &prints) { return prints.jobCard(); }); });

    connect(&m_model, &RegistryModel::changed, this, &RegistryWindow::refresh);
    refresh();
}

void RegistryWindow::buildList(NameKind kind)
{
    const bool customer = kind == NameKind::Customer;
    auto *frame = new QGroupBox(
        customer ? QStringLiteral("elenco clienti") : QStringLiteral("elenco fornitori"), canvas());
    frame->setObjectName(customer ? QStringLiteral("Frame1") : QStringLiteral("Frame2"));
    frame->setGeometry(customer ? 4 : 322, 0, 314, 114);
    const QString who = customer ? QStringLiteral("cliente") : QStringLiteral("fornitore");
    using Kind = GridColumn::Kind;
    const QList<GridColumn> columns = {
        {customer ? "numc" : "numf",
         6,
         34,
         Kind::Label,
         QStringLiteral("numero d'ordine alfabetico del ") + who,
         {},
         captionStyle(intenseYellow)},
        {customer ? "regc" : "regf",
         42,
         34,
         Kind::Label,
         QStringLiteral("numero di registro del ") + who,
         {},
         captionStyle(lightCyan)},
        {customer ? "client" : "forn",
         78,
         172,
         Kind::Label,
         QStringLiteral("nominativo del ") + who,
         {},
         captionStyle(lightCyan)},
        {customer ? "Optionc" : "Optionf", 254, 18, Kind::Option, {}},
        {customer ? "delclient" : "delforn", 274, 18, Kind::Trash, {}},
    };
    auto *rows =
        new RowGrid(frame, columns,
                    {18, 19, 17, RegistryModel::visibleRows, customer ? "VScrollc" : "VScrollf",
                     QRect(294, 18, 14, 93), RegistryModel::maxScroll});
    connect(rows, &RowGrid::clicked, this, [this, kind](int row, int column) {
        if (column == Option) {
            m_model.select(kind, row);
            refresh();
        } else if (column == Remove) {
            m_model.removeRow(kind, row);
        }
    });
    connect(rows, &RowGrid::scrolled, this,
            [this, kind](int position) { m_model.setScrollPosition(kind, position); });
    m_lists[customer ? 0 : 1] = rows;
}

void RegistryWindow::buildContactCard()
{
    auto *frame = new QGroupBox(QStringLiteral("dati anagrafici"), canvas());
    frame->setObjectName(QStringLiteral("Frame3"));
    frame->setGeometry(4, 116, 314, 254);
    struct Field
    {
        const char *name;
        const char *label;
        const char *tooltip;
        bool essential;
    };
    const Field fields[] = {
        {"rag", "ragione sociale", "sig., sig.ra, società, srl, dott., ente", true},
        {"nom", "cognome e nome", "cognome e nome o denominazione del cliente o del fornitore",
         true},
        {"ind", "indirizzo", "via e numero civico", true},
        {"cit", "città", "città di residenza del cliente", true},
        {"reg", "regione", "regione di residenza del cliente", true},
        {"cod", "codice fiscale", "codice fiscale del cliente", true},
        {"piv", "partita iva", "partita iva del cliente", true},
        {"tel", "numero di telefono", "numero di telefono compreso di prefisso", false},
        {"numfax", "numero di fax", "numero di fax del cliente, se esistente", false},
        {"em", "indirizzo email", "indirizzo email se esistente", false},
    };
    for (int i = 0; i < 10; ++i) {
        const int y = 18 + i * 23;
        const Field &f = fields[i];
        CanvasControls::label(frame, QStringLiteral("lbl") + QLatin1String(f.name),
                              QString::fromUtf8(f.label), QRect(6, y, 98, 19),
                              captionStyle(f.essential ? intenseYellow : paleYellow),
                              QString::fromUtf8(f.tooltip));
        QLineEdit *edit = CanvasControls::field(
            frame, QLatin1String(f.name), QRect(106, y, 118, 20), QString::fromUtf8(f.tooltip));
        connect(edit, &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_model.setContactField(i, text); });
        m_contactFields[i] = edit;
    }
    const auto saveNew = [this](NameKind kind) {
        m_model.saveAsNew(kind);
        refresh();
    };
    connect(button(frame, QStringLiteral("salvaregistro_1"), QStringLiteral("salva cliente"),
                   QRect(228, 18, 80, 24),
                   QStringLiteral("cliccare per archiviare i dati come cliente")),
            &QPushButton::clicked, this, [saveNew] { saveNew(NameKind::Customer); });
    connect(button(frame, QStringLiteral("salvaregistro_2"), QStringLiteral("salva fornitore"),
                   QRect(228, 46, 80, 24),
                   QStringLiteral("cliccare per archiviare i dati come fornitore")),
            &QPushButton::clicked, this, [saveNew] { saveNew(NameKind::Supplier); });
    connect(button(frame, QStringLiteral("modifiche"), QStringLiteral("salva modifiche"),
                   QRect(228, 74, 80, 24),
                   QStringLiteral("cliccare per archiviare i dati modificati")),
            &QPushButton::clicked, this, [this] {
                m_model.saveChanges();
                refresh();
            });
    connect(
        button(frame, QStringLiteral("copia"), QStringLiteral("copia"), QRect(228, 156, 80, 24),
               QStringLiteral("cliccare per copiare i dati da inserire in un altro nominativo")),
        &QPushButton::clicked, this, [this] { m_model.copy(); });
    m_paste =
        button(frame, QStringLiteral("incolla"), QStringLiteral("incolla"), QRect(228, 184, 80, 24),
               QStringLiteral("cliccare per incollare i dati copiati da un altro nominativo"));
    connect(m_paste, &QPushButton::clicked, this, [this] { m_model.paste(); });
    buildElectronicInvoiceData(frame);
}

void RegistryWindow::changeFiscal(const std::function<void(CustomerFiscalData &)> &change)
{
    CustomerFiscalData fiscal = m_model.fiscal();
    change(fiscal);
    m_model.setFiscal(fiscal);
}

void RegistryWindow::buildElectronicInvoiceData(QWidget *frame)
{
    const auto typed = [this](QLineEdit *edit, QString CustomerFiscalData::*member) {
        connect(edit, &QLineEdit::textEdited, this, [this, member](const QString &text) {
            changeFiscal([&](CustomerFiscalData &f) { f.*member = text; });
        });
    };
    // In the column of the buttons, where it has room.
    m_cap = CanvasControls::field(frame, QStringLiteral("cap"), QRect(228, 233, 48, 18),
                                  QStringLiteral("CAP del cliente, cinque cifre (fattura "
                                                 "elettronica)"));
    m_cap->setPlaceholderText(QStringLiteral("CAP"));
    typed(m_cap, &CustomerFiscalData::cap);
    m_provincia = CanvasControls::field(frame, QStringLiteral("prov"), QRect(280, 233, 28, 18),
                                        QStringLiteral("sigla della provincia del cliente"));
    m_provincia->setPlaceholderText(QStringLiteral("PR"));
    m_provincia->setMaxLength(2);
    typed(m_provincia, &CustomerFiscalData::provincia);

    m_kind = new QComboBox(frame);
    m_kind->setObjectName(QStringLiteral("tipocliente"));
    m_kind->setGeometry(228, 104, 80, 20);
    m_kind->setToolTip(QStringLiteral("il tipo di cliente: un consumatore privato non opera la "
                                      "ritenuta d'acconto; un'impresa, un ente o un "
                                      "professionista sì"));
    m_kind->addItems(
        {QStringLiteral("non indic."), QStringLiteral("privato"), QStringLiteral("impresa")});
    connect(m_kind, &QComboBox::activated, this, [this](int index) {
        changeFiscal([&](CustomerFiscalData &f) { f.kind = CustomerKind(index); });
    });
    m_recipient = CanvasControls::field(frame, QStringLiteral("coddest"), QRect(228, 128, 80, 20),
                                        QStringLiteral("il codice destinatario del cliente per "
                                                       "la fattura elettronica (sette caratteri)"));
    m_recipient->setPlaceholderText(QStringLiteral("cod. destinat."));
    m_recipient->setMaxLength(7);
    typed(m_recipient, &CustomerFiscalData::codiceDestinatario);
    m_pec = CanvasControls::field(frame, QStringLiteral("pec"), QRect(228, 211, 80, 20),
                                  QStringLiteral("l'indirizzo di posta elettronica certificata "
                                                 "del cliente, se non ha un codice destinatario"));
    m_pec->setPlaceholderText(QStringLiteral("PEC"));
    typed(m_pec, &CustomerFiscalData::pec);
}

void RegistryWindow::buildJobCard()
{
    m_jobFrame = new QGroupBox(canvas());
    m_jobFrame->setObjectName(QStringLiteral("Frame4"));
    m_jobFrame->setGeometry(322, 116, 314, 254);
    m_jobScroll = CanvasControls::scrollBar(m_jobFrame, QStringLiteral("scrollalav"),
                                            QRect(6, 19, 196, 15), FileNames::maxJobNumber, false);
    connect(m_jobScroll, &QScrollBar::valueChanged, this,
            [this](int value) { m_model.setJobNumber(value); });

    struct Field
    {
        const char *name;
        const char *caption;
        const char *tooltip;
        const char *buttonName;                 // empty for a label
        FrameAction action = FrameAction::Fin2; // what the button runs
    };
    const Field fields[] = {
        {"lav", "lavoro richiesto", "cliccare per gestire le fasi lavorative", "lavor",
         FrameAction::Fin3},
        {"dat", "data incarico", "la data dell'incarico nel formato gg/mm/aa", ""},
        {"modal", "modalità", "lettera, delibera, verbale, cliccare per gestire la corrispondenza",
         "modalit", FrameAction::Fin4},
        {"cons", "data consegna", "data della consegna del lavoro di cui all'incarico (gg/mm/aa)",
         ""},
        {"onor", "totale onorario",
         "cliccare per registrare o visualizzare le entrate e le uscite relative alla scheda",
         "accont", FrameAction::Fin5},
        {"cart", "n.cartella",
         "la cartella fisica dove è conservato il lavoro, cliccare per visualizzare l'archivio",
         "cartel", FrameAction::Fin7},
        {"scaff", "scaffale", "lo scaffale dove è archiviato il lavoro", ""},
        {"rip", "ripiano", "il ripiano dello scaffale dove è archiviato il lavoro", ""},
        {"resp", "responsabile", "il responsabile del lavoro", ""},
        {"coll", "collaboratore", "il collaboratore che ha curato la pratica", ""},
    };
    for (int i = 0; i < 10; ++i) {
        const int y = 40 + i * 21;
        const Field &f = fields[i];
        const QRect captionRect(6, y, 98, 19);
        if (*f.buttonName) {
            auto *b = button(m_jobFrame, QLatin1String(f.buttonName), QString::fromUtf8(f.caption),
                             captionRect, QString::fromUtf8(f.tooltip));
            // The same entries as the registry's own "Finestra ..." menu entries.
            const FrameAction action = f.action;
            connect(b, &QPushButton::clicked, this, [this, action] { trigger(action); });
        } else {
            CanvasControls::label(m_jobFrame, QStringLiteral("lbl") + QLatin1String(f.name),
                                  QString::fromUtf8(f.caption), captionRect,
                                  captionStyle(paleYellow), QString::fromUtf8(f.tooltip));
        }
        QLineEdit *edit = CanvasControls::field(m_jobFrame, QLatin1String(f.name),
                                                QRect(106, y, i == 5 ? 130 : 202, 19));
        connect(edit, &QLineEdit::textEdited, this,
                [this, i](const QString &text) { m_model.setJobField(i, text); });
        m_jobFields[i] = edit;
    }
    // The folder check belongs to the archive, which hands it over.
    button(m_jobFrame, QStringLiteral("ccar"), QStringLiteral("Controlla"),
           QRect(240, 40 + 5 * 21, 68, 19),
           QStringLiteral("cliccare per controllare il numero di cartella disponibile"))
        ->setEnabled(false);
    connect(button(m_jobFrame, QStringLiteral("salvascheda"), QStringLiteral("salva lavoro"),
                   QRect(206, 15, 102, 22),
                   QStringLiteral("cliccare per salvare i dati della scheda")),
            &QPushButton::clicked, this, [this] {
                m_model.saveJob();
                refresh();
            });
}

void RegistryWindow::setFolderCheck(const std::function<void()> &check)
{
    auto *ccar = findChild<QPushButton *>(QStringLiteral("ccar"));
    ccar->setEnabled(true);
    connect(ccar, &QPushButton::clicked, this, [this, check] {
        check();
        refresh();
    });
}

void RegistryWindow::refresh()
{
    for (NameKind kind : {NameKind::Customer, NameKind::Supplier}) {
        RowGrid &list = *m_lists[kind == NameKind::Customer ? 0 : 1];
        const QString open = kind == NameKind::Customer
                                 ? QStringLiteral("cliccare per aprire la scheda del cliente ")
                                 : QStringLiteral("cliccare per aprire la scheda del fornitore ");
        const QString remove = kind == NameKind::Customer
                                   ? QStringLiteral("cliccare per cancellare il cliente ")
                                   : QStringLiteral("cliccare per cancellare il fornitore ");
        const auto rows = m_model.rows(kind);
        for (int i = 1; i <= RegistryModel::visibleRows; ++i) {
            const ListRow &row = rows[i - 1];
            list.showText(i, Number, QString::number(row.position));
            list.showText(i, Registration,
                          row.registration ? QString::number(row.registration) : QString());
            list.showText(i, Name, row.name);
            list.showChecked(i, Option, row.optionOn);
            list.cell(i, Option)->setToolTip(open + row.name);
            list.cell(i, Remove)->setToolTip(remove + row.name);
        }
        list.showScroll(m_model.scrollPosition(kind));
    }
    for (int i = 0; i < 10; ++i) {
        showText(m_contactFields[i], m_model.contact()[i]);
        showText(m_jobFields[i], m_model.job()[i]);
    }
    const CustomerFiscalData &fiscal = m_model.fiscal();
    showText(m_cap, fiscal.cap);
    showText(m_provincia, fiscal.provincia);
    showText(m_recipient, fiscal.codiceDestinatario);
    showText(m_pec, fiscal.pec);
    {
        const QSignalBlocker blocker(m_kind);
        m_kind->setCurrentIndex(int(fiscal.kind));
    }
    m_contactFields[RegistryModel::Nom]->setEnabled(m_model.isNameEnabled());
    m_paste->setEnabled(m_model.isPasteEnabled());
    m_jobFrame->setTitle(m_model.jobCaption());
    {
        const QSignalBlocker blocker(m_jobScroll);
        m_jobScroll->setValue(m_model.jobNumber());
    }
    showStepHint(m_model.stepHint());
}

QStringList RegistryWindow::inlineHelp() const
{
    return {
        QStringLiteral("- Scegliere il cliente o il fornitore nelle tabelle in alto;"),
        QStringLiteral("- digitare o modificare i dati anagrafici relativi e archiviarli;"),
        QStringLiteral("- digitare o modificare i dati di ogni cartella di lavoro e archiviarli;"),
        QStringLiteral("- seguire le indicazioni in linea nella casella gialla;"),
        QStringLiteral(
            "- procedere con gli appositi tasti della cartella di lavoro per altri dati;"),
        QStringLiteral("- procedere con le stampe cliccando su File e scegliendo l'opzione "
                       "desiderata."),
    };
}

void RegistryWindow::buildPrintMenu(QMenu *fileMenu)
{
    auto *submenu = fileMenu->addMenu(QStringLiteral("S&tampa"));
    submenu->setObjectName(QStringLiteral("stam"));

    using Compose = std::function<OutputResult(RegistryPrints &)>;
    const std::tuple<const char *, const char *, Compose> entries[] = {
        {"stampaclienti", "elenco clienti archiviati",
         [](RegistryPrints &p) { return p.nameList(NameKind::Customer); }},
        {"stampafornitori", "elenco fornitori archiviati",
         [](RegistryPrints &p) { return p.nameList(NameKind::Supplier); }},
        {"stampascheda", "dati anagrafici visualizzati",
         [](RegistryPrints &p) { return p.contactCard(); }},
        {"stampaschede", "dati anagrafici dell'elenco",
         [](RegistryPrints &p) { return p.contactCards(); }},
        {"stampalavoro", "scheda lavoro", [](RegistryPrints &p) { return p.jobCard(); }},
        {"stampalavori", "tutte le schede-lavoro del cliente o fornitore",
         [](RegistryPrints &p) { return p.jobCards(); }},
    };
    for (const auto &[name, caption, compose] : entries) {
        if (!submenu->isEmpty())
            submenu->addSeparator();
        QAction *entry = submenu->addAction(QString::fromUtf8(caption));
        entry->setObjectName(QLatin1String(name));
        connect(entry, &QAction::triggered, this, [this, compose] { print(compose); });
    }
}

void RegistryWindow::print(const std::function<OutputResult(RegistryPrints &)> &compose)
{
    m_model.print(compose);
}

void RegistryWindow::closeEvent(QCloseEvent *event)
{
    event->ignore();
    trigger(FrameAction::FileExit);
}
