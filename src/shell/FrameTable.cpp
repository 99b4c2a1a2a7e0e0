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
    };
    const QStringList windowNames = {
        "Dati studio", "Anagrafica", "Fasi lavorative", "Corrispondenza", "Entrate e uscite",
        "Fatture",     "Archivio",   "Statistiche",     "Massime",        "Modelli"};
    for (int n = 1; n <= 10; ++n) {
        const QString name = windowNames.at(n - 1);
        actions.append({FrameTable::finAction(n), QStringLiteral("fin%1").arg(n),
                        QStringLiteral("Finestra ") + name,
                        QStringLiteral("visualizza finestra '%1'").arg(name)});
    }
    return actions;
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

const QList<WorkingWindowInfo> &workingWindows()
{
    static const QList<WorkingWindowInfo> windows = {
        {1, "datistudio", "Gestrum: impostazioni generali", "guidastudio",
         "E' questa la finestra 'Dati studio': si vuole la guida della finestra?"},
        {2, "anagrafica", "Gestrum: anagrafica e dati generali", "guidaanagrafica",
         "E' questa la finestra 'Anagrafica': si vuole la guida della finestra?"},
        {3, "lavorative", "Gestrum: fasi lavorative", "guidalavorative",
         "E' questa la finestra 'Fasi lavorative': si vuole la guida della finestra?"},
        {4, "lettere", "Gestrum: corrispondenza", "guidalettere",
         "E' questa la finestra 'Corrispondenza': si vuole la guida della finestra?"},
        {5, "acconti", "Gestrum: entrate e uscite", "guidaacconti",
         "E' questa la finestra 'Entrate e uscite': si vuole la guida della finestra?"},
        {6, "fatture", "Gestrum: elenco fatture emesse", "guidafatture",
         "E' questa la finestra 'Fatture': si vuole la guida della finestra?"},
        {7, "archivio", "Gestrum: cartelle e archivio", "guidaarchiviazione",
         "E' questa la finestra 'Archivio': si vuole la guida della finestra?"},
        {8, "statistiche", "Gestrum: statistiche e stampe", "guidastatistiche",
         "E' questa la finestra 'Statistiche': si vuole la guida della finestra?"},
        {9, "massime", "Gestrum: massime", "guidamassime",
         "E' questa la finestra 'Massime': si vuole la guida della finestra?"},
        {10, "modelli", "Gestrum: modelli per il professionista", "guidamodelli",
         "E' questa la finestra 'Modelli': si vuole la guida della finestra?"},
    };
    return windows;
}

const WorkingWindowInfo &workingWindow(int number)
{
    return workingWindows().at(number - 1);
}

FrameAction finAction(int number)
{
    return FrameAction(int(FrameAction::Fin1) + number - 1);
}

int finNumber(FrameAction action)
{
    const int n = int(action) - int(FrameAction::Fin1) + 1;
    return n >= 1 && n <= 10 ? n : 0;
}

QList<ToolbarPosition> toolbar(int windowNumber)
{
    using A = FrameAction;
    // Positions 1 to 4, 22 and 23 differ by window.
    struct Own
    {
        A p1, p3, p4, p22, p23;
    };
    Own own;
    switch (windowNumber) {
    case 2:
        own = {A::FileDelete, A::FileDelete, A::ToolbarPrint, A::EditCheck, A::EditClear};
        break;
    case 1:
        // Only the toolbar empties the studio window, not its menu entry.
        own = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::ToolbarClear};
        break;
    case 4:
        own = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::EditClear};
        break;
    case 3:
        own = {A::FileSave, A::ToolbarPrint, A::ToolbarPrint, A::EditClear, A::EditClear};
        break;
    case 5:
        own = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::EditCheck, A::EditClear};
        break;
    case 7:
        own = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::EditClear, A::EditClear};
        break;
    default:
        own = {A::ToolbarPrint, A::ToolbarPrint, A::ToolbarPrint, A::FileExit, A::FileExit};
        break;
    }
    const bool resultsPrint = windowNumber == 8 || windowNumber == 9 || windowNumber == 10;
    QList<ToolbarPosition> positions = {
        {false, own.p1, "apri file"},
        {false, own.p1, "salva file"},
        {false, own.p3, "cancella file"},
        {false, own.p4, resultsPrint ? "stampa risultati della richiesta" : "stampa dati finestra"},
        {true, A::FileOpen, ""},
    };
    for (int n = 1; n <= 10; ++n)
        positions.append({false, finAction(n), action(finAction(n)).tooltip});
    positions.append({true, A::FileOpen, ""});
    for (A a : {A::HelpGuide, A::HelpTips, A::HelpSupport, A::HelpAbout})
        positions.append({false, a, action(a).tooltip});
    positions.append({true, A::FileOpen, ""});
    positions.append({false, own.p22, "controlla dati finestra"});
    positions.append({false, own.p23, "cancella dati immessi"});
    positions.append({false, A::FileExit, "uscita da Gestrum"});
    return positions;
}

QString finestraCaption(int windowNumber)
{
    return QStringLiteral("Fi&nestra n.%1 di 10").arg(windowNumber);
}

} // namespace FrameTable
