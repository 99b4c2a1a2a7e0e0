#include "DocxReader.h"
#include "FakeDialogs.h"
#include "Fixtures.h"
#include "RecordingOpener.h"

#include "docout/Document.h"
#include "docout/DocumentFileName.h"
#include "docout/DocumentOutput.h"

#include <QDir>
#include <QTest>

namespace {

const QString title = QStringLiteral("Gestrum: aiuto in linea");

Document sample()
{
    Document document;
    std::get<Paragraph>(document.blocks().first()).runs.append(Run{QStringLiteral("fattura")});
    return document;
}

} // namespace

class TestDocumentOutput : public QObject
{
    Q_OBJECT

private slots:
    void savesInTheDocumentsFolderAndOpensIt()
    {
        const auto data = Fixtures::copyOf();
        RecordingOpener opener;
        FakeDialogs dialogs;
        DocumentOutput output(data->path(), opener, dialogs, title);

        const OutputResult result =
            output.deliver(sample(), QStringLiteral("fattura 3/07 Rezev Uroze"));

        const QString expected =
            data->filePath(QStringLiteral("documenti/fattura 3-07 Rezev Uroze.docx"));
        QCOMPARE(result.status, OutputResult::Status::Opened);
        QCOMPARE(result.path, expected);
        QCOMPARE(opener.opened(), QStringList{expected});
        QVERIFY(
            DocxReader::part(expected, QStringLiteral("word/document.xml")).contains("fattura"));
        QVERIFY(dialogs.shown().isEmpty());
    }

    void neverReplacesAnEarlierDocument()
    {
        const auto data = Fixtures::copyOf();
        RecordingOpener opener;
        FakeDialogs dialogs;
        DocumentOutput output(data->path(), opener, dialogs, title);
        const QString name = QStringLiteral("elenco clienti 2026-12-12 10.31");
        const QString first = output.deliver(sample(), name).path;
        const QByteArray firstBytes = Fixtures::readBytes(first);

        output.deliver(Document(), name);
        output.deliver(Document(), name);

        QCOMPARE(QDir(output.folderPath()).entryList(QDir::Files, QDir::Name),
                 QStringList({name + QStringLiteral(" (2).docx"),
                              name + QStringLiteral(" (3).docx"), name + QStringLiteral(".docx")}));
        QCOMPARE(Fixtures::readBytes(first), firstBytes);
        QCOMPARE(opener.opened().size(), 3);
    }

    void makesSafeFileNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("folder separators")
            << QStringLiteral("fattura 3/07 a\\b") << QStringLiteral("fattura 3-07 a-b");
        QTest::newRow("characters other systems refuse")
            << QStringLiteral("a:b*c?d\"e<f>g|h") << QStringLiteral("a-b-c-d-e-f-g-h");
        QTest::newRow("control characters")
            << QStringLiteral("riga\runo\tdue\x01") << QStringLiteral("riga-uno-due-");
        QTest::newRow("accents kept")
            << QStringLiteral("lettera Società Città") << QStringLiteral("lettera Società Città");
        QTest::newRow("no hidden or parent name") << QStringLiteral("../x") << QStringLiteral("-x");
        QTest::newRow("nothing left") << QStringLiteral(" .. ") << QStringLiteral("documento");
    }

    void makesSafeFileNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, fileName);
        QCOMPARE(DocumentFileName::safe(name), fileName);
    }

    void keepsLongNamesUnder200Bytes()
    {
        const auto data = Fixtures::copyOf();
        const QString name = QStringLiteral("è").repeated(300);
        QDir folder(data->path());
        const QString fileName = DocumentFileName::unused(folder, name);
        QVERIFY(fileName.toUtf8().size() < 200);
        QVERIFY(fileName.startsWith(QStringLiteral("èèè")));
        QVERIFY(fileName.endsWith(QStringLiteral("è.docx")));
        Fixtures::writeBytes(folder.filePath(fileName), "x");
        QVERIFY(DocumentFileName::unused(folder, name).toUtf8().size() < 200);
    }

    void tellsWhereTheDocumentIsWhenItCannotBeOpened()
    {
        const auto data = Fixtures::copyOf();
        RecordingOpener opener(false);
        FakeDialogs dialogs;
        DocumentOutput output(data->path(), opener, dialogs, title);

        const OutputResult result = output.deliver(sample(), QStringLiteral("sollecito"));

        QCOMPARE(result.status, OutputResult::Status::SavedNotOpened);
        QVERIFY(QFile::exists(result.path));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().icon, Dialogs::Icon::Exclamation);
        QCOMPARE(dialogs.shown().first().title, title);
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("Il documento è stato salvato in \"%1\" ma non è stato possibile "
                                "aprirlo: aprirlo con il programma di videoscrittura.")
                     .arg(result.path));
    }

    void tellsWhenTheDocumentCannotBeSaved_data()
    {
        QTest::addColumn<QString>("blockingFile");
        QTest::addColumn<QString>("dataFolder");
        QTest::newRow("a file named documenti") << QStringLiteral("documenti") << QString();
        QTest::newRow("data folder inside a file")
            << QStringLiteral("file") << QStringLiteral("file/data");
    }

    void tellsWhenTheDocumentCannotBeSaved()
    {
        QFETCH(QString, blockingFile);
        QFETCH(QString, dataFolder);
        const auto root = Fixtures::copyOf();
        Fixtures::writeBytes(root->filePath(blockingFile), "not a folder");
        RecordingOpener opener;
        FakeDialogs dialogs;
        DocumentOutput output(root->filePath(dataFolder), opener, dialogs, title);

        const OutputResult result = output.deliver(sample(), QStringLiteral("scheda lavoro"));

        QCOMPARE(result.status, OutputResult::Status::NotSaved);
        QVERIFY(result.path.isEmpty());
        QVERIFY(opener.opened().isEmpty());
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().icon, Dialogs::Icon::Exclamation);
        QCOMPARE(dialogs.shown().first().title, title);
        QCOMPARE(
            dialogs.lastText(),
            QStringLiteral("Non è stato possibile salvare il documento \"%1\": verificare lo "
                           "spazio su disco e i permessi della cartella documenti.")
                .arg(QDir(output.folderPath()).filePath(QStringLiteral("scheda lavoro.docx"))));
        QCOMPARE(Fixtures::readBytes(root->filePath(blockingFile)), QByteArray("not a folder"));
    }
};

QTEST_GUILESS_MAIN(TestDocumentOutput)
#include "tst_docoutput.moc"
