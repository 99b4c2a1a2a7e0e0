#include "shell/FrameTable.h"

#include <QHash>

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
        {A::EditClear, "cancelladati", "Cancella &dati finestra", "cancella dati immessi"},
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

QList<WindowSpec> buildWindows()
{
    using A = FrameAction;
    const QString dataProcedure =
        QStringLiteral("indicazioni sulla corretta procedura di immissione dei dati");
    const OwnToolbar prints{A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::FileExit,
                            A::FileExit};
    const OwnToolbar results{A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::FileExit,
                             A::FileExit, true};
    const auto question = [](const char *name) {
        return QStringLiteral("E' questa la finestra '%1': si vuole la guida della finestra?")
            .arg(QLatin1String(name));
    };

    WindowSpec studio{WindowId::Studio, "datistudio", "Gestrum: impostazioni generali",
                      "guidastudio", question("Dati studio")};
    // Only the toolbar empties the studio window, not its menu entry.
    studio.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck,
                      A::ToolbarClear};
    // Two lines: the hints of this window are long.
    studio.bottom.passo = {6, 368, 300, 30};
    studio.bottom.passoTooltip = dataProcedure;
    studio.bottom.aiuto = {392, 374, 66, 22};
    studio.bottom.guide = {462, 374, 98, 22};
    studio.bottom.exit = {564, 374, 70, 22};
    // The window checks its data before going on.
    studio.forward = ForwardButton{"cmdavanti", "&Procedi",
                                   "cliccare per visualizzare la finestra Anagrafica",
                                   {310, 374, 78, 22}, A::Fin2};
    studio.printCaption = "S&tampa dati finestra";

    WindowSpec registry{WindowId::Registry, "anagrafica", "Gestrum: anagrafica e dati generali",
                        "guidaanagrafica", question("Anagrafica"), Reach::RecordedPoint};
    registry.toolbar = {A::FileDelete, A::FileDelete, A::ToolbarPrint, A::EditCheck,
                        A::EditClear};
    registry.bottom.passo = {6, 374, 300, 22};
    registry.bottom.passoTooltip = dataProcedure;
    registry.bottom.aiuto = {392, 374, 66, 22};
    registry.bottom.guide = {462, 374, 98, 22};
    registry.bottom.exit = {564, 374, 70, 22};
    registry.forward = ForwardButton{"cmdavanti", "&Statistiche",
                                     "cliccare per visualizzare la finestra Statistiche",
                                     {310, 374, 78, 22}, A::Fin8};
    registry.clearCaption = "Cancella &dati anagrafici";
    registry.clearsJob = true;

    WindowSpec phases{WindowId::Phases, "lavorative", "Gestrum: fasi lavorative",
                      "guidalavorative", question("Fasi lavorative"),
                      Reach::RegistryShownThenChecked};
    phases.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditClear, A::EditClear};
    // The print button (stampadati) and the way back stand beside the step hint.
    // Two lines: the hints wrap.
    phases.bottom.passo = {6, 368, 222, 30};
    phases.bottom.exitObjectName = "cmdesci";
    phases.forward = ForwardButton{"indietro", "A&nagrafica",
                                   "cliccare per visualizzare la finestra Anagrafica",
                                   {292, 374, 62, 22}, A::Fin2};
    phases.printCaption = "S&tampa dati finestra";

    WindowSpec letters{WindowId::Letters, "lettere", "Gestrum: corrispondenza", "guidalettere",
                       question("Corrispondenza"), Reach::RecordedPointThenChecked};
    letters.toolbar = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::EditClear};
    letters.bottom.passo = {6, 368, 282, 30};
    letters.forward = ForwardButton{"indietro", "A&nagrafica",
                                    "cliccare per visualizzare la finestra Anagrafica",
                                    {292, 374, 62, 22}, A::Fin2};

    WindowSpec ledger{WindowId::Ledger, "acconti", "Gestrum: entrate e uscite", "guidaacconti",
                      question("Entrate e uscite"), Reach::RecordedPointThenChecked};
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
    ledger.forward = ForwardButton{"Command5", "A&nagrafica",
                                   "cliccare per visualizzare la finestra Anagrafica",
                                   {354, 372, 68, 22}, A::Fin2};
    ledger.printCaption = "S&tampa dati finestra";
    // The name "stampa" belongs to the window's print button.
    ledger.printObjectName = "stampare";

    WindowSpec invoices{WindowId::Invoices, "fatture", "Gestrum: elenco fatture emesse",
                        "guidafatture", question("Fatture")};
    invoices.toolbar = prints;

    WindowSpec archive{WindowId::Archive, "archivio", "Gestrum: cartelle e archivio",
                       "guidaarchiviazione", question("Archivio"), Reach::RegistryChecked};
    archive.toolbar = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::EditClear,
                       A::EditClear};

    WindowSpec statistics{WindowId::Statistics, "statistiche", "Gestrum: statistiche e stampe",
                          "guidastatistiche", question("Statistiche")};
    statistics.toolbar = results;
    WindowSpec maxims{WindowId::Maxims, "massime", "Gestrum: massime", "guidamassime",
                      question("Massime")};
    maxims.toolbar = results;
    WindowSpec templates{WindowId::Templates, "modelli", "Gestrum: modelli per il professionista",
                         "guidamodelli", question("Modelli")};
    templates.toolbar = results;

    return {studio, registry, phases, letters, ledger, invoices, archive, statistics, maxims,
            templates};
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
