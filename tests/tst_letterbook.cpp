#include "DocxBody.h"
#include "DocxReader.h"
#include "Fixtures.h"
#include "PrintingStudio.h"

#include "letters/LetterBookModel.h"
#include "registry/RegistryModel.h"
#include "store/LetterFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Part = LetterBookModel::Part;

const QDate today(2007, 3, 15);

// The studio of "job-windows" with the letter book of Rezev Uroze's job
// card 1 opened as the registry opens it.
struct Book : PrintingStudio
{
    Book() : PrintingStudio(QStringLiteral("job-windows")), model(session.letterBook())
    {
        open(NameKind::Customer, QStringLiteral("Rezev Uroze"));
        model.fill(today);
    }
    QString letterFile() const
    {
        return dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1lettere"));
    }
    // The records of the letter file, whose letters hold no line breaks.
    int records() const { return int(Fixtures::readBytes(letterFile()).count("\r\n")); }
    void write(const QString &text)
    {
        model.setNewPart(Part::Text, text);
        QVERIFY(model.store());
    }

    LetterBookModel &model;
};

} // namespace

class TestLetterBook : public QObject
{
    Q_OBJECT

private slots:
    void anEmptyBookProposesLetterOne()
    {
        Book b;
        QCOMPARE(b.model.shownNumber(), 1);
        QCOMPARE(b.model.newNumber(), 1);
        QCOMPARE(b.model.shownCaption(),
                 QStringLiteral("Rezev Uroze: rilievo topografico - lettera n. 1"));
        QCOMPARE(b.model.newCaption(), b.model.shownCaption());
        QCOMPARE(b.model.newLetter(), (Letter{"15/03/2007", "rilievo topografico", "",
                                              "Distinti saluti", "Studio Tecnico Rossi"}));
        QCOMPARE(b.model.stepHint(), QStringLiteral("digitare il testo della lettera a destra"));
        b.model.setNewPart(Part::Text, QStringLiteral("Gentile cliente"));
        QCOMPARE(b.model.stepHint(),
                 QStringLiteral("tutti i dati richiesti sono stati digitati: stampare e "
                                "archiviare"));
        b.model.setNewPart(Part::Subject, QString());
        QCOMPARE(b.model.stepHint(), QStringLiteral("digitare l'oggetto della lettera a destra"));
    }

    // Numbers and the file's record counts after storing and deleting.
    void numberingFollowsStoresAndDeletes()
    {
        Book b;
        b.write(QStringLiteral("prima"));
        QCOMPARE(b.records(), 1);
        QCOMPARE(b.model.shownNumber(), 1);
        QCOMPARE(b.model.shownLetter().text, QStringLiteral("prima"));
        QCOMPARE(b.model.newNumber(), 2);
        QCOMPARE(b.model.newLetter().text, QString());
        b.write(QStringLiteral("seconda"));
        QCOMPARE(b.records(), 2);
        b.write(QStringLiteral("terza"));
        QCOMPARE(b.records(), 3);
        QCOMPARE(b.model.shownCaption(),
                 QStringLiteral("Rezev Uroze: rilievo topografico - lettera n. 3"));
        QCOMPARE(b.model.newNumber(), 4);

        b.model.browse(2);
        b.model.deleteShown();
        QCOMPARE(b.records(), 100);
        QCOMPARE(b.model.shownLetter().text, QStringLiteral("terza"));
        QVERIFY(!b.model.letters()[2].exists());
        // The frame of the letter to send keeps its number.
        QCOMPARE(b.model.newNumber(), 4);

        b.model.browse(50);
        b.model.deleteShown();
        QCOMPARE(b.records(), 100);
        QCOMPARE(LetterFile::lastLetter(b.model.letters()), 2);

        b.write(QStringLiteral("quarta"));
        QCOMPARE(b.records(), 3);
        const LetterTable read = LetterFile::read(b.session.dataFolder(),
                                                  QStringLiteral("Gestrum-Rezev Uroze-schedaC 1"));
        QCOMPARE(read[0].text, QStringLiteral("prima"));
        QCOMPARE(read[1].text, QStringLiteral("terza"));
        QCOMPARE(read[2].text, QStringLiteral("quarta"));
        QCOMPARE(b.model.newNumber(), 4);
        QVERIFY(b.dialogs.shown().isEmpty());
    }

    void aCopiedLetterIsStoredAgainUnchanged()
    {
        Book b;
        b.model.setNewPart(Part::Date, QStringLiteral("01/02/2007"));
        b.model.setNewPart(Part::Greetings, QString());
        b.write(QStringLiteral("Egregio,\r\nla pratica, come detto, è avviata.\r\n\r\nCordialità"));
        b.model.copy();
        QVERIFY(b.model.store());
        QCOMPARE(b.model.letters()[1], b.model.letters()[0]);
        QCOMPARE(b.model.letters()[1].date, QStringLiteral("01/02/2007"));
        QCOMPARE(b.model.letters()[1].greetings, QString());
        QCOMPARE(
            b.model.letters()[1].text,
            QStringLiteral("Egregio,\r\nla pratica, come detto, è avviata.\r\n\r\nCordialità"));
    }

    void storeRefusals_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("no card") << "no card"
                                 << "Bisogna salvare prima i dati del cliente o del fornitore a "
                                    "cui associare la scheda lavoro."
                                 << "Gestrum: aiuto in linea";
        QTest::newRow("no job") << "no job"
                                << "Non esiste un lavoro richiesto: digitarne uno."
                                << "Gestrum: aiuto in linea";
        QTest::newRow("no text") << "no text"
                                 << "Non esiste una lettera da archiviare: scriverla prima. "
                                 << "Gestrum: controllo dati immessi nella finestra attiva";
        QTest::newRow("101st letter") << "full"
                                      << "La scheda contiene già 100 lettere archiviate: per "
                                         "archiviarne un'altra eliminarne prima una."
                                      << "Gestrum: controllo dati immessi nella finestra attiva";
    }
    void storeRefusals()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QFETCH(QString, title);
        Book b;
        if (situation == u"full") {
            LetterTable full;
            for (Letter &letter : full)
                letter.text = QStringLiteral("scritta");
            QVERIFY(LetterFile::writeAllSlots(
                b.session.dataFolder(), QStringLiteral("Gestrum-Rezev Uroze-schedaC 1"), full));
            b.model.fill(today);
            QCOMPARE(b.model.newNumber(), 101);
        }
        const QByteArray before =
            QFile::exists(b.letterFile()) ? Fixtures::readBytes(b.letterFile()) : QByteArray();
        if (situation != u"no text")
            b.model.setNewPart(Part::Text, QStringLiteral("nuova"));
        if (situation == u"no card")
            b.session.registry().clearCard();
        if (situation == u"no job")
            b.session.registry().setJobField(RegistryModel::Lav, QString());
        QVERIFY(!b.model.store());
        QCOMPARE(b.dialogs.texts(), QStringList{message});
        QCOMPARE(b.dialogs.shown().first().title, title);
        QCOMPARE(b.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QCOMPARE(QFile::exists(b.letterFile()) ? Fixtures::readBytes(b.letterFile()) : QByteArray(),
                 before);
        QCOMPARE(b.model.newLetter().text, situation == u"no text" ? QString() : "nuova");
    }

    void aFailedStoreIsToldAndTheLetterKept()
    {
        Book b;
        QVERIFY(QDir(b.dir->path()).mkdir(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1lettere")));
        b.model.setNewPart(Part::Text, QStringLiteral("nuova"));
        QVERIFY(!b.model.store());
        QCOMPARE(b.dialogs.shown().size(), 1);
        QVERIFY(b.dialogs.lastText().contains(QStringLiteral("schedaC 1lettere")));
        QCOMPARE(b.model.newLetter().text, QStringLiteral("nuova"));
        QCOMPARE(b.model.newNumber(), 1);
    }

    void checkNamesTheFirstEmptyPart_data()
    {
        QTest::addColumn<int>("emptied");
        QTest::addColumn<QString>("message");
        QTest::newRow("date") << int(Part::Date) << "Nella lettera sulla destra immettere la data.";
        QTest::newRow("subject") << int(Part::Subject)
                                 << "Nella lettera sulla destra digitare l'oggetto.";
        QTest::newRow("text") << int(Part::Text) << "Nella lettera sulla destra digitare il testo.";
        QTest::newRow("greetings")
            << int(Part::Greetings) << "Nella lettera sulla destra digitare i saluti.";
        QTest::newRow("signature")
            << int(Part::Signature) << "Nella lettera sulla destra digitare la firma.";
        QTest::newRow("none") << -1
                              << "I dati sono stati immessi correttamente: archiviare e/o "
                                 "stampare la lettera.";
    }
    void checkNamesTheFirstEmptyPart()
    {
        QFETCH(int, emptied);
        QFETCH(QString, message);
        Book b;
        b.model.setNewPart(Part::Text, QStringLiteral("testo"));
        if (emptied >= 0)
            b.model.setNewPart(Part(emptied), QString());
        b.model.check();
        QCOMPARE(b.dialogs.texts(), QStringList{message});
        QCOMPARE(b.dialogs.shown().first().icon,
                 emptied >= 0 ? Dialogs::Icon::Exclamation : Dialogs::Icon::Information);
        QCOMPARE(b.dialogs.shown().first().title,
                 emptied >= 0 ? QStringLiteral("Gestrum: controllo dati immessi nella finestra "
                                               "attiva")
                              : QStringLiteral("Gestrum"));
    }

    void emptyingForgetsTheLettersUntilStored()
    {
        Book b;
        b.write(QStringLiteral("prima"));
        b.write(QStringLiteral("seconda"));
        b.model.clear();
        QCOMPARE(b.model.shownLetter(), Letter{});
        QCOMPARE(b.model.newLetter(), Letter{});
        QCOMPARE(b.model.stepHint(), QStringLiteral("immettere la data della lettera a destra"));
        b.write(QStringLiteral("dopo"));
        QCOMPARE(b.records(), 1);
    }

    // The registry moved to another job card while the letter was written:
    // the letter goes to the book it was written in, which stays shown.
    void aStoredLetterKeepsItsBookWhenTheRegistryMoved()
    {
        Book b;
        b.model.setNewPart(Part::Text, QStringLiteral("per Rezev"));
        b.session.registry().setJobNumber(2);
        QVERIFY(b.model.store());
        QCOMPARE(b.records(), 1);
        QCOMPARE(b.model.shownLetter().text, QStringLiteral("per Rezev"));
        QCOMPARE(b.model.newLetter().subject, QStringLiteral("rilievo topografico"));
        QCOMPARE(b.model.newLetter().text, QString());
    }

    void aLetterPrintsOnTheLetterheadAddressedAndJustified()
    {
        Book b;
        b.write(QStringLiteral("Primo paragrafo.\r\nSecondo paragrafo."));
        QCOMPARE(b.model.printShown().status, OutputResult::Status::Opened);
        QCOMPARE(b.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
        const DocxBody body = DocxBody::ofFile(b.opener.opened().last());
        const QString indent(80, u' ');
        QStringList expected = PrintingStudio::letterhead;
        expected << "" << indent + "data, 15/03/2007"
                 << "" << indent + "Spett/le sig." << indent + "Rezev Uroze" << indent + "via Po 3"
                 << indent + "Città di Castello" << indent + "c.f.: RZVRZU70A01C745X"
                 << indent + "p.iva: 01234567890"
                 << ""
                 << "Oggetto: rilievo topografico"
                 << ""
                 << "Primo paragrafo."
                 << "Secondo paragrafo."
                 << ""
                 << "Distinti saluti"
                 << "Studio Tecnico Rossi";
        QCOMPARE(body.texts(), expected);
        QCOMPARE(body.paragraphs.last().size, 12.0);
        const QByteArray xml =
            DocxReader::part(b.opener.opened().last(), QStringLiteral("word/document.xml"));
        // Every paragraph justified.
        QVERIFY(xml.count("<w:jc w:val=\"both\"/>") >= expected.size());
        QCOMPARE(xml.count("<w:jc "), xml.count("<w:jc w:val=\"both\"/>"));

        // The letter being written right after opening: a frame with an empty body.
        b.model.printNew();
        const QStringList fresh = DocxBody::ofFile(b.opener.opened().last()).texts();
        QCOMPARE(fresh.mid(fresh.size() - 6),
                 (QStringList{"Oggetto: rilievo topografico", "", "", "", "Distinti saluti",
                              "Studio Tecnico Rossi"}));
    }
};

QTEST_GUILESS_MAIN(TestLetterBook)
#include "tst_letterbook.moc"
