#pragma once

#include <QString>

// A natural person's name as the program holds it, "cognome e nome" in one
// field, parted into surname and first name: the first word is the surname,
// joined by the next word when it is one of the particles Italian surnames
// start with ("De Luca", "Lo Russo", "Dell'Acqua" keeps its apostrophe).
struct PersonName
{
    QString surname;
    QString firstName; // empty when the field holds a single word

    static PersonName split(const QString &surnameThenName);
};
