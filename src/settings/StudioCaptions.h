#pragma once

#include <array>

// How the user knows the sixteen fields of the studio window, in the order
// of StudioSettingsModel's fields: the captions of the studio print and of
// the messages that name a field.
namespace StudioCaptions {

inline constexpr std::array<const char *, 16> fields = {
    "ragione sociale",
    "cognome e nome",
    "indirizzo",
    "città",
    "regione",
    "codice fiscale",
    "partita iva",
    "numero di telefono",
    "numero di fax",
    "indirizzo email",
    "indirizzo sito web",
    "altri dati",
    "denominazione cassa nazionale",
    "percentuale alla cassa nazionale",
    "percentuale IVA",
    "percentuale ritenuta d'acconto",
};

} // namespace StudioCaptions
