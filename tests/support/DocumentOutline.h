#pragma once

#include <QStringList>

class Document;

// A document in reading order as one line per block, for comparing with what
// a print should produce: a paragraph gives its text (a page break as "\f"),
// a table gives "[table RxC]".
namespace DocumentOutline {

QStringList of(const Document &document);

} // namespace DocumentOutline
