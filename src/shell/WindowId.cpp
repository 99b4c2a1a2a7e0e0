#include "shell/WindowId.h"

QString windowObjectName(WindowId id)
{
    switch (id) {
    case WindowId::DatiStudio:
        return QStringLiteral("datistudio");
    case WindowId::Anagrafica:
        return QStringLiteral("anagrafica");
    case WindowId::Lavorative:
        return QStringLiteral("lavorative");
    case WindowId::Lettere:
        return QStringLiteral("lettere");
    case WindowId::Acconti:
        return QStringLiteral("acconti");
    case WindowId::Fatture:
        return QStringLiteral("fatture");
    case WindowId::Archivio:
        return QStringLiteral("archivio");
    case WindowId::Statistiche:
        return QStringLiteral("statistiche");
    case WindowId::Massime:
        return QStringLiteral("massime");
    case WindowId::Modelli:
        return QStringLiteral("modelli");
    case WindowId::Splash:
        return QStringLiteral("frmSplash");
    case WindowId::Sommario:
        return QStringLiteral("sommario");
    case WindowId::Tip:
        return QStringLiteral("frmTip");
    case WindowId::Informa:
        return QStringLiteral("informa");
    case WindowId::SupportoClienti:
        return QStringLiteral("supportoclienti");
    case WindowId::Prodotti:
        return QStringLiteral("prodotti");
    case WindowId::Manuale:
        return QStringLiteral("manuale");
    case WindowId::Guide:
        break;
    }
    return QString();
}
