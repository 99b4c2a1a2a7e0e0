#pragma once

#include <QStringList>

class Document;
struct Paragraph;
class Table;

// Picks parts of a composed document out for comparing with what a print
// should produce.
namespace DocumentParts {

// The block at the index, which must be a paragraph.
const Paragraph &paragraph(const Document &document, qsizetype index);
// The texts of one column of a table, top to bottom (columns from 1).
QStringList column(const Table &table, int column);

} // namespace DocumentParts
