#pragma once

#include <QString>

// Every window of the program. The ten working windows carry the numbers of
// their own "Finestra n. di 10" entry.
enum class WindowId
{
    DatiStudio = 1,
    Anagrafica,
    Lavorative,
    Lettere,
    Acconti,
    Fatture,
    Archivio,
    Statistiche,
    Massime,
    Modelli,
    Splash,
    Sommario,
    Tip,
    Informa,
    SupportoClienti,
    Prodotti,
    Manuale,
    Guide, // one of the guide windows; see WorkingWindows::guideName
};

// The object names by which windows are known ("anagrafica", "guidaacconti").
QString windowObjectName(WindowId id);
