#include "Fixtures.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/PhaseFile.h"

#include <QTest>

namespace {

// Built on first use: file names must not be composed during static initialisation.
const QString &jobCard()
{
    static const QString name = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 3);
    return name;
}

} // namespace

class TestPhaseFile : public QObject
{
    Q_OBJECT

private slots:
    void emptySheetIsWrittenAsHundredEmptyEntries()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(PhaseFile::write(folder, jobCard(), PhaseTable()));
        QCOMPARE(Fixtures::readBytes(folder.filePath(FileNames::phases(jobCard()))),
                 QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n").repeated(100));
    }

    void boxesAreWrittenAsOneZeroOrEmptyText()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        PhaseTable entries;
        entries[0] = {PhaseFlag::Ticked, "rilievo", "piano terra, cantina", "12,5",
                      PhaseFlag::Cleared};
        entries[1] = {PhaseFlag::Cleared, "progetto", "", "", PhaseFlag::NeverTouched};
        QVERIFY(PhaseFile::write(folder, jobCard(), entries));
        const QByteArray bytes = Fixtures::readBytes(folder.filePath(FileNames::phases(jobCard())));
        QVERIFY(bytes.startsWith("1,\"rilievo\",\"piano terra, cantina\",\"12,5\",0\r\n"
                                 "0,\"progetto\",\"\",\"\",\"\"\r\n"));
        QCOMPARE(PhaseFile::read(folder, jobCard()), entries);
    }

    void entriesStayInPlaceAndAnUnsetBoxReadsNotSet()
    {
        const PhaseTable entries =
            PhaseFile::read(DataFolder(Fixtures::path(QStringLiteral("phases-short"))), jobCard());
        for (int i = 0; i < 4; ++i)
            QCOMPARE(entries[i], PhaseEntry());

        const PhaseEntry &started = entries[4];
        QVERIFY(started.hasStarted());
        QCOMPARE(started.phase, QStringLiteral("rilievo"));
        QCOMPARE(started.notes, QStringLiteral("piano terra, cantina"));
        QCOMPARE(started.hours, QStringLiteral("12,5"));
        QVERIFY2(!started.isFinished(), "an absent value is not set");

        QVERIFY(!entries[5].hasStarted() && !entries[5].isFinished());
        QVERIFY(entries[6].hasStarted() && entries[6].isFinished());
        QCOMPARE(entries[6].hours, QStringLiteral("3,5"));

        for (int i = 7; i < 100; ++i)
            QCOMPARE(entries[i], PhaseEntry());
    }

    void missingFileReadsAsEmptyEntries()
    {
        const auto dir = Fixtures::copyOf();
        QCOMPARE(PhaseFile::read(DataFolder(dir->path()), jobCard()), PhaseTable());
    }
};

QTEST_GUILESS_MAIN(TestPhaseFile)
#include "tst_phasefile.moc"
