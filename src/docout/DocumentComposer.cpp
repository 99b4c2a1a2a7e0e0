#include "docout/DocumentComposer.h"

#include "docout/DocumentSink.h"
#include "docout/DocxWriter.h"

namespace {

// Word's limit; it also keeps a mistaken count from filling the memory.
constexpr int maxColumns = 63;

} // namespace

DocumentComposer::DocumentComposer(DocumentSink &sink) : m_sink(sink)
{
    start(QString());
}

void DocumentComposer::start(const QString &name)
{
    m_document = Document();
    m_name = name;
    m_fontName = BaseFont::name();
    m_fontSize = BaseFont::size;
    m_appended = -1;
    m_appendedSize = 0;
    m_currentTable = -1;
}

void DocumentComposer::setFont(const QString &name, double size)
{
    setFontName(name);
    setFontSize(size);
}

void DocumentComposer::setFontName(const QString &name)
{
    m_fontName = name;
    paragraphAt(lastIndex()).markFontName = name;
}

void DocumentComposer::setFontSize(double size)
{
    if (size <= 0)
        return;
    m_fontSize = size;
    paragraphAt(lastIndex()).markFontSize = size;
}

void DocumentComposer::type(const QString &text)
{
    write(lastIndex(), text, m_fontSize);
}

void DocumentComposer::appendParagraph()
{
    m_appended = breakParagraph(lastIndex(), m_fontSize);
    m_appendedSize = 0;
}

void DocumentComposer::setParagraphText(const QString &text)
{
    if (m_appended < 0)
        return;
    m_appended = write(m_appended, text, m_appendedSize > 0 ? m_appendedSize : m_fontSize);
}

void DocumentComposer::setParagraphFontSize(double size)
{
    if (m_appended < 0 || size <= 0)
        return;
    m_appendedSize = size;
    paragraphAt(m_appended).markFontSize = size;
}

void DocumentComposer::addTable(int rows, int columns)
{
    m_currentTable = -1;
    if (rows < 1 || columns < 1 || columns > maxColumns)
        return;
    const Paragraph &last = paragraphAt(lastIndex());
    const bool afterTable =
        lastIndex() > 0 && std::holds_alternative<Table>(m_document.blocks().at(lastIndex() - 1));
    if (!last.isEmpty() || afterTable)
        breakParagraph(lastIndex(), m_fontSize);
    const qsizetype index = lastIndex();
    insertBlock(index, Table(rows, columns, m_fontName, m_fontSize));
    m_currentTable = index;
}

void DocumentComposer::selectTable(int number)
{
    m_currentTable = -1;
    int seen = 0;
    for (qsizetype i = 0; i < m_document.blocks().size(); ++i) {
        if (std::holds_alternative<Table>(m_document.blocks().at(i)) && ++seen == number) {
            m_currentTable = i;
            return;
        }
    }
}

void DocumentComposer::setCell(int row, int column, const QString &text)
{
    Table *table = currentTable();
    if (table && table->contains(row, column))
        table->cell(row, column).text = text;
}

void DocumentComposer::setTableFontSize(double size)
{
    if (Table *table = currentTable(); table && size > 0)
        table->setFontSize(size);
}

void DocumentComposer::applyTableFormat(TableFormat format)
{
    if (Table *table = currentTable())
        table->setFormat(format);
}

void DocumentComposer::alignColumn(int column, Alignment alignment)
{
    if (Table *table = currentTable())
        table->alignColumn(column, alignment);
}

void DocumentComposer::alignDocument(Alignment alignment)
{
    for (Document::Block &block : m_document.blocks()) {
        if (auto *paragraph = std::get_if<Paragraph>(&block))
            paragraph->alignment = alignment;
        else
            std::get<Table>(block).alignAll(alignment);
    }
}

void DocumentComposer::alignParagraph(Alignment alignment)
{
    paragraphAt(lastIndex()).alignment = alignment;
}

bool DocumentComposer::save(const QString &path)
{
    return DocxWriter::write(m_document, path);
}

OutputResult DocumentComposer::finish()
{
    return m_sink.deliver(m_document, m_name);
}

Paragraph &DocumentComposer::paragraphAt(qsizetype index)
{
    return std::get<Paragraph>(m_document.blocks()[index]);
}

Table *DocumentComposer::currentTable()
{
    if (m_currentTable < 0)
        return nullptr;
    return std::get_if<Table>(&m_document.blocks()[m_currentTable]);
}

void DocumentComposer::insertBlock(qsizetype index, const Document::Block &block)
{
    m_document.blocks().insert(index, block);
    if (m_appended >= index)
        ++m_appended;
    if (m_currentTable >= index)
        ++m_currentTable;
}

qsizetype DocumentComposer::write(qsizetype index, const QString &text, double size)
{
    QString pending;
    const auto flush = [&] {
        if (pending.isEmpty())
            return;
        Paragraph &paragraph = paragraphAt(index);
        if (!paragraph.runs.isEmpty()) {
            Run &last = paragraph.runs.last();
            if (!last.pageBreak && !last.bold && last.fontName == m_fontName &&
                last.fontSize == size) {
                last.text += pending;
                pending.clear();
                return;
            }
        }
        paragraph.runs.append(Run{pending, m_fontName, size});
        pending.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
            flush();
            paragraphAt(index).markFontName = m_fontName;
            paragraphAt(index).markFontSize = size;
            index = breakParagraph(index, size);
        } else if (c == u'\f') {
            flush();
            Run pageBreak{QString(), m_fontName, size};
            pageBreak.pageBreak = true;
            paragraphAt(index).runs.append(pageBreak);
        } else {
            pending += c;
        }
    }
    flush();
    return index;
}

qsizetype DocumentComposer::breakParagraph(qsizetype index, double size)
{
    Paragraph next;
    next.alignment = paragraphAt(index).alignment;
    next.markFontName = m_fontName;
    next.markFontSize = size;
    insertBlock(index + 1, next);
    return index + 1;
}
