#include "shell/StartupValues.h"

StartupValues StartupValues::initialValues()
{
    StartupValues v;
    v.productTitle = QStringLiteral("Gestrum");
    v.subtitle = QStringLiteral("gestione dello studio professionale");
    v.version = QStringLiteral("2.06.05");
    v.versionDate = QStringLiteral("11/09/2007");
    v.finalYear = 11;
    v.deleteDialogTitle =
        QStringLiteral("Elimina: seleziona il file desiderato e clicca su Apri per cancellarlo");
    return v;
}

StartupValues StartupValues::withMessageTitles()
{
    StartupValues v = initialValues();
    v.helpTitle = v.productTitle + QStringLiteral(": aiuto in linea");
    v.checkTitle =
        v.productTitle + QStringLiteral(": controllo dati immessi nella finestra attiva");
    return v;
}
