#include "shell/ExitProcedure.h"

#include "shell/Dialogs.h"
#include "shell/Workspace.h"

namespace ExitProcedure {

const QStringList &unloadOrder()
{
    static const QStringList order = {"datistudio",       "anagrafica",      "lavorative",
                                      "acconti",          "statistiche",     "fatture",
                                      "lettere",          "archivio",        "massime",
                                      "modelli",          "supportoclienti", "informa",
                                      "sommario",         "manuale",         "guidafunzionamento",
                                      "guidaarchivio",    "guidastampa",     "guidastudio",
                                      "guidaanagrafica",  "guidalavorative", "guidaacconti",
                                      "guidalettere",     "guidafatture",    "guidaarchiviazione",
                                      "guidastatistiche", "guidamassime",    "guidamodelli",
                                      "frmTip",           "prodotti"};
    return order;
}

bool confirm(const Workspace &workspace)
{
    const auto answer = workspace.dialogs().ask(
        Dialogs::Icon::Question,
        QStringLiteral("Attenzione: i dati non archiviati andranno persi !"),
        QStringLiteral("Vuoi uscire da ") + workspace.values().productTitle + u'?',
        Dialogs::Buttons::YesNo, Dialogs::Answer::No);
    return answer != Dialogs::Answer::No;
}

} // namespace ExitProcedure
