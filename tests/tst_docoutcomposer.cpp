#include "DocumentOutline.h"
#include "DocumentParts.h"
#include "DocumentRecorder.h"

#include "docout/DocumentComposer.h"

#include <QTest>

namespace {

QStringList lines(std::initializer_list<const char *> texts)
{
    QStringList list;
    for (const char *text : texts)
        list.append(QString::fromUtf8(text));
    return list;
}

using DocumentParts::paragraph;

} // namespace

class TestDocumentComposer : public QObject
{
    Q_OBJECT

private slots:
    void typingEndsParagraphsAndPages_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("outline");
        QTest::newRow("carriage returns and blank lines")
            << QStringLiteral("rag\rnom\r\r") << lines({"rag", "nom", "", ""});
        QTest::newRow("line feed and CR LF each end one paragraph")
            << QStringLiteral("uno\ndue\r\ntre") << lines({"uno", "due", "tre"});
        QTest::newRow("form feed starts a page inside the paragraph")
            << QStringLiteral("fine massima\r\fMassima n. 2")
            << lines({"fine massima", "\fMassima n. 2"});
        QTest::newRow("tab stays in the text") << QStringLiteral("a\tb") << lines({"a\tb"});
    }

    void typingEndsParagraphsAndPages()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, outline);
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("prova"));
        doc.type(typed);
        QCOMPARE(DocumentOutline::of(doc.document()), outline);
    }

    void typedTextTakesTheFontOfTheInsertionPoint()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("prova"));
        doc.type(QStringLiteral("base "));
        doc.setFont(QStringLiteral("Times New Roman"), 14);
        doc.type(QStringLiteral("rag\r"));
        doc.setFontSize(10);
        doc.type(QStringLiteral("c.f.: "));
        doc.type(QStringLiteral("X\r"));

        const Document &d = doc.document();
        const Paragraph &first = paragraph(d, 0);
        QCOMPARE(first.runs.size(), 2);
        QCOMPARE(first.runs.at(0),
                 (Run{QStringLiteral("base "), QStringLiteral("Century Gothic"), 12}));
        QCOMPARE(first.runs.at(1),
                 (Run{QStringLiteral("rag"), QStringLiteral("Times New Roman"), 14}));
        QCOMPARE(first.markFontSize, 14.0);
        const Paragraph &second = paragraph(d, 1);
        QCOMPARE(second.runs, QList<Run>({Run{QStringLiteral("c.f.: X"),
                                              QStringLiteral("Times New Roman"), 10}}));
        // The empty last paragraph holds the insertion point in its font.
        QCOMPARE(paragraph(d, 2).markFontSize, 10.0);
        QCOMPARE(paragraph(d, 2).markFontName, QStringLiteral("Times New Roman"));
    }

    void textsSetIntoTheAppendedParagraphFollowOneAnother()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("dati dello studio"));
        doc.appendParagraph();
        doc.setParagraphFontSize(20);
        doc.setParagraphText(QStringLiteral("Dati dello studio\r"));
        doc.setParagraphFontSize(12);
        doc.setParagraphText(QStringLiteral("e preimpostazioni per la gestione\r\r"));
        doc.setParagraphFontSize(10);
        doc.setParagraphText(QStringLiteral("Dati anagrafici dello studio:"));
        doc.addTable(13, 2);

        const Document &d = doc.document();
        QCOMPARE(DocumentOutline::of(d),
                 lines({"", "Dati dello studio", "e preimpostazioni per la gestione", "",
                        "Dati anagrafici dello studio:", "[table 13x2]", ""}));
        QCOMPARE(paragraph(d, 1).runs.at(0).fontSize, 20.0);
        QCOMPARE(paragraph(d, 2).runs.at(0).fontSize, 12.0);
        QCOMPARE(paragraph(d, 3).markFontSize, 12.0);
        QCOMPARE(paragraph(d, 4).runs.at(0).fontSize, 10.0);
    }

    void anEmptyAppendedParagraphStaysAfterTheTableAddedAtTheEnd()
    {
        // The invoice: the paragraph appended before the table receives the
        // closing text once the table is there.
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("fattura"));
        doc.type(QStringLiteral("fattura n. 3/07\r\r"));
        doc.appendParagraph();
        doc.addTable(7, 2);
        doc.setParagraphFontSize(10);
        doc.setParagraphText(QStringLiteral("\rNetto da pagare euro 1.020,65\r\r"));
        doc.setParagraphText(QStringLiteral("Sul totale della fattura"));
        doc.type(QStringLiteral(" (segue)"));

        QCOMPARE(DocumentOutline::of(doc.document()),
                 lines({"fattura n. 3/07", "", "", "[table 7x2]", "",
                        "Netto da pagare euro 1.020,65", "", "Sul totale della fattura (segue)"}));
    }

    void tablesFollowTypedTextAndNeverTouch()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("schede"));
        doc.type(QStringLiteral("Dati anagrafici:"));
        doc.addTable(11, 2);
        doc.addTable(2, 3);
        doc.type(QStringLiteral("\r\rSCHEDA"));
        QCOMPARE(DocumentOutline::of(doc.document()),
                 lines({"Dati anagrafici:", "[table 11x2]", "", "[table 2x3]", "", "", "SCHEDA"}));
    }

    void fillsFormatsAndAlignsTheCurrentTable()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("sollecito"));
        doc.setFont(QStringLiteral("Century Gothic"), 12);
        doc.addTable(3, 2);
        doc.setTableFontSize(8);
        doc.setCell(1, 1, QStringLiteral("numero"));
        doc.setCell(3, 2, QStringLiteral("720,00"));
        doc.setCell(4, 1, QStringLiteral("outside"));
        doc.setCell(1, 0, QStringLiteral("outside"));
        doc.applyTableFormat(TableFormat::Grid);
        doc.alignColumn(2, Alignment::Right);

        const QList<Table> tables = doc.document().tables();
        QCOMPARE(tables.size(), 1);
        const Table &table = tables.first();
        QCOMPARE(table.cell(1, 1).text, QStringLiteral("numero"));
        QCOMPARE(table.cell(3, 2).text, QStringLiteral("720,00"));
        QCOMPARE(table.fontName(), QStringLiteral("Century Gothic"));
        QCOMPARE(table.fontSize(), 8.0);
        QCOMPARE(table.format(), TableFormat::Grid);
        for (int row = 1; row <= 3; ++row) {
            QCOMPARE(table.cell(row, 1).alignment, Alignment::Left);
            QCOMPARE(table.cell(row, 2).alignment, Alignment::Right);
        }
    }

    void selectsAnEarlierTableByItsNumber()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("fatture"));
        doc.addTable(2, 11);
        doc.appendParagraph();
        doc.addTable(2, 10);
        doc.selectTable(1);
        doc.alignColumn(4, Alignment::Right);
        doc.setCell(1, 1, QStringLiteral("n.d'ordine"));
        doc.selectTable(3);
        doc.setCell(1, 1, QStringLiteral("no table 3"));

        const QList<Table> tables = doc.document().tables();
        QCOMPARE(tables.at(0).cell(2, 4).alignment, Alignment::Right);
        QCOMPARE(tables.at(0).cell(1, 1).text, QStringLiteral("n.d'ordine"));
        QCOMPARE(tables.at(1).cell(2, 4).alignment, Alignment::Left);
        QCOMPARE(tables.at(1).cell(1, 1).text, QString());
    }

    void alignsTheWholeDocumentOrTheParagraphsTypedNext()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("lettera"));
        doc.type(QStringLiteral("intestazione\r"));
        doc.alignParagraph(Alignment::Justified);
        doc.type(QStringLiteral("testo\raltro testo"));
        const Document &d = doc.document();
        QCOMPARE(paragraph(d, 0).alignment, Alignment::Left);
        QCOMPARE(paragraph(d, 1).alignment, Alignment::Justified);
        QCOMPARE(paragraph(d, 2).alignment, Alignment::Justified);

        doc.addTable(1, 2);
        doc.alignDocument(Alignment::Right);
        for (const Document::Block &block : doc.document().blocks()) {
            if (const auto *paragraph = std::get_if<Paragraph>(&block))
                QCOMPARE(paragraph->alignment, Alignment::Right);
            else
                QCOMPARE(std::get<Table>(block).cell(1, 2).alignment, Alignment::Right);
        }
    }

    void finishHandsTheDocumentOverAndStartBeginsAfresh()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("elenco clienti"));
        doc.setFont(QStringLiteral("Ms Sans Serif"), 8);
        doc.type(QStringLiteral("ELENCO"));
        doc.addTable(1, 3);
        QVERIFY(doc.finish().saved());

        doc.start(QStringLiteral("scheda lavoro"));
        doc.type(QStringLiteral("SCHEDA"));
        doc.setCell(1, 1, QStringLiteral("no current table"));
        doc.finish();

        QCOMPARE(recorder.finished().size(), 2);
        QCOMPARE(recorder.finished().at(0).name, QStringLiteral("elenco clienti"));
        QCOMPARE(DocumentOutline::of(recorder.finished().at(0).document),
                 lines({"ELENCO", "[table 1x3]", ""}));
        QCOMPARE(recorder.finished().at(1).name, QStringLiteral("scheda lavoro"));
        QCOMPARE(DocumentOutline::of(recorder.last()), lines({"SCHEDA"}));
        const Run run = paragraph(recorder.last(), 0).runs.first();
        QCOMPARE(run.fontName, QStringLiteral("Century Gothic"));
        QCOMPARE(run.fontSize, 12.0);
    }
};

QTEST_GUILESS_MAIN(TestDocumentComposer)
#include "tst_docoutcomposer.moc"
