#pragma once

#include <QString>

// A text fit for the invoice file, whose texts admit only the Basic Latin
// and Latin-1 characters: typographic quotes and dashes become their plain
// forms, the euro sign "EUR", control characters a blank, anything else a
// question mark; blanks are trimmed and the text cut to the field's length.
namespace LatinText {

QString of(const QString &text, int maxLength);

} // namespace LatinText
