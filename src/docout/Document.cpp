#include "docout/Document.h"

Document::Document() : m_blocks{Paragraph()} {}

QStringList Document::paragraphTexts() const
{
    QStringList texts;
    for (const Block &block : m_blocks) {
        if (const auto *paragraph = std::get_if<Paragraph>(&block))
            texts.append(paragraph->text());
    }
    return texts;
}

QList<Table> Document::tables() const
{
    QList<Table> found;
    for (const Block &block : m_blocks) {
        if (const auto *table = std::get_if<Table>(&block))
            found.append(*table);
    }
    return found;
}
