#pragma once

#include <QString>

class DocumentBuilder;
struct StudioSettings;

// The studio letterhead typed at the insertion point at the top of most
// documents, in the font already set there: title, name, address and town at
// 12 points, then tax code, VAT number, telephone, fax, e-mail and web site
// at 10 points, one line each, every line ending with a carriage return.
// Empty values still give their line. The document goes on at 10 points.
namespace StudioLetterhead {

void type(DocumentBuilder &document, const StudioSettings &studio);

// A new document named after what it is and the time it is made ("archivio
// 2026-12-13 10.31"), in the base font at 12 points: the letterhead, two
// blank lines, the title at 16 points, then a paragraph of its own for what
// follows.
void startTitled(DocumentBuilder &document, const StudioSettings &studio, const QString &name,
                 const QString &title);

} // namespace StudioLetterhead
