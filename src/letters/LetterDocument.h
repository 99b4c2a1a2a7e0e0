#pragma once

#include "store/Letter.h"
#include "store/RegistryFiles.h"

class DocumentBuilder;
struct StudioSettings;

// A letter on the studio letterhead: dated and addressed to a contact, with
// its subject, text, greetings and signature, justified.
namespace LetterDocument {

// The addressee block typed under the letterhead: the date line after the
// given label ("data, "), then name, address, town, tax code and VAT number,
// indented, each line ending with a carriage return, with a blank line after
// the date and one after the block.
void typeAddressee(DocumentBuilder &document, const QString &dateLine, const CardFields &contact);

void compose(DocumentBuilder &document, const StudioSettings &studio, const CardFields &contact,
             const Letter &letter);

} // namespace LetterDocument
