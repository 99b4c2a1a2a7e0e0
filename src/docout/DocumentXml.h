#pragma once

#include <QByteArray>

class Document;

// Writes the main part of a .docx package (word/document.xml) for a
// document. User text can never break the file: characters XML does not
// allow are dropped, and tabs, line breaks and page breaks become their own
// elements.
namespace DocumentXml {

QByteArray of(const Document &document);

} // namespace DocumentXml
