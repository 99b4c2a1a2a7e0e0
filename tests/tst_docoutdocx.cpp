#include "DocumentRecorder.h"
#include "DocxBody.h"
#include "DocxReader.h"

#include "docout/DocumentComposer.h"
#include "docout/DocxWriter.h"
#include "docout/PageLayout.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// What a word processor would read from word/document.xml: the body's
// paragraphs (a tab as "\t", a line break as "\v", a page break as "\f") and
// every table as rows of cell texts (a cell's paragraphs joined by "\r").
struct Body
{
    QStringList paragraphs;
    QList<QList<QStringList>> tables;
    QList<int> gridColumns;
    int cellsWithoutParagraph = 0;
    QString error;
};

Body read(const QByteArray &xml)
{
    const DocxBody docx = DocxBody::read(xml);
    Body body;
    body.paragraphs = docx.texts();
    for (const DocxBody::Table &table : docx.tables) {
        body.tables.append(table.texts());
        body.gridColumns.append(table.gridColumns);
        for (const auto &row : table.rows)
            for (const DocxBody::Cell &cell : row)
                body.cellsWithoutParagraph += cell.paragraphs == 0 ? 1 : 0;
    }
    body.error = docx.error;
    return body;
}

// The XML of one table, from "<w:tbl>" to "</w:tbl>".
QString tableXml(const QByteArray &xml, int number)
{
    const QString all = QString::fromUtf8(xml);
    qsizetype start = -1;
    for (int i = 0; i < number; ++i)
        start = all.indexOf(QStringLiteral("<w:tbl>"), start + 1);
    return all.mid(start, all.indexOf(QStringLiteral("</w:tbl>"), start) - start);
}

class Written
{
public:
    explicit Written(const std::function<void(DocumentBuilder &)> &compose) : m_doc(m_recorder)
    {
        m_doc.start(QStringLiteral("prova"));
        compose(m_doc);
        m_path = m_dir.filePath(QStringLiteral("prova.docx"));
        m_ok = m_doc.save(m_path);
    }

    bool ok() const { return m_ok; }
    QString path() const { return m_path; }
    QByteArray xml() const { return DocxReader::part(m_path, QStringLiteral("word/document.xml")); }
    Body body() const { return read(xml()); }

private:
    DocumentRecorder m_recorder;
    DocumentComposer m_doc;
    QTemporaryDir m_dir;
    QString m_path;
    bool m_ok = false;
};

} // namespace

class TestDocx : public QObject
{
    Q_OBJECT

private slots:
    void isACompletePackageOfWellFormedParts()
    {
        const Written docx([](DocumentBuilder &doc) { doc.type(QStringLiteral("testo")); });
        QVERIFY(docx.ok());
        const QStringList parts = DocxReader::entries(docx.path());
        QCOMPARE(parts.first(), QStringLiteral("[Content_Types].xml"));
        for (const QString &part :
             {QStringLiteral("_rels/.rels"), QStringLiteral("word/document.xml"),
              QStringLiteral("word/_rels/document.xml.rels"), QStringLiteral("word/styles.xml"),
              QStringLiteral("word/settings.xml")})
            QVERIFY2(parts.contains(part), qPrintable(part));
        for (const QString &part : parts) {
            QXmlStreamReader reader(DocxReader::part(docx.path(), part));
            while (!reader.atEnd())
                reader.readNext();
            QVERIFY2(!reader.hasError(), qPrintable(part + u' ' + reader.errorString()));
        }
        const QString types = QString::fromUtf8(DocxReader::part(docx.path(), parts.first()));
        QVERIFY(types.contains(QStringLiteral(
            "PartName=\"/word/document.xml\" ContentType=\"application/"
            "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"")));
    }

    void userTextNeverBreaksTheFile_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("markup characters")
            << QStringLiteral("Rossi & Figli <srl> \"Il Faro\" l'arco")
            << QStringList{QStringLiteral("Rossi & Figli <srl> \"Il Faro\" l'arco")};
        QTest::newRow("control characters dropped")
            << QStringLiteral("a") + QChar(0x01) + u'b' + QChar(0x1B) + QChar(0xFFFF) +
                   QChar(0xD800) + u'c'
            << QStringList{QStringLiteral("abc")};
        QTest::newRow("carriage return, line feed and form feed")
            << QStringLiteral("uno\rdue\nfine\fpagina due")
            << QStringList{QStringLiteral("uno"), QStringLiteral("due"),
                           QStringLiteral("fine\fpagina due")};
        QTest::newRow("tab and line break")
            << QStringLiteral("a\tb\vc") << QStringList{QStringLiteral("a\tb\vc")};
        QTest::newRow("blanks kept")
            << QStringLiteral("   data  ") << QStringList{QStringLiteral("   data  ")};
    }

    void userTextNeverBreaksTheFile()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, paragraphs);
        const Written docx([&](DocumentBuilder &doc) {
            doc.type(typed);
            doc.addTable(1, 1);
            doc.setCell(1, 1, typed);
        });
        const Body body = docx.body();
        QVERIFY2(body.error.isEmpty(), qPrintable(body.error));
        QCOMPARE(body.paragraphs.mid(0, paragraphs.size()), paragraphs);
        // In a cell every break starts a new paragraph of the cell.
        QString cell = paragraphs.join(u'\r');
        cell.replace(u'\f', u'\r');
        QCOMPARE(body.tables.first().first().first(), cell);
    }

    void accentedTextIsUtf8()
    {
        const QString text = QStringLiteral("àèé€“”");
        const Written docx([&](DocumentBuilder &doc) { doc.type(text); });
        QVERIFY(docx.xml().contains(text.toUtf8()));
        QVERIFY(docx.xml().startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\""));
        QCOMPARE(docx.body().paragraphs.first(), text);
    }

    void namesTheFontInEverySlotAndSizesInHalfPoints()
    {
        const Written docx([](DocumentBuilder &doc) {
            doc.setFont(QStringLiteral("Times New Roman"), 10.5);
            doc.type(QStringLiteral("città"));
        });
        QVERIFY(docx.xml().contains(
            "<w:r><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:hAnsi=\"Times New Roman\" "
            "w:cs=\"Times New Roman\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/></w:rPr>"
            "<w:t xml:space=\"preserve\">città</w:t></w:r>"));
    }

    void everyCellHoldsAParagraphUnderAGridOfItsColumns()
    {
        const Written docx([](DocumentBuilder &doc) {
            doc.addTable(3, 4);
            doc.setCell(2, 3, QStringLiteral("x"));
            doc.appendParagraph();
            doc.addTable(1001, 3);
        });
        const Body body = docx.body();
        QCOMPARE(body.gridColumns, QList<int>({4, 3}));
        QCOMPARE(body.tables.at(0).size(), 3);
        QCOMPARE(body.tables.at(0).at(1),
                 QStringList({QString(), QString(), QStringLiteral("x"), QString()}));
        QCOMPARE(body.tables.at(1).size(), 1001);
        QCOMPARE(body.cellsWithoutParagraph, 0);

        static const QRegularExpression gridColumn(QStringLiteral("<w:gridCol w:w=\"(\\d+)\"/>"));
        int total = 0;
        for (const auto &match : gridColumn.globalMatch(tableXml(docx.xml(), 1)))
            total += match.captured(1).toInt();
        QCOMPARE(total, PageLayout::textWidth);
    }

    void givesTheRoomToTheColumnsWithLongerTexts()
    {
        const Written docx([](DocumentBuilder &doc) {
            doc.addTable(3, 3);
            doc.setCell(1, 1, QStringLiteral("progressivo"));
            doc.setCell(1, 2, QStringLiteral("numero cliente"));
            doc.setCell(1, 3, QStringLiteral("denominazione cliente"));
            doc.setCell(2, 1, QStringLiteral(" 1"));
            doc.setCell(2, 2, QStringLiteral("4998"));
            doc.setCell(2, 3,
                        QStringLiteral("Studio Associato di Ingegneria Civile e Ambientale Rossi"));
        });
        static const QRegularExpression gridColumn(QStringLiteral("<w:gridCol w:w=\"(\\d+)\"/>"));
        QList<int> widths;
        for (const auto &match : gridColumn.globalMatch(tableXml(docx.xml(), 1)))
            widths.append(match.captured(1).toInt());
        QCOMPARE(widths.size(), 3);
        QVERIFY(widths.at(2) > widths.at(0) + widths.at(1));
    }

    void drawsTableFormats_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("borders");
        QTest::addColumn<QString>("headerFill");
        QTest::addColumn<bool>("headerBold");
        const QString thin =
            QStringLiteral("<w:%1 w:val=\"single\" w:sz=\"4\" w:space=\"0\" w:color=\"000000\"/>");
        const QStringList grid{thin.arg(u"top"), thin.arg(u"left"), thin.arg(u"insideH"),
                               thin.arg(u"insideV")};
        QTest::newRow("4: grid with bold shaded header")
            << 4 << grid << QStringLiteral("D9D9D9") << true;
        QTest::newRow("9: horizontal rules with shaded header")
            << 9
            << QStringList{QStringLiteral("<w:left w:val=\"nil\"/>"),
                           QStringLiteral("<w:insideV w:val=\"nil\"/>"),
                           QStringLiteral("<w:insideH w:val=\"single\"")}
            << QStringLiteral("DEEAF6") << false;
        QTest::newRow("no format: plain grid") << 0 << grid << QString() << false;
    }

    void drawsTableFormats()
    {
        QFETCH(int, format);
        QFETCH(QStringList, borders);
        QFETCH(QString, headerFill);
        QFETCH(bool, headerBold);
        const Written docx([&](DocumentBuilder &doc) {
            doc.addTable(2, 2);
            doc.setCell(1, 1, QStringLiteral("tipologie"));
            doc.setCell(2, 1, QStringLiteral("ragione sociale"));
            doc.applyTableFormat(TableFormat(format));
        });
        const QString table = tableXml(docx.xml(), 1);
        QVERIFY(table.startsWith(QStringLiteral("<w:tbl><w:tblPr><w:tblW ")));
        for (const QString &border : borders)
            QVERIFY2(table.contains(border), qPrintable(border));
        const qsizetype secondRow =
            table.indexOf(QStringLiteral("<w:tr>"), table.indexOf(QStringLiteral("</w:tr>")));
        const QString header = table.left(secondRow);
        const QString rest = table.mid(secondRow);
        QCOMPARE(header.contains(QStringLiteral("w:fill=\"%1\"").arg(headerFill)),
                 !headerFill.isEmpty());
        QCOMPARE(header.contains(QStringLiteral("<w:b/>")), headerBold);
        QVERIFY(!rest.contains(QStringLiteral("w:fill=")));
        QVERIFY(!rest.contains(QStringLiteral("<w:b/>")));
    }

    void alignsColumnsAndParagraphs()
    {
        const Written docx([](DocumentBuilder &doc) {
            doc.addTable(2, 2);
            doc.alignColumn(2, Alignment::Right);
            doc.appendParagraph();
            doc.alignParagraph(Alignment::Justified);
            doc.type(QStringLiteral("Oggetto"));
        });
        const QString table = tableXml(docx.xml(), 1);
        QCOMPARE(table.count(QStringLiteral("<w:jc w:val=\"right\"/>")), 2);
        const QString xml = QString::fromUtf8(docx.xml());
        QVERIFY(xml.contains(QStringLiteral("<w:p><w:pPr><w:jc w:val=\"both\"/><w:rPr>")));
    }

    void laysOutA4Pages()
    {
        const Written docx([](DocumentBuilder &) {});
        QVERIFY(docx.xml().contains("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/><w:pgMar "));
        QVERIFY(docx.xml().endsWith("</w:sectPr></w:body></w:document>\n"));
    }

    void failsWithoutTouchingAnythingWhenTheFolderIsMissing()
    {
        QTemporaryDir dir;
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        QVERIFY(!doc.save(dir.filePath(QStringLiteral("missing/prova.docx"))));
        QVERIFY(QDir(dir.path()).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestDocx)
#include "tst_docoutdocx.moc"
