#include "DocxBody.h"

#include "DocxReader.h"

#include <QXmlStreamReader>

namespace {

const QString w = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

} // namespace

QList<QStringList> DocxBody::Table::texts() const
{
    QList<QStringList> all;
    for (const QList<Cell> &row : rows) {
        QStringList cells;
        for (const Cell &cell : row)
            cells.append(cell.text);
        all.append(cells);
    }
    return all;
}

QStringList DocxBody::texts() const
{
    QStringList all;
    for (const Paragraph &p : paragraphs)
        all.append(p.text);
    return all;
}

DocxBody DocxBody::ofFile(const QString &docxPath)
{
    return read(DocxReader::part(docxPath, QStringLiteral("word/document.xml")));
}

DocxBody DocxBody::read(const QByteArray &documentXml)
{
    DocxBody body;
    QXmlStreamReader reader(documentXml);
    Paragraph paragraph;
    Cell cell;
    QStringList cellParagraphs;
    int tableDepth = 0;
    bool inRun = false;
    double runSize = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.namespaceUri() != w)
            continue;
        const QStringView name = reader.name();
        if (reader.isStartElement()) {
            if (name == u"tbl") {
                ++tableDepth;
                body.tables.append(Table());
            } else if (name == u"gridCol") {
                ++body.tables.last().gridColumns;
            } else if (name == u"tr") {
                body.tables.last().rows.append(QList<Cell>());
            } else if (name == u"tc") {
                cell = Cell();
                cellParagraphs.clear();
            } else if (name == u"p") {
                paragraph = Paragraph();
                if (tableDepth > 0)
                    ++cell.paragraphs;
            } else if (name == u"r") {
                inRun = true;
            } else if (name == u"sz" && inRun) {
                runSize = reader.attributes().value(w, QStringLiteral("val")).toDouble() / 2;
                paragraph.sizes.append(runSize);
            } else if (name == u"rFonts" && inRun) {
                paragraph.fonts.append(
                    reader.attributes().value(w, QStringLiteral("ascii")).toString());
            } else if (name == u"jc") {
                const QString alignment =
                    reader.attributes().value(w, QStringLiteral("val")).toString();
                paragraph.alignment = alignment;
                if (tableDepth > 0)
                    cell.alignment = alignment;
            } else if (name == u"t") {
                paragraph.text += reader.readElementText();
                if (paragraph.size == 0)
                    paragraph.size = runSize;
                if (tableDepth > 0 && body.tables.last().size == 0)
                    body.tables.last().size = runSize;
            } else if (name == u"tab") {
                paragraph.text += u'\t';
            } else if (name == u"br") {
                const bool page = reader.attributes().value(w, QStringLiteral("type")) == u"page";
                paragraph.text += page ? u'\f' : u'\v';
            }
        } else if (reader.isEndElement()) {
            if (name == u"r") {
                inRun = false;
            } else if (name == u"p") {
                if (tableDepth > 0)
                    cellParagraphs.append(paragraph.text);
                else
                    body.paragraphs.append(paragraph);
            } else if (name == u"tc") {
                cell.text = cellParagraphs.join(u'\r');
                body.tables.last().rows.last().append(cell);
            } else if (name == u"tbl") {
                --tableDepth;
            }
        }
    }
    if (reader.hasError())
        body.error = reader.errorString();
    return body;
}
