#pragma once

#include "docout/Paragraph.h"
#include "docout/Table.h"

#include <QList>
#include <QStringList>

#include <variant>

// A composed document: paragraphs and tables in reading order. It always ends
// with a paragraph, and no two tables touch.
class Document
{
public:
    using Block = std::variant<Paragraph, Table>;

    Document();

    const QList<Block> &blocks() const { return m_blocks; }
    QList<Block> &blocks() { return m_blocks; }

    // The texts of the paragraphs outside tables, in order.
    QStringList paragraphTexts() const;
    // The tables in order.
    QList<Table> tables() const;

private:
    QList<Block> m_blocks;
};
