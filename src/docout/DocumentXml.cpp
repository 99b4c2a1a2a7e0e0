#include "docout/DocumentXml.h"

#include "docout/ColumnWidths.h"
#include "docout/Document.h"
#include "docout/PageLayout.h"
#include "docout/TableLook.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>

namespace {

const QString wordNamespace =
    QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// The text without the characters XML 1.0 forbids, lone surrogates included.
QString xmlSafe(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            safe += c;
            safe += text.at(++i);
        } else if (!c.isSurrogate() && isXmlCharacter(c.unicode())) {
            safe += c;
        }
    }
    return safe;
}

QString jc(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Centre:
        return QStringLiteral("center");
    case Alignment::Right:
        return QStringLiteral("right");
    case Alignment::Justified:
        return QStringLiteral("both");
    case Alignment::Left:
        break;
    }
    return QStringLiteral("left");
}

class BodyWriter
{
public:
    explicit BodyWriter(QByteArray *out) : m_xml(out) {}

    void write(const Document &document)
    {
        m_xml.setAutoFormatting(false);
        m_xml.writeStartDocument(QStringLiteral("1.0"), true);
        m_xml.writeNamespace(wordNamespace, QStringLiteral("w"));
        m_xml.writeStartElement(wordNamespace, QStringLiteral("document"));
        m_xml.writeStartElement(wordNamespace, QStringLiteral("body"));
        for (const Document::Block &block : document.blocks()) {
            if (const auto *paragraph = std::get_if<Paragraph>(&block))
                writeParagraph(*paragraph);
            else
                writeTable(std::get<Table>(block));
        }
        writeSection();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    void start(const QString &name) { m_xml.writeStartElement(wordNamespace, name); }
    void end() { m_xml.writeEndElement(); }
    void attribute(const QString &name, const QString &value)
    {
        m_xml.writeAttribute(wordNamespace, name, value);
    }
    void empty(const QString &name) { m_xml.writeEmptyElement(wordNamespace, name); }
    void valued(const QString &name, const QString &value)
    {
        empty(name);
        attribute(QStringLiteral("val"), value);
    }
    void width(const QString &name, int twips)
    {
        empty(name);
        attribute(QStringLiteral("w"), QString::number(twips));
        attribute(QStringLiteral("type"), QStringLiteral("dxa"));
    }

    void writeRunProperties(const QString &fontName, double size, bool bold)
    {
        start(QStringLiteral("rPr"));
        const QString font = xmlSafe(fontName);
        if (!font.isEmpty()) {
            empty(QStringLiteral("rFonts"));
            attribute(QStringLiteral("ascii"), font);
            attribute(QStringLiteral("hAnsi"), font);
            attribute(QStringLiteral("cs"), font);
        }
        if (bold) {
            empty(QStringLiteral("b"));
            empty(QStringLiteral("bCs"));
        }
        const QString halfPoints = QString::number(std::clamp(qRound(size * 2), 2, 3276));
        valued(QStringLiteral("sz"), halfPoints);
        valued(QStringLiteral("szCs"), halfPoints);
        end();
    }

    void writeParagraphProperties(Alignment alignment, const QString &markFont, double markSize)
    {
        start(QStringLiteral("pPr"));
        if (alignment != Alignment::Left)
            valued(QStringLiteral("jc"), jc(alignment));
        writeRunProperties(markFont, markSize, false);
        end();
    }

    void writeText(const QString &text)
    {
        const QString safe = xmlSafe(text);
        if (safe.isEmpty())
            return;
        start(QStringLiteral("t"));
        m_xml.writeAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
        m_xml.writeCharacters(safe);
        end();
    }

    void writeRun(const Run &run)
    {
        start(QStringLiteral("r"));
        writeRunProperties(run.fontName, run.fontSize, run.bold);
        if (run.pageBreak) {
            empty(QStringLiteral("br"));
            attribute(QStringLiteral("type"), QStringLiteral("page"));
        }
        QString pending;
        for (const QChar c : run.text) {
            if (c == u'\t' || c == u'\v' || c == u'\r' || c == u'\n' || c == u'\f') {
                writeText(pending);
                pending.clear();
                empty(c == u'\t' ? QStringLiteral("tab") : QStringLiteral("br"));
                if (c == u'\f')
                    attribute(QStringLiteral("type"), QStringLiteral("page"));
            } else {
                pending += c;
            }
        }
        writeText(pending);
        end();
    }

    void writeParagraph(const Paragraph &paragraph)
    {
        start(QStringLiteral("p"));
        writeParagraphProperties(paragraph.alignment, paragraph.markFontName,
                                 paragraph.markFontSize);
        for (const Run &run : paragraph.runs)
            writeRun(run);
        end();
    }

    void writeBorder(const QString &side, const TableLook::Border &border)
    {
        empty(side);
        attribute(QStringLiteral("val"), border.style);
        if (border.style == QLatin1String("nil"))
            return;
        attribute(QStringLiteral("sz"), QString::number(border.size));
        attribute(QStringLiteral("space"), QStringLiteral("0"));
        attribute(QStringLiteral("color"), border.colour);
    }

    void writeTableProperties(const TableLook &look, double fontSize)
    {
        start(QStringLiteral("tblPr"));
        width(QStringLiteral("tblW"), PageLayout::textWidth);
        start(QStringLiteral("tblBorders"));
        writeBorder(QStringLiteral("top"), look.top);
        writeBorder(QStringLiteral("left"), look.left);
        writeBorder(QStringLiteral("bottom"), look.bottom);
        writeBorder(QStringLiteral("right"), look.right);
        writeBorder(QStringLiteral("insideH"), look.insideHorizontal);
        writeBorder(QStringLiteral("insideV"), look.insideVertical);
        end();
        empty(QStringLiteral("tblLayout"));
        attribute(QStringLiteral("type"), QStringLiteral("fixed"));
        start(QStringLiteral("tblCellMar"));
        width(QStringLiteral("top"), 28);
        width(QStringLiteral("left"), ColumnWidths::cellMargin(fontSize));
        width(QStringLiteral("bottom"), 28);
        width(QStringLiteral("right"), ColumnWidths::cellMargin(fontSize));
        end();
        end();
    }

    void writeCell(const Table &table, const TableLook &look, int row, int column, int twips)
    {
        const bool header = row == 1;
        start(QStringLiteral("tc"));
        start(QStringLiteral("tcPr"));
        width(QStringLiteral("tcW"), twips);
        if (header && look.headerRule.style != QLatin1String("nil")) {
            start(QStringLiteral("tcBorders"));
            writeBorder(QStringLiteral("bottom"), look.headerRule);
            end();
        }
        if (header && !look.headerFill.isEmpty()) {
            empty(QStringLiteral("shd"));
            attribute(QStringLiteral("val"), QStringLiteral("clear"));
            attribute(QStringLiteral("color"), QStringLiteral("auto"));
            attribute(QStringLiteral("fill"), look.headerFill);
        }
        end();
        static const QRegularExpression breaks(QStringLiteral("\r\n|[\r\n\f]"));
        const TableCell &cell = table.cell(row, column);
        const bool bold = header && look.headerBold;
        for (const QString &line : cell.text.split(breaks)) {
            start(QStringLiteral("p"));
            writeParagraphProperties(cell.alignment, table.fontName(), table.fontSize());
            if (!line.isEmpty())
                writeRun(Run{line, table.fontName(), table.fontSize(), bold});
            end();
        }
        end();
    }

    void writeTable(const Table &table)
    {
        const TableLook look = TableLook::forFormat(table.format());
        const QList<int> widths = ColumnWidths::of(table, PageLayout::textWidth);
        start(QStringLiteral("tbl"));
        writeTableProperties(look, table.fontSize());
        start(QStringLiteral("tblGrid"));
        for (int twips : widths) {
            empty(QStringLiteral("gridCol"));
            attribute(QStringLiteral("w"), QString::number(twips));
        }
        end();
        for (int row = 1; row <= table.rows(); ++row) {
            start(QStringLiteral("tr"));
            if (row == 1 && look.repeatHeader) {
                start(QStringLiteral("trPr"));
                empty(QStringLiteral("tblHeader"));
                end();
            }
            for (int column = 1; column <= table.columns(); ++column)
                writeCell(table, look, row, column, widths.at(column - 1));
            end();
        }
        end();
    }

    void writeSection()
    {
        start(QStringLiteral("sectPr"));
        empty(QStringLiteral("pgSz"));
        attribute(QStringLiteral("w"), QString::number(PageLayout::width));
        attribute(QStringLiteral("h"), QString::number(PageLayout::height));
        empty(QStringLiteral("pgMar"));
        attribute(QStringLiteral("top"), QString::number(PageLayout::topMargin));
        attribute(QStringLiteral("right"), QString::number(PageLayout::rightMargin));
        attribute(QStringLiteral("bottom"), QString::number(PageLayout::bottomMargin));
        attribute(QStringLiteral("left"), QString::number(PageLayout::leftMargin));
        attribute(QStringLiteral("header"), QString::number(PageLayout::headerDistance));
        attribute(QStringLiteral("footer"), QString::number(PageLayout::footerDistance));
        attribute(QStringLiteral("gutter"), QStringLiteral("0"));
        end();
    }

    QXmlStreamWriter m_xml;
};

} // namespace

QByteArray DocumentXml::of(const Document &document)
{
    QByteArray out;
    BodyWriter(&out).write(document);
    return out;
}
