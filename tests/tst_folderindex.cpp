#include "Fixtures.h"
#include "TestStudio.h"

#include "accounts/InvoiceNumberReader.h"
#include "accounts/InvoiceNumbering.h"
#include "registry/RegistryModel.h"
#include "registry/RegistryWalk.h"
#include "store/Cp1252.h"
#include "store/DataFolder.h"
#include "store/FolderIndex.h"
#include "store/LedgerFiles.h"
#include "store/RecordReader.h"
#include "store/RecordScanner.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTest>

#include <future>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Reads of the test's decoding function, counted.
int decodes = 0;
QByteArray counted(QByteArrayView bytes)
{
    ++decodes;
    return bytes.toByteArray();
}

constexpr qint64 second = 1'000'000'000;

// A gathering long after every write of the test, when no stamp is recent.
qint64 later()
{
    return FolderReader::nowNs() + 60 * second;
}

// Sets a file's modification time, as a copy keeping its times does.
void setModified(const QString &path, qint64 ns)
{
    const timespec times[2] = {{0, UTIME_OMIT}, {time_t(ns / second), long(ns % second)}};
    QVERIFY(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0);
}

qint64 modifiedNs(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return qint64(st.st_mtim.tv_sec) * second + st.st_mtim.tv_nsec;
}

// File times advance in coarse steps: waits until the file system's clock
// has moved on, so that a change made next cannot carry the same times as
// the one before (that case belongs to aFileChangedMomentsAgoIsReadEveryTime).
void waitForTheNextFileTime()
{
    QTemporaryFile scratch;
    QVERIFY(scratch.open());
    const auto changed = [&] {
        scratch.write("x");
        scratch.flush();
        struct stat st;
        ::fstat(int(scratch.handle()), &st);
        return qint64(st.st_ctim.tv_sec) * second + st.st_ctim.tv_nsec;
    };
    const qint64 first = changed();
    while (changed() == first) {
    }
}

// Random record files: the program's own records mixed with every byte the
// reading rules treat specially.
QByteArray randomRecords(QRandomGenerator &random)
{
    static const QList<QByteArray> pieces = {
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n",
        "\"\",",
        "\"\"\r\n",
        "\"1.220,00\",",
        "\"3/07\",",
        "\"",
        ",",
        "\r\n",
        "\r",
        "\n",
        " ",
        "\t",
        "x",
        "7",
        "\x80\xe0",
        "\"a, b\"junk",
    };
    QByteArray bytes;
    const int length = int(random.bounded(120));
    for (int i = 0; i < length; ++i)
        bytes += pieces[random.bounded(pieces.size())];
    return bytes;
}

// Every value RecordReader reads from the bytes, until it fails.
QStringList readerValues(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    RecordReader reader(&buffer);
    QStringList values;
    QString value;
    while (reader.readText(value))
        values.append(value);
    return values;
}

QStringList scannerValues(const QByteArray &bytes)
{
    RecordScanner scanner(bytes);
    QStringList values;
    QByteArrayView value;
    while (scanner.next(value))
        values.append(Cp1252::decode(value));
    return values;
}

// The invoice numbers as the ledger reads them.
QStringList ledgerNumbers(const DataFolder &folder, const QString &jobCardName)
{
    QStringList numbers;
    for (const IncomeRow &row : LedgerFiles::readIncome(folder, jobCardName)) {
        if (!row.nf.isEmpty())
            numbers.append(row.nf);
    }
    return numbers;
}

} // namespace

class TestFolderIndex : public QObject
{
    Q_OBJECT

private slots:
    // The scanner must take out of any bytes exactly the values the record
    // reader reads, and stop where it stops.
    void theScannerReadsWhatTheRecordReaderReads()
    {
        QRandomGenerator random(20070315);
        for (int i = 0; i < 3000; ++i) {
            const QByteArray bytes = randomRecords(random);
            QCOMPARE(scannerValues(bytes), readerValues(bytes));
        }
    }

    // Cards and invoice numbers through the index, against the full readers,
    // on every fixture file and on random files.
    void theIndexReadsFilesAsTheFullReadersDo()
    {
        auto dir = Fixtures::copyOf();
        QRandomGenerator random(19930101);
        for (int i = 0; i < 300; ++i) {
            Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-Caso %1 1").arg(i)),
                                 randomRecords(random));
            Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-Caso %1 1entrate").arg(i)),
                                 randomRecords(random));
        }
        const QDir fixtures(Fixtures::path(QString()));
        for (const QString &fixture : fixtures.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QDir source(fixtures.filePath(fixture));
            for (const QString &name : source.entryList(QDir::Files)) {
                const QString copy = fixture + u'-' + name;
                QFile::copy(source.filePath(name), dir->filePath(copy));
                QFile::copy(source.filePath(name), dir->filePath(copy + "entrate"));
            }
        }
        const DataFolder folder(dir->path());
        FolderIndex index(dir->path());
        for (const QString &name : QDir(dir->path()).entryList(QDir::Files)) {
            if (name.endsWith(QLatin1String("entrate")))
                continue;
            const QByteArray file = QFile::encodeName(name);
            std::optional<CardFields> expected;
            CardFields fields;
            if (folder.read(name, [&](RecordReader &reader) {
                    for (QString &field : fields) {
                        if (!reader.readText(field))
                            return false;
                    }
                    return true;
                }))
                expected = fields;
            QCOMPARE(index.card(file), expected);
            QCOMPARE(index.value(file + "entrate", &InvoiceNumberReader::readBytes),
                     ledgerNumbers(folder, name));
        }
    }

    // The numbering reads the year of an invoice number from its bytes.
    void invoiceYearsAreReadFromTheBytesAsFromTheText()
    {
        QRandomGenerator random(20080103);
        static const QByteArray characters("0123456789/ -.,x\x80\xb2");
        for (int i = 0; i < 2000; ++i) {
            QByteArray number;
            for (int length = int(random.bounded(6)); length > 0; --length)
                number += characters[random.bounded(characters.size())];
            const double fromBytes = InvoiceNumbering::yearDigits(QByteArrayView(number));
            const double fromText = InvoiceNumbering::yearDigits(Cp1252::decode(number));
            QVERIFY2(fromBytes == fromText || (qIsNaN(fromBytes) && qIsNaN(fromText)),
                     number.constData());
        }
    }

    // What the next gathering finds after a change behind the program's
    // back, made either before any gathering looked at the file's stamp after
    // reading it, or once the stamp is kept.
    void aChangedFileIsReadAgain_data()
    {
        QTest::addColumn<bool>("stamped");
        QTest::addColumn<QString>("change");
        QTest::addColumn<QByteArray>("found");
        QTest::addColumn<int>("reads");
        for (const bool stamped : {false, true}) {
            const auto row = [&](const char *name) {
                return &QTest::newRow(
                    (QByteArray(name) + (stamped ? ", stamp kept" : ", just read")).constData());
            };
            *row("nothing changed") << stamped << "none" << QByteArray("\"1/07\"") << 0;
            *row("other size") << stamped << "longer" << QByteArray("\"12/07\"") << 1;
            *row("same size, new modification time")
                << stamped << "same size" << QByteArray("\"2/07\"") << 1;
            *row("same size, modification time put back")
                << stamped << "time put back" << QByteArray("\"3/07\"") << 1;
            *row("replaced by another copy of the program")
                << stamped << "replaced" << QByteArray("\"4/07\"") << 1;
            *row("removed") << stamped << "removed" << QByteArray() << 1;
        }
    }

    void aChangedFileIsReadAgain()
    {
        QFETCH(bool, stamped);
        QFETCH(QString, change);
        QFETCH(QByteArray, found);
        QFETCH(int, reads);
        auto dir = Fixtures::copyOf();
        const QString path = dir->filePath(QStringLiteral("Gestrum-A-schedaC 1entrate"));
        Fixtures::writeBytes(path, "\"1/07\"");
        FolderIndex index(dir->path());
        // The file system's clock moves on between the writing, the
        // gatherings and the change, as it does between a user's actions.
        index.setFileTimeStep(0);
        waitForTheNextFileTime();
        index.beginGathering();
        QCOMPARE(index.value("Gestrum-A-schedaC 1entrate", &counted), QByteArray("\"1/07\""));
        if (stamped) {
            waitForTheNextFileTime();
            decodes = 0;
            index.beginGathering();
            index.value("Gestrum-A-schedaC 1entrate", &counted);
            QCOMPARE(decodes, 0);
        }

        const qint64 modified = modifiedNs(path);
        waitForTheNextFileTime();
        if (change == QLatin1String("longer")) {
            Fixtures::writeBytes(path, found);
        } else if (change == QLatin1String("same size")) {
            Fixtures::writeBytes(path, found);
            setModified(path, modified + 10 * second);
        } else if (change == QLatin1String("time put back")) {
            Fixtures::writeBytes(path, found);
            setModified(path, modified);
        } else if (change == QLatin1String("replaced")) {
            QSaveFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(found);
            QVERIFY(file.commit());
            setModified(path, modified);
        } else if (change == QLatin1String("removed")) {
            QVERIFY(QFile::remove(path));
        }
        decodes = 0;
        index.beginGathering();
        QCOMPARE(index.value("Gestrum-A-schedaC 1entrate", &counted), found);
        QCOMPARE(decodes, reads);
    }

    // The listing keeps job cards only.
    void listsJobCardsOnly_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<bool>("jobCard");
        QTest::newRow("customer's card") << QByteArray("Gestrum-A-schedaC 1") << true;
        QTest::newRow("supplier's hundredth") << QByteArray("Gestrum-A-schedaF 100") << true;
        QTest::newRow("its income") << QByteArray("Gestrum-A-schedaC 1entrate") << false;
        QTest::newRow("no number") << QByteArray("Gestrum-A-schedaC ") << false;
        QTest::newRow("four digits") << QByteArray("Gestrum-A-schedaC 1000") << false;
        QTest::newRow("a leading zero") << QByteArray("Gestrum-A-schedaC 07") << false;
        QTest::newRow("contact card ending in a number") << QByteArray("Gestrum-Studio 2") << false;
        QTest::newRow("list") << QByteArray("Gestrum-elencoclienti") << false;
    }

    void listsJobCardsOnly()
    {
        QFETCH(QByteArray, name);
        QFETCH(bool, jobCard);
        QCOMPARE(FolderListing::isJobCard(name), jobCard);
    }

    void aFileAddedIsFound()
    {
        auto dir = Fixtures::copyOf();
        FolderIndex index(dir->path());
        index.setFileTimeStep(0);
        waitForTheNextFileTime();
        index.beginGathering();
        QVERIFY(!index.card("Gestrum-A-schedaC 1"));
        QVERIFY(!index.listing().contains("Gestrum-A-schedaC 1"));
        waitForTheNextFileTime();

        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-A-schedaC 1")),
                             "\"rilievo\",\"\",\"\",\"\",\"100,00\",\"\",\"\",\"\",\"\",\"\"\r\n");
        waitForTheNextFileTime();
        index.beginGathering();
        QVERIFY(index.listing().contains("Gestrum-A-schedaC 1"));
        QCOMPARE(index.card("Gestrum-A-schedaC 1").value_or(CardFields{})[RegistryModel::Onor],
                 QStringLiteral("100,00"));

        waitForTheNextFileTime();
        QVERIFY(QFile::remove(dir->filePath(QStringLiteral("Gestrum-A-schedaC 1"))));
        index.beginGathering();
        QVERIFY(!index.listing().contains("Gestrum-A-schedaC 1"));
    }

    // What stands where a card should be and is no file: a pipe gives no
    // bytes without waiting for a writer, a device that never ends is no card.
    void aPipeOrADeviceIsNoCard()
    {
        auto dir = Fixtures::copyOf();
        const QByteArray pipe =
            QFile::encodeName(dir->filePath(QStringLiteral("Gestrum-A-schedaC 1")));
        // A file system without pipes leaves the name missing: no card either.
        ::mkfifo(pipe.constData(), 0600);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"),
                            dir->filePath(QStringLiteral("Gestrum-A-schedaC 2"))));
        FolderIndex index(dir->path());
        index.beginGathering();
        QVERIFY(!index.card("Gestrum-A-schedaC 1").has_value());
        QVERIFY(!index.card("Gestrum-A-schedaC 2").has_value());
        // Reading goes on as before.
        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-A-schedaC 3")),
                             "\"rilievo\",\"\",\"\",\"\",\"100,00\",\"\",\"\",\"\",\"\",\"\"\r\n");
        QCOMPARE(index.card("Gestrum-A-schedaC 3").value_or(CardFields{})[RegistryModel::Onor],
                 QStringLiteral("100,00"));
    }

    // The start lists the folder beside it; the first gathering takes that
    // listing, and lists again when the folder changed since.
    void aListingTakenAtTheStartIsJudgedAsAnyOther()
    {
        auto dir = Fixtures::copyOf();
        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-A-schedaC 2")), "\"x\"");
        FolderIndex index(dir->path());
        index.setFileTimeStep(0);
        waitForTheNextFileTime();
        std::promise<FolderListing> listed;
        index.expectListing(listed.get_future());
        FolderListing atStart;
        atStart.list(FolderReader(dir->path()), FolderReader::nowNs(), 0);
        listed.set_value(std::move(atStart));
        waitForTheNextFileTime();
        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-A-schedaC 10")), "\"x\"");
        index.beginGathering();
        const FolderListing &listing = index.listing();
        QVERIFY(listing.contains("Gestrum-A-schedaC 2"));
        QVERIFY(listing.contains("Gestrum-A-schedaC 10"));
        QVERIFY(!listing.contains("Gestrum-A-schedaC 1"));
        const FolderListing::JobNumbers *numbers = listing.jobNumbers("Gestrum-A-schedaC ");
        QVERIFY(numbers);
        QCOMPARE(numbers->count(), size_t(2));
        QVERIFY(!listing.jobNumbers("Gestrum-B-schedaC "));
    }

    // Times are coarse: a file changed just before a gathering could change
    // again without its times showing it, so it is read every time until its
    // last change is old enough to vouch for it.
    void aFileChangedMomentsAgoIsReadEveryTime()
    {
        auto dir = Fixtures::copyOf();
        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-A")), "\"x\"");
        FolderIndex index(dir->path());
        decodes = 0;
        for (int i = 0; i < 3; ++i) {
            index.beginGathering();
            index.value("Gestrum-A", &counted);
        }
        QCOMPARE(decodes, 3);
        index.beginGathering(later());
        index.value("Gestrum-A", &counted);
        index.value("Gestrum-A", &counted);
        QCOMPARE(decodes, 4);
    }

    void theProgramsOwnWritesUpdateTheIndex()
    {
        auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        const QString name = QStringLiteral("Gestrum-A-schedaC 1entrate");
        QVERIFY(folder.writeBytes(name, "\"\",\"\",\"1/07\",,,,,,\r\n"));
        FolderIndex &index = folder.index();
        index.beginGathering(later());
        QCOMPARE(index.value(QFile::encodeName(name), &InvoiceNumberReader::readBytes),
                 QStringList{"1/07"});
        QCOMPARE(index.size(), 1);

        QVERIFY(folder.writeBytes(name, "\"\",\"\",\"2/07\",,,,,,\r\n"));
        QCOMPARE(index.size(), 0);
        index.beginGathering(later());
        QCOMPARE(index.value(QFile::encodeName(name), &InvoiceNumberReader::readBytes),
                 QStringList{"2/07"});

        QVERIFY(folder.remove(name));
        QCOMPARE(index.size(), 0);
        index.beginGathering(later());
        QVERIFY(index.value(QFile::encodeName(name), &InvoiceNumberReader::readBytes).isEmpty());
    }

    // The walk reads through the index: what it shows, and what the
    // numbering counts, are what the full readers read, before and after
    // files change behind the program's back.
    void aRepeatedWalkShowsWhatTheFullReadersRead()
    {
        TestStudio studio(QStringLiteral("accounts-numbering"));
        Session &session = studio.session;
        session.registry().load();
        const DataFolder &folder = session.dataFolder();
        const auto compareWithFullReaders = [&](NameKind kind) {
            int visits = 0;
            RegistryWalk(session, session.registry())
                .walk(kind, RegistryWalk::Cards::All, [&](const RegistryWalk::Visit &visit) {
                    ++visits;
                    QCOMPARE(visit.contact, RegistryFiles::readContactCard(folder, visit.nameKey)
                                                .value_or(CardFields{}));
                    QCOMPARE(visit.job.fields(),
                             RegistryFiles::readJobCard(folder, visit.cardKey, visit.jobNumber)
                                 .value_or(CardFields{}));
                });
            return visits;
        };
        QCOMPARE(InvoiceNumbering(session, session.registry()).countIssued(2007), 2);
        QCOMPARE(compareWithFullReaders(NameKind::Customer), 200);

        // Another copy of the program issues 3/07 on Bianchi Anna's card and
        // gives Rezev Uroze's job card 3 a fee: the walk now goes past it.
        const QString bianchi = QStringLiteral("Gestrum-Bianchi Anna-schedaC 1entrate");
        QByteArray income = Fixtures::readBytes(dir(studio, bianchi));
        income.replace("5/06", "3/07");
        Fixtures::writeBytes(dir(studio, bianchi), income);
        CardFields job =
            *RegistryFiles::readJobCard(folder, QStringLiteral("Rezev Uroze-schedaC"), 3);
        job[RegistryModel::Onor] = QStringLiteral("10,00");
        const QStringList fields(job.cbegin(), job.cend());
        Fixtures::writeBytes(
            dir(studio, QStringLiteral("Gestrum-Rezev Uroze-schedaC 3")),
            Cp1252::encode(u'"' + fields.join(QStringLiteral("\",\"")) + QStringLiteral("\"\r\n")));
        QCOMPARE(InvoiceNumbering(session, session.registry()).countIssued(2007),
                 4); // 3/07 and card 4's 7/07
        QCOMPARE(compareWithFullReaders(NameKind::Customer), 200);
        QCOMPARE(compareWithFullReaders(NameKind::Supplier), 100);
    }

private:
    static QString dir(const TestStudio &studio, const QString &name)
    {
        return studio.dir->filePath(name);
    }
};

QTEST_GUILESS_MAIN(TestFolderIndex)
#include "tst_folderindex.moc"
