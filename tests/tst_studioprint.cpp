#include "DocumentOutline.h"
#include "DocumentParts.h"
#include "DocumentRecorder.h"
#include "TestStudio.h"

#include "docout/DocumentComposer.h"
#include "settings/StudioLetterhead.h"
#include "settings/StudioPrint.h"
#include "settings/StudioSettingsModel.h"

#include <QTest>

namespace {

StudioSettings rossi()
{
    StudioSettings s;
    s.rag = QStringLiteral("ing.");
    s.nom = QStringLiteral("Studio Tecnico Rossi");
    s.ind = QStringLiteral("via Nazionale 12");
    s.cit = QStringLiteral("Città di Castello");
    s.reg = QStringLiteral("Umbria");
    s.cod = QStringLiteral("RSSMRA65C12C745Z");
    s.piv = QStringLiteral("01234560547");
    s.tel = QStringLiteral("075 8551234");
    s.em = QStringLiteral("studio@rossi.it");
    s.sit = QStringLiteral("www.studiorossi.it");
    s.altr = QStringLiteral("albo n. 1234");
    s.den = QStringLiteral("Inarcassa");
    s.percassa = QStringLiteral("4");
    s.periva = QStringLiteral("20");
    s.perrit = QStringLiteral("20");
    s.fasi = QStringList{"rilievo", "progetto preliminare", "direzione lavori"};
    s.tipispesa = QStringList{"copie eliografiche", "diritti di segreteria"};
    return s;
}

using DocumentParts::column;
using DocumentParts::paragraph;

} // namespace

class TestStudioPrint : public QObject
{
    Q_OBJECT

private slots:
    void letterheadTypesTenLinesInTwoSizes()
    {
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        doc.start(QStringLiteral("prova"));
        StudioLetterhead::type(doc, rossi());

        const Document &d = doc.document();
        QCOMPARE(
            DocumentOutline::of(d),
            (QStringList{"ing.", "Studio Tecnico Rossi", "via Nazionale 12", "Città di Castello",
                         "c.f.: RSSMRA65C12C745Z", "p.iva: 01234560547", "tel.: 075 8551234",
                         "fax: ", "email: studio@rossi.it", "sito: www.studiorossi.it", ""}));
        for (int line = 0; line < 10; ++line) {
            const Run &run = paragraph(d, line).runs.first();
            QCOMPARE(run.fontSize, line < 4 ? 12.0 : 10.0);
            QCOMPARE(run.fontName, QStringLiteral("Century Gothic"));
        }
        // The document goes on at 10 points.
        QCOMPARE(paragraph(d, 10).markFontSize, 10.0);
    }

    void printsTheIdentityTheSettingsAndBothLists_data()
    {
        QTest::addColumn<QStringList>("tipispesa");
        QTest::addColumn<QStringList>("outlineEnd");
        QTest::newRow("with expense types")
            << QStringList{"copie eliografiche", "diritti di segreteria"}
            << QStringList{"[table 4x2]", "", "[table 3x2]", ""};
        QTest::newRow("without: ends after the phases")
            << QStringList() << QStringList{"[table 4x2]", "", ""};
    }

    void printsTheIdentityTheSettingsAndBothLists()
    {
        QFETCH(QStringList, tipispesa);
        QFETCH(QStringList, outlineEnd);
        StudioSettings shown = rossi();
        shown.tipispesa = tipispesa;
        DocumentRecorder recorder;
        DocumentComposer doc(recorder);
        StudioPrint::compose(doc, shown, QDateTime(QDate(2026, 12, 12), QTime(10, 31)));

        QCOMPARE(doc.name(), QStringLiteral("dati dello studio 2026-12-12 10.31"));
        const Document &d = doc.document();
        QCOMPARE(DocumentOutline::of(d),
                 QStringList({"", "Dati dello studio", "e preimpostazioni per la gestione", "",
                              "Dati anagrafici dello studio:", "[table 13x2]", "", "", "",
                              "Impostazioni generali:", "[table 5x2]", ""}) +
                     outlineEnd);
        QCOMPARE(paragraph(d, 1).runs.first().fontSize, 20.0);
        QCOMPARE(paragraph(d, 2).runs.first().fontSize, 12.0);
        QCOMPARE(paragraph(d, 4).runs.first().fontSize, 10.0);

        const QList<Table> tables = d.tables();
        QCOMPARE(tables.size(), tipispesa.isEmpty() ? 3 : 4);
        for (const Table &table : tables)
            QCOMPARE(table.format(), TableFormat::Rules);
        QCOMPARE(
            column(tables[0], 1),
            (QStringList{"tipologie", "ragione sociale", "cognome e nome", "indirizzo", "città",
                         "regione", "codice fiscale", "partita iva", "numero di telefono",
                         "numero di fax", "indirizzo email", "indirizzo sito web", "altri dati"}));
        QCOMPARE(column(tables[0], 2),
                 (QStringList{"dati", "ing.", "Studio Tecnico Rossi", "via Nazionale 12",
                              "Città di Castello", "Umbria", "RSSMRA65C12C745Z", "01234560547",
                              "075 8551234", "", "studio@rossi.it", "www.studiorossi.it",
                              "albo n. 1234"}));
        QCOMPARE(column(tables[1], 1),
                 (QStringList{"tipologie", "denominazione cassa nazionale",
                              "percentuale alla cassa nazionale", "percentuale IVA",
                              "percentuale ritenuta d'acconto"}));
        QCOMPARE(column(tables[1], 2), (QStringList{"dati", "Inarcassa", "4", "20", "20"}));
        QCOMPARE(column(tables[2], 1), (QStringList{"n.", "1", "2", "3"}));
        QCOMPARE(column(tables[2], 2), QStringList{"fasi lavorative"} + shown.fasi);
        if (!tipispesa.isEmpty())
            QCOMPARE(column(tables[3], 2), QStringList{"tipologie di spese"} + tipispesa);
    }

    // The window prints what it shows (the percentages as typed), and its
    // step hint tells when the document is shown.
    void theWindowPrintsWhatItShows_data()
    {
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("passo");
        QTest::newRow("opened") << true << QStringLiteral("ho visualizzato i dati su WORD");
        QTest::newRow("not opened: the hint stays the window's")
            << false
            << QStringLiteral(
                   "digitare i dati essenziali dello studio nei campi indicati con giallo intenso");
    }

    void theWindowPrintsWhatItShows()
    {
        QFETCH(bool, opens);
        QFETCH(QString, passo);
        TestStudio s(QStringLiteral("settings-full"), opens);
        StudioSettingsModel model(s.session);
        model.load();
        model.setField(StudioSettingsModel::P2, QStringLiteral("22"));

        model.print();

        QCOMPARE(s.opener.opened().size(), 1);
        QVERIFY(QFileInfo(s.opener.opened().first())
                    .fileName()
                    .startsWith(QStringLiteral("dati dello studio ")));
        QCOMPARE(s.session.composer().document().tables().at(1).cell(4, 2).text,
                 QStringLiteral("22"));
        QCOMPARE(model.stepHint(), passo);
        QCOMPARE(s.dialogs.shown().size(), opens ? 0 : 1);
    }
};

QTEST_GUILESS_MAIN(TestStudioPrint)
#include "tst_studioprint.moc"
