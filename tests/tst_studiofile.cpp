#include "Fixtures.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/StudioFile.h"

#include <QTest>

namespace {

const QByteArray firstValues =
    "\"ing.\",\"Mario Bianchi\",\"via Roma 10\",\"Pescara\",\"Abruzzo\",\"BNCMRA70A01G482X\","
    "\"01234567890\",\"085 123456\",\"\",\"studio@bianchi.it\",\"\",\"\",\"Inarcassa\"";

StudioSettings studio()
{
    StudioSettings s;
    s.rag = "ing.";
    s.nom = "Mario Bianchi";
    s.ind = "via Roma 10";
    s.cit = "Pescara";
    s.reg = "Abruzzo";
    s.cod = "BNCMRA70A01G482X";
    s.piv = "01234567890";
    s.tel = "085 123456";
    s.em = "studio@bianchi.it";
    s.den = "Inarcassa";
    s.percassa = "2";
    s.periva = "20";
    s.perrit = "20";
    s.fasi = QStringList{"rilievo", "progetto preliminare"};
    return s;
}

} // namespace

class TestStudioFile : public QObject
{
    Q_OBJECT

private slots:
    void writesFirstRecordThenOneRecordPerListEntry()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(StudioFile::write(folder, studio()));
        QCOMPARE(Fixtures::readBytes(folder.filePath(FileNames::studio())),
                 firstValues + ",\"2\",\"20\",\"20\",2,0\r\n\"rilievo\"\r\n"
                               "\"progetto preliminare\"\r\n");
    }

    void readsEmptyExpenseTypeCountAsNone()
    {
        const StudioReading reading =
            StudioFile::read(DataFolder(Fixtures::path(QStringLiteral("studio-two-phases"))));
        QVERIFY(reading.complete);
        QCOMPARE(reading.settings, studio());
        QCOMPARE(reading.nfasi, 2);
        QCOMPARE(reading.ntipispesa, 0);
        QCOMPARE(reading.perrit, QStringLiteral("20"));
    }

    void textsWithCommasAndFullListsReadBack()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        StudioSettings written = studio();
        written.altr = "albo n. 1234, sezione A";
        written.percassa = "2,5";
        written.fasi.clear();
        for (int i = 1; i <= StudioSettings::listCapacity; ++i) {
            written.fasi.append("fase " + QString::number(i));
            written.tipispesa.append("spesa, tipo " + QString::number(i));
        }
        QVERIFY(StudioFile::write(folder, written));
        const StudioReading reading = StudioFile::read(folder);
        QVERIFY(reading.complete);
        QCOMPARE(reading.settings, written);
        QCOMPARE(reading.ntipispesa, 50);
    }

    void listsAboveFiftyAreNotWritten()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        StudioSettings settings = studio();
        for (int i = 0; i <= StudioSettings::listCapacity; ++i)
            settings.tipispesa.append("spesa");
        QVERIFY(!StudioFile::write(folder, settings));
        QVERIFY(!folder.exists(FileNames::studio()));
    }

    // Each failure keeps in effect the percentages, counts and list entries
    // read before it.
    void failedReadingReportsWhatWasReadBeforeIt_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("percentagesRead");
        QTest::addColumn<int>("nfasi");      // -1: not read
        QTest::addColumn<int>("ntipispesa"); // -1: not read
        QTest::addColumn<QStringList>("fasi");
        QTest::addColumn<QStringList>("tipispesa");

        QTest::newRow("first record cut short")
            << firstValues + ",\"2\",\"20\"\r\n"
            << false << -1 << -1 << QStringList() << QStringList();
        QTest::newRow("more phases than records")
            << Fixtures::readBytes(Fixtures::path("studio-counts-exceed/Gestrum-studio")) << true
            << 3 << 1 << QStringList{"rilievo", "progetto preliminare"} << QStringList();
        QTest::newRow("more expense types than records")
            << firstValues + ",\"2\",\"20\",\"20\",1,2\r\n\"rilievo\"\r\n\"copie\"\r\n"
            << true << 1 << 2 << QStringList{"rilievo"} << QStringList{"copie"};
        QTest::newRow("51 phases") << firstValues + ",\"2\",\"20\",\"20\",51,0\r\n"
                                   << true << -1 << -1 << QStringList() << QStringList();
        QTest::newRow("51 expense types") << firstValues + ",\"2\",\"20\",\"20\",1,51\r\n\"a\"\r\n"
                                          << true << 1 << -1 << QStringList() << QStringList();
        QTest::newRow("count not a number") << firstValues + ",\"2\",\"20\",\"20\",due,0\r\n"
                                            << true << -1 << -1 << QStringList() << QStringList();
        QTest::newRow("negative count") << firstValues + ",\"2\",\"20\",\"20\",1,-1\r\n"
                                        << true << 1 << -1 << QStringList() << QStringList();
    }

    void failedReadingReportsWhatWasReadBeforeIt()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, percentagesRead);
        QFETCH(int, nfasi);
        QFETCH(int, ntipispesa);
        QFETCH(QStringList, fasi);
        QFETCH(QStringList, tipispesa);

        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(folder.writeBytes(FileNames::studio(), content));
        const StudioReading reading = StudioFile::read(folder);
        QVERIFY(!reading.complete);
        QCOMPARE(reading.perrit.has_value(), percentagesRead);
        if (percentagesRead)
            QCOMPARE(*reading.percassa + *reading.periva + *reading.perrit,
                     QStringLiteral("22020"));
        QCOMPARE(reading.nfasi.value_or(-1), nfasi);
        QCOMPARE(reading.ntipispesa.value_or(-1), ntipispesa);
        QCOMPARE(reading.settings.fasi, fasi);
        QCOMPARE(reading.settings.tipispesa, tipispesa);
    }

    void missingFileReadsNothing()
    {
        const auto dir = Fixtures::copyOf();
        const StudioReading reading = StudioFile::read(DataFolder(dir->path()));
        QVERIFY(!reading.complete);
        QVERIFY(!reading.percassa && !reading.nfasi);
        QCOMPARE(reading.settings, StudioSettings());
    }
};

QTEST_GUILESS_MAIN(TestStudioFile)
#include "tst_studiofile.moc"
