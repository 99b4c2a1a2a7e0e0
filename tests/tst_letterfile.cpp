#include "Fixtures.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/LetterFile.h"

#include <QTest>

namespace {

// Built on first use: file names must not be composed during static initialisation.
const QString &jobCard()
{
    static const QString name = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 3);
    return name;
}

Letter letter(const QString &text)
{
    return {QStringLiteral("05/03/2007"), QStringLiteral("ristrutturazione"), text,
            QStringLiteral("Distinti saluti"), QStringLiteral("ing. Mario Bianchi")};
}

int lineCount(const DataFolder &folder)
{
    return int(Fixtures::readBytes(folder.filePath(FileNames::letters(jobCard()))).count("\r\n"));
}

QStringList texts(const LetterTable &letters)
{
    QStringList out;
    for (const Letter &l : letters) {
        if (l.exists())
            out.append(l.text);
    }
    return out;
}

} // namespace

class TestLetterFile : public QObject
{
    Q_OBJECT

private slots:
    void readsLettersUpToTheEndOfTheFile()
    {
        const LetterTable letters =
            LetterFile::read(DataFolder(Fixtures::path(QStringLiteral("letters-two"))), jobCard());
        QCOMPARE(LetterFile::lastLetter(letters), 2);
        QCOMPARE(LetterFile::firstFreeSlot(letters), 3);
        QCOMPARE(letters[0].text, QStringLiteral("Si trasmette il progetto."));
        QCOMPARE(letters[1].date, QStringLiteral("12/04/2007"));
        QCOMPARE(letters[1].text, QStringLiteral("Egregio sig. Uroze,\r\n  in allegato, come "
                                                 "d'accordo, la parcella.\r\nCordialità"));
        QCOMPARE(letters[1].signature, QStringLiteral("ing. Mario Bianchi"));
        QCOMPARE(letters[2], Letter());
    }

    void multiLineTextReadsBackUnchanged()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        const Letter written = letter(QStringLiteral("  Spett.le ditta,\r\nvi, con \"urgenza\", "
                                                     "chiediamo\r\n\r\n€ 1.220,00  "));
        QVERIFY(LetterFile::writeWithNewLetter(folder, jobCard(), LetterTable(), written));
        Letter expected = written;
        expected.text.replace(u'"', QChar(0x201D));
        QCOMPARE(LetterFile::read(folder, jobCard())[0], expected);
    }

    void storingAndDeletingWriteTheirOwnNumberOfRecords()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());

        QVERIFY(LetterFile::writeWithNewLetter(folder, jobCard(),
                                               LetterFile::read(folder, jobCard()), letter("uno")));
        QCOMPARE(lineCount(folder), 1);
        for (const char *text : {"due", "tre"}) {
            QVERIFY(LetterFile::writeWithNewLetter(
                folder, jobCard(), LetterFile::read(folder, jobCard()), letter(text)));
        }
        QCOMPARE(lineCount(folder), 3);

        // Deleting letter 2 moves letter 3 down and rewrites every slot.
        LetterTable letters = LetterFile::read(folder, jobCard());
        letters[1] = letters[2];
        letters[2] = Letter();
        QVERIFY(LetterFile::writeAllSlots(folder, jobCard(), letters));
        QCOMPARE(lineCount(folder), 100);
        letters = LetterFile::read(folder, jobCard());
        QCOMPARE(texts(letters), (QStringList{"uno", "tre"}));
        QCOMPARE(LetterFile::lastLetter(letters), 2);

        QVERIFY(LetterFile::writeWithNewLetter(folder, jobCard(), letters, letter("quattro")));
        QCOMPARE(lineCount(folder), 3);
        QCOMPARE(texts(LetterFile::read(folder, jobCard())),
                 (QStringList{"uno", "tre", "quattro"}));
    }

    void aFullBookLeavesTheNewLetterOut()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        LetterTable letters;
        for (int i = 0; i < 100; ++i)
            letters[i] = letter(QString::number(i + 1));
        QCOMPARE(LetterFile::firstFreeSlot(letters), 0);
        QVERIFY(LetterFile::writeWithNewLetter(folder, jobCard(), letters, letter("101")));
        QCOMPARE(lineCount(folder), 100);
        QCOMPARE(LetterFile::read(folder, jobCard()), letters);
    }

    void missingFileReadsAsNoLetters()
    {
        const auto dir = Fixtures::copyOf();
        const LetterTable letters = LetterFile::read(DataFolder(dir->path()), jobCard());
        QCOMPARE(LetterFile::lastLetter(letters), 0);
        QCOMPARE(LetterFile::firstFreeSlot(letters), 1);
    }
};

QTEST_GUILESS_MAIN(TestLetterFile)
#include "tst_letterfile.moc"
