#include "DocumentParts.h"

#include "docout/Document.h"

namespace DocumentParts {

const Paragraph &paragraph(const Document &document, qsizetype index)
{
    return std::get<Paragraph>(document.blocks().at(index));
}

QStringList column(const Table &table, int column)
{
    QStringList texts;
    for (int row = 1; row <= table.rows(); ++row)
        texts.append(table.cell(row, column).text);
    return texts;
}

} // namespace DocumentParts
