#include "shell/FrameTable.h"

#include <QHash>

#include <tuple>

namespace {

QList<FrameActionInfo> buildActions()
{
    using A = FrameAction;
    QList<FrameActionInfo> actions = {
        {A::FileOpen, "apri", "&Apri...", "apri file"},
        {A::FileSave, "salva", "&Salva", "salva file"},
        {A::FileSaveAs, "salvaconnome", "Salva con &nome...", ""},
        {A::FileDelete, "elimina", "&Elimina...", "cancella file"},
        {A::FilePrint, "stampa", "S&tampa", "stampa dati finestra"},
        {A::FileExit, "esci", "Es&ci", "uscita da Gestrum"},
        {A::EditCheck, "controlla", "&Controlla dati immessi", "controlla dati finestra"},
        {A::EditClear, "cancella", "Cancella &dati finestra", "cancella dati immessi"},
        {A::EditClearJob, "cancellalavoro", "Cancella dati &lavoro", ""},
        {A::HelpGuide, "guida", "&Guida in linea", "guida in linea"},
        {A::HelpTips, "suggerimenti", "&Suggerimenti...", "suggerimenti"},
        {A::HelpSupport, "supporto", "Supporto &prodotto", "supporto prodotto"},
        {A::HelpAbout, "informazioni", "&Informazioni su Gestrum", "informazioni su Gestrum"},
        {A::OwnGuide, "finestra", "", ""},
        {A::ToolbarPrint, "stampatoolbar", "", "stampa dati finestra"},
        {A::ToolbarClear, "cancellatoolbar", "", "cancella dati immessi"},
        {A::ExitButton, "esco", "&USCITA", "cliccare per uscire da Gestrum"},
        {A::GuideButton, "guidainlinea", "&Guida in linea",
         "cliccare per visualizzare gli Argomenti della guida"},
        {A::AiutoButton, "aiuto", "&AIUTO", "cliccare per visualizzare l'aiuto in linea"},
        {A::ForwardButton, "cmdavanti", "", ""},
    };
    const QStringList windowNames = {
        "Dati studio", "Anagrafica", "Fasi lavorative", "Corrispondenza", "Entrate e uscite",
        "Fatture",     "Archivio",   "Statistiche",     "Massime",        "Modelli"};
    for (int n = 1; n <= 10; ++n) {
        const QString name = windowNames.at(n - 1);
        actions.append({FrameTable::showAction(WindowId(n)), QStringLiteral("fin%1").arg(n),
                        QStringLiteral("Finestra ") + name,
                        QStringLiteral("visualizza finestra '%1'").arg(name)});
    }
    return actions;
}

WindowSpec spec(WindowId id, const char *objectName, const char *title, const char *guide,
                const char *windowName, Reach reach = Reach::Direct)
{
    WindowSpec window;
    window.id = id;
    window.objectName = QString::fromUtf8(objectName);
    window.title = QString::fromUtf8(title);
    window.guide = QString::fromUtf8(guide);
    window.ownQuestion =
        QStringLiteral("E' questa la finestra '%1': si vuole la guida della finestra?")
            .arg(QString::fromUtf8(windowName));
    window.reach = reach;
    return window;
}

// The way back to the registry window beside a window's step hint.
EntryButton backToRegistry(const char *objectName, const QRect &geometry)
{
    return {QString::fromUtf8(objectName), QStringLiteral("A&nagrafica"),
            QStringLiteral("cliccare per visualizzare la finestra Anagrafica"), geometry,
            FrameAction::Fin2};
}

// The print button beside a window's step hint.
EntryButton printButton(const char *objectName, const QRect &geometry,
                        const char *tooltip = "cliccare per stampare i dati della finestra")
{
    return {QString::fromUtf8(objectName), QStringLiteral("&Stampa"), QString::fromUtf8(tooltip),
            geometry, FrameAction::FilePrint};
}

QList<WindowSpec> buildWindows()
{
    using A = FrameAction;
    // The studio and registry windows: a forward button "cmdavanti" beside
    // the step hint, the other buttons moved right to make room.
    const auto withForward = [](const QRect &passo, const char *caption, const char *tooltip,
                                FrameAction action) {
        BottomBar bottom;
        bottom.passo = passo;
        bottom.passoTooltip =
            QStringLiteral("indicazioni sulla corretta procedura di immissione dei dati");
        bottom.aiuto = {392, 374, 66, 22};
        bottom.guide = {462, 374, 98, 22};
        bottom.exit = {564, 374, 70, 22};
        return std::pair(bottom, EntryButton{"cmdavanti",
                                             QString::fromUtf8(caption),
                                             QString::fromUtf8(tooltip),
                                             {310, 374, 78, 22},
                                             action});
    };
    OwnToolbar results;
    results.resultsPrint = true;

    WindowSpec studio = spec(WindowId::Studio, "datistudio", "Gestrum: impostazioni generali",
                             "guidastudio", "Dati studio");
    // Only the toolbar empties the studio window, not its menu entry.
    studio.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::ToolbarClear};
    // Two lines: the hints of this window are long. The window checks its
    // data before going on.
    std::tie(studio.bottom, studio.forward) = withForward(
        {6, 368, 300, 30}, "&Procedi", "cliccare per visualizzare la finestra Anagrafica", A::Fin2);
    studio.printCaption = "S&tampa dati finestra";

    WindowSpec registry =
        spec(WindowId::Registry, "anagrafica", "Gestrum: anagrafica e dati generali",
             "guidaanagrafica", "Anagrafica", Reach::RecordedPoint);
    registry.toolbar = {A::FileDelete, A::FileDelete, A::ToolbarPrint, A::EditCheck, A::EditClear};
    std::tie(registry.bottom, registry.forward) =
        withForward({6, 374, 300, 22}, "&Statistiche",
                    "cliccare per visualizzare la finestra Statistiche", A::Fin8);
    registry.clearCaption = "Cancella &dati anagrafici";
    registry.clearObjectName = "cancelladati";
    registry.clearsJob = true;

    WindowSpec phases = spec(WindowId::Phases, "lavorative", "Gestrum: fasi lavorative",
                             "guidalavorative", "Fasi lavorative", Reach::RegistryShownThenChecked);
    phases.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditClear, A::EditClear};
    // The print button and the way back stand beside the step hint, which
    // takes two lines: the hints wrap.
    phases.bottom.passo = {6, 368, 222, 30};
    phases.bottom.exitObjectName = "cmdesci";
    phases.forward = backToRegistry("indietro", {292, 374, 62, 22});
    phases.print = printButton("stampadati", {236, 374, 56, 22});
    phases.printCaption = "S&tampa dati finestra";

    WindowSpec letters = spec(WindowId::Letters, "lettere", "Gestrum: corrispondenza",
                              "guidalettere", "Corrispondenza", Reach::RecordedPointThenChecked);
    letters.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::EditClear};
    letters.bottom.passo = {6, 368, 282, 30};
    letters.exitObjectName = "usci";
    letters.forward = backToRegistry("indietro", {292, 374, 62, 22});

    WindowSpec ledger = spec(WindowId::Ledger, "acconti", "Gestrum: entrate e uscite",
                             "guidaacconti", "Entrate e uscite", Reach::RecordedPointThenChecked);
    ledger.toolbar = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck,
                      A::EditClear};
    // Two lines: the longer hints wrap.
    ledger.bottom = {{4, 368, 290, 30},
                     {426, 372, 54, 22},
                     {484, 372, 84, 22},
                     {572, 372, 62, 22},
                     QString(),
                     "cliccare per avere indicazioni sulla immissione dei dati",
                     "cliccare per visualizzare il Sommario della guida",
                     "cmdesci",
                     "US&CITA"};
    ledger.forward = backToRegistry("Command5", {354, 372, 68, 22});
    ledger.print = printButton("stampa", {298, 372, 52, 22});
    ledger.printCaption = "S&tampa dati finestra";
    // The name "stampa" belongs to the window's print button.
    ledger.printObjectName = "stampare";

    // The read-only views: the step hint on two lines, a print button and a
    // way back to the registry beside it.
    const auto readOnlyBottom = [&ledger](WindowSpec &window, const char *forwardName) {
        window.bottom = ledger.bottom;
        window.bottom.passoTooltip = QStringLiteral("indicazioni sull'uso della finestra");
        window.forward = ledger.forward;
        window.forward->objectName = QString::fromUtf8(forwardName);
        window.print = ledger.print;
        window.printCaption = "S&tampa dati finestra";
        window.printObjectName = "stampare";
    };
    WindowSpec invoices = spec(WindowId::Invoices, "fatture", "Gestrum: elenco fatture emesse",
                               "guidafatture", "Fatture");
    readOnlyBottom(invoices, "Command5");
    invoices.bottom.aiutoTooltip = "cliccare per visualizzare gli aiuti in linea";

    WindowSpec archive = spec(WindowId::Archive, "archivio", "Gestrum: cartelle e archivio",
                              "guidaarchiviazione", "Archivio", Reach::RegistryChecked);
    archive.toolbar = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::EditClear,
                       A::EditClear};
    readOnlyBottom(archive, "anagr");
    // The help and guide buttons say what the frame's say.
    archive.bottom.aiutoTooltip.clear();
    archive.bottom.guideTooltip.clear();

    WindowSpec statistics =
        spec(WindowId::Statistics, "statistiche", "Gestrum: statistiche e stampe",
             "guidastatistiche", "Statistiche");
    statistics.toolbar = results;
    // Two lines: the hint after a choice is long.
    statistics.bottom.passo = {6, 368, 270, 30};
    statistics.bottom.passoTooltip =
        QStringLiteral("indicazioni sulla corretta procedura di gestione della finestra");
    statistics.bottom.aiutoTooltip = QStringLiteral("cliccare per avere gli aiuti in linea");
    statistics.forward = backToRegistry("anag", {282, 374, 72, 22});
    statistics.printCaption = "S&tampa risultati della richiesta";
    WindowSpec maxims =
        spec(WindowId::Maxims, "massime", "Gestrum: massime", "guidamassime", "Massime");
    maxims.toolbar = results;
    maxims.bottom.passoTooltip = "indicazioni sulla procedura e sul numero di massime disponibili";
    maxims.checkCaption = "Controllo &dati immessi";
    maxims.clearCaption = "C&ancella dati finestra";
    maxims.exitObjectName = "usci";
    WindowSpec templates =
        spec(WindowId::Templates, "modelli", "Gestrum: modelli per il professionista",
             "guidamodelli", "Modelli");
    templates.toolbar = results;
    // Two lines for the hint, then the window's export and forum buttons.
    templates.bottom = {{6, 368, 250, 30},
                        {382, 374, 62, 22},
                        {448, 374, 100, 22},
                        {566, 374, 68, 22},
                        "indicazioni sulla corretta procedura di gestione dei dati",
                        "cliccare per avere gli aiuti in linea",
                        "cliccare per visualizzare il Sommario della guida",
                        "cmdesci",
                        QString()};
    templates.print =
        printButton("stampa", {262, 374, 56, 22}, "cliccare per esportare il documento su Word");
    templates.printCaption = "Stampa modello visualizzato";
    // The name "stampa" belongs to the window's export button.
    templates.printObjectName = "stampare";

    return {studio,   registry, phases,     letters, ledger,
            invoices, archive,  statistics, maxims,  templates};
}

} // namespace

namespace FrameTable {

const FrameActionInfo &action(FrameAction id)
{
    static const QList<FrameActionInfo> actions = buildActions();
    static const QHash<int, int> byId = [] {
        QHash<int, int> h;
        for (int i = 0; i < actions.size(); ++i)
            h.insert(int(actions[i].id), i);
        return h;
    }();
    return actions.at(byId.value(int(id)));
}

const QList<WindowSpec> &windows()
{
    static const QList<WindowSpec> specs = buildWindows();
    return specs;
}

const WindowSpec &window(WindowId id)
{
    return windows().at(int(id) - 1);
}

QString objectName(WindowId id)
{
    return window(id).objectName;
}

std::optional<WindowId> windowNamed(const QString &objectName)
{
    for (const WindowSpec &spec : windows()) {
        if (spec.objectName == objectName)
            return spec.id;
    }
    return std::nullopt;
}

FrameAction showAction(WindowId id)
{
    return FrameAction(int(FrameAction::Fin1) + int(id) - 1);
}

std::optional<WindowId> shownWindow(FrameAction action)
{
    const int n = int(action) - int(FrameAction::Fin1) + 1;
    if (n < 1 || n > 10)
        return std::nullopt;
    return WindowId(n);
}

QList<ToolbarPosition> toolbar(WindowId id)
{
    using A = FrameAction;
    const OwnToolbar &own = window(id).toolbar;
    QList<ToolbarPosition> positions = {
        {false, own.openSave, "apri file"},
        {false, own.openSave, "salva file"},
        {false, own.remove, "cancella file"},
        {false, own.print,
         own.resultsPrint ? "stampa risultati della richiesta" : "stampa dati finestra"},
        {true, A::FileOpen, ""},
    };
    for (const WindowSpec &spec : windows()) {
        const FrameAction show = showAction(spec.id);
        positions.append({false, show, action(show).tooltip});
    }
    positions.append({true, A::FileOpen, ""});
    for (A a : {A::HelpGuide, A::HelpTips, A::HelpSupport, A::HelpAbout})
        positions.append({false, a, action(a).tooltip});
    positions.append({true, A::FileOpen, ""});
    positions.append({false, own.check, "controlla dati finestra"});
    positions.append({false, own.clear, "cancella dati immessi"});
    positions.append({false, A::FileExit, "uscita da Gestrum"});
    return positions;
}

QString finestraCaption(WindowId id)
{
    return QStringLiteral("Fi&nestra n.%1 di 10").arg(int(id));
}

} // namespace FrameTable
