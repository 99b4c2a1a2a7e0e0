#pragma once

#include <QByteArray>

// The fixed parts of a .docx package around the document's main part: the
// content types, the relationships, the styles (only the defaults: base font,
// Italian language, no spacing between paragraphs) and the settings.
namespace DocxParts {

QByteArray contentTypes();
QByteArray packageRelationships();
QByteArray documentRelationships();
QByteArray styles();
QByteArray settings();

} // namespace DocxParts
