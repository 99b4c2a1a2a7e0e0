#include "DocumentOutline.h"

#include "docout/Document.h"

QStringList DocumentOutline::of(const Document &document)
{
    QStringList lines;
    for (const Document::Block &block : document.blocks()) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block)) {
            lines.append(paragraph->text());
        } else {
            const Table &table = std::get<Table>(block);
            lines.append(QStringLiteral("[table %1x%2]").arg(table.rows()).arg(table.columns()));
        }
    }
    return lines;
}
