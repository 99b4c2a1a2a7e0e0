#pragma once

class DocumentBuilder;
struct StudioSettings;

// The studio letterhead typed at the insertion point at the top of most
// documents, in the font already set there: title, name, address and town at
// 12 points, then tax code, VAT number, telephone, fax, e-mail and web site
// at 10 points, one line each, every line ending with a carriage return.
// Empty values still give their line. The document goes on at 10 points.
namespace StudioLetterhead {

void type(DocumentBuilder &document, const StudioSettings &studio);

} // namespace StudioLetterhead
