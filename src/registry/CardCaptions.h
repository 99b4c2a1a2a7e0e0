#pragma once

#include <array>

// How the user knows the ten fields of a contact card and of a job card, in
// the order of RegistryModel's fields: the captions of the prints and of the
// messages that name a field.
namespace CardCaptions {

inline constexpr std::array<const char *, 10> contact = {
    "ragione sociale", "cognome e nome", "indirizzo",          "città",         "regione",
    "codice fiscale",  "partita iva",    "numero di telefono", "numero di fax", "indirizzo email"};

inline constexpr std::array<const char *, 10> job = {
    "lavoro richiesto", "data incarico", "modalità", "data consegna", "totale onorario",
    "n.cartella",       "scaffale",      "ripiano",  "responsabile",  "collaboratore"};

} // namespace CardCaptions
