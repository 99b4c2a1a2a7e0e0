#include "Fixtures.h"
#include "TemporaryHome.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/RecordWriter.h"

#include <QDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void composesFileNames()
    {
        const QString customer =
            FileNames::cardKey(QStringLiteral("Rezev Uroze"), NameKind::Customer);
        QCOMPARE(customer, QStringLiteral("Rezev Uroze-schedaC"));
        QCOMPARE(FileNames::jobCard(customer, 3), QStringLiteral("Gestrum-Rezev Uroze-schedaC 3"));
        const QString bianchi = FileNames::jobCard(
            FileNames::cardKey(QStringLiteral("Bianchi"), NameKind::Supplier), 10);
        QCOMPARE(bianchi, QStringLiteral("Gestrum-Bianchi-schedaF 10"));
        QCOMPARE(FileNames::phases(bianchi), QStringLiteral("Gestrum-Bianchi-schedaF 10fasi"));
        QCOMPARE(FileNames::letters(bianchi), QStringLiteral("Gestrum-Bianchi-schedaF 10lettere"));
        QCOMPARE(FileNames::income(bianchi), QStringLiteral("Gestrum-Bianchi-schedaF 10entrate"));
        QCOMPARE(FileNames::outgoings(bianchi), QStringLiteral("Gestrum-Bianchi-schedaF 10uscite"));
        QCOMPARE(FileNames::contactCard(QStringLiteral("Bianchi")),
                 QStringLiteral("Gestrum-Bianchi"));
        QCOMPARE(FileNames::customerList(), QStringLiteral("Gestrum-elencoclienti"));
        QCOMPARE(FileNames::supplierList(), QStringLiteral("Gestrum-elencofornitori"));
        QCOMPARE(FileNames::studio(), QStringLiteral("Gestrum-studio"));
    }

    void neverOpensAPathOutsideTheFolder_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::newRow("parent") << QStringLiteral("../x");
        QTest::newRow("subfolder") << QStringLiteral("a/b");
        QTest::newRow("backslash") << QStringLiteral("a\\b");
        QTest::newRow("dot dot") << QStringLiteral("..");
        QTest::newRow("control character") << QStringLiteral("a\nb");
        QTest::newRow("empty") << QString();
    }

    void neverOpensAPathOutsideTheFolder()
    {
        QFETCH(QString, fileName);
        const auto outer = Fixtures::copyOf();
        QDir(outer->path()).mkdir(QStringLiteral("data"));
        QDir(outer->path()).mkdir(QStringLiteral("a"));
        const DataFolder folder(outer->filePath(QStringLiteral("data")));
        QVERIFY(!folder.write(fileName, [](RecordWriter &w) { w.text(QStringLiteral("x")); }));
        QVERIFY(!folder.openForReading(fileName));
        QVERIFY(!folder.remove(fileName));
        QCOMPARE(QDir(outer->path()).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(outer->filePath(QStringLiteral("a"))).entryList(QDir::Files).size(), 0);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files).size(), 0);
    }

    // A pipe where a file should be would hold the program waiting for a
    // writer; a link to a device would never end. Both read as no file.
    void readsNoPipeOrDevice()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        // A file system without pipes leaves the name missing: no file either.
        ::mkfifo(QFile::encodeName(dir->filePath(QStringLiteral("Gestrum-tubo"))).constData(),
                 0600);
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"),
                            dir->filePath(QStringLiteral("Gestrum-zero"))));
        for (const QString &name : {QStringLiteral("Gestrum-tubo"), QStringLiteral("Gestrum-zero")})
            QVERIFY2(!folder.openForReading(name), qPrintable(name));
    }

    void writesWholeFilesAndDeletes()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(folder.write(QStringLiteral("Gestrum-x"), [](RecordWriter &w) {
            w.number(qint64(1)).text(QStringLiteral("a")).endRecord();
        }));
        QCOMPARE(Fixtures::readBytes(dir->filePath(QStringLiteral("Gestrum-x"))),
                 QByteArray("1,\"a\"\r\n"));
        QVERIFY(folder.remove(QStringLiteral("Gestrum-x")));
        QVERIFY2(!folder.remove(QStringLiteral("Gestrum-x")), "deleting a missing file fails");
    }

    // A delete never adds anything to the data folder, which is the working
    // folder: the file goes to the user's trash where the trash can be used
    // (its folders made where the desktop standard puts them when missing),
    // and is deleted otherwise.
    void discardingAddsNothingToTheDataFolder_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<bool>("trashed");
        QTest::newRow("home without .local/share") << "empty" << true;
        QTest::newRow("home that is no folder") << "file" << false;
        QTest::newRow("trash inside the data folder") << "data folder" << false;
    }

    void discardingAddsNothingToTheDataFolder()
    {
        QFETCH(QString, home);
        QFETCH(bool, trashed);
        TemporaryHome user;
        const auto dir = Fixtures::copyOf(QStringLiteral("registry-three-lines"));
        if (home == QLatin1String("file")) {
            const QString file = user.path() + QStringLiteral("-file");
            Fixtures::writeBytes(file, "x");
            user.setPath(file);
        } else if (home == QLatin1String("data folder")) {
            user.setDataHome(dir->filePath(QStringLiteral("share")));
        }
        const QString name = QStringLiteral("Gestrum-Rezev Uroze-schedaC 3");
        const QByteArray content = Fixtures::readBytes(dir->filePath(name));
        const QDir data(dir->path());
        const auto entries = [&] {
            return data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        };
        QStringList expected = entries();
        expected.removeOne(name);

        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir->path());
        DataFolder(dir->path()).discard(name);
        QDir::setCurrent(previous);

        QCOMPARE(entries(), expected);
        const QString trash = user.path() + QStringLiteral("/.local/share/Trash/");
        QCOMPARE(Fixtures::readBytes(trash + QStringLiteral("files/") + name),
                 trashed ? content : QByteArray());
        const QByteArray info = Fixtures::readBytes(trash + QStringLiteral("info/") + name +
                                                    QStringLiteral(".trashinfo"));
        QCOMPARE(info.startsWith("[Trash Info]\nPath=" +
                                 QFile::encodeName(dir->filePath(
                                     QStringLiteral("Gestrum-Rezev%20Uroze-schedaC%203")))),
                 trashed);
    }

    // What a save cut short leaves beside its file is removed once it is old
    // enough to be no workstation's save in progress; nothing else is.
    void removesOnlyAbandonedSaves_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("minutesOld");
        QTest::addColumn<bool>("removed");
        QTest::newRow("abandoned save") << "Gestrum-elencoclienti.aB3xYz" << 60 << true;
        QTest::newRow("save in progress") << "Gestrum-elencoclienti.aB3xYz" << 0 << false;
        QTest::newRow("no file of that name") << "Gestrum-Studio S.r.l.aB3xYz" << 60 << false;
        QTest::newRow("not six letters or digits") << "Gestrum-elencoclienti.ab-xyz" << 60 << false;
        QTest::newRow("five after the dot") << "Gestrum-elencoclienti.abxyz" << 60 << false;
    }

    void removesOnlyAbandonedSaves()
    {
        QFETCH(QString, name);
        QFETCH(int, minutesOld);
        QFETCH(bool, removed);
        const auto dir = Fixtures::copyOf(QStringLiteral("registry-three-lines"));
        const QString path = dir->filePath(name);
        Fixtures::writeBytes(path, "1,\"mezzo");
        QFile leftover(path);
        QVERIFY(leftover.open(QIODevice::ReadWrite));
        const QDateTime now = QDateTime::currentDateTime();
        QVERIFY(
            leftover.setFileTime(now.addSecs(-60 * minutesOld), QFileDevice::FileModificationTime));
        leftover.close();

        const QStringList before = QDir(dir->path()).entryList(QDir::Files);
        QCOMPARE(DataFolder::removeAbandonedSaves(dir->path(), now.addSecs(-600)), removed ? 1 : 0);
        QCOMPARE(QFile::exists(path), !removed);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(),
                 before.size() - (removed ? 1 : 0));
    }

    // A write that fails halfway (here the file-size limit of the process,
    // which stops writes as a full disk does, even for root) keeps the old file.
    void failedWriteLeavesThePreviousFileByteIdentical()
    {
        const auto dir = Fixtures::copyOf(QStringLiteral("registry-three-lines"));
        const DataFolder folder(dir->path());
        const QString path = dir->filePath(QStringLiteral("Gestrum-elencoclienti"));
        const QByteArray before = Fixtures::readBytes(path);
        QVERIFY(!before.isEmpty());

        std::signal(SIGXFSZ, SIG_IGN);
        rlimit original{};
        getrlimit(RLIMIT_FSIZE, &original);
        rlimit limited = original;
        limited.rlim_cur = 4096;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool written = folder.write(QStringLiteral("Gestrum-elencoclienti"), [](RecordWriter
                                                                                          &w) {
            for (int i = 1; i <= 1000; ++i)
                w.number(qint64(i)).text(QStringLiteral("nominativo numero %1").arg(i)).endRecord();
        });
        setrlimit(RLIMIT_FSIZE, &original);

        QVERIFY(!written);
        QCOMPARE(folder.lastWriteFailure().fileName, QStringLiteral("Gestrum-elencoclienti"));
        QVERIFY2(!folder.lastWriteFailure().error.isEmpty(), "the system's reason is kept");
        QCOMPARE(Fixtures::readBytes(path), before);
        QCOMPARE(QDir(dir->path()).entryList(QDir::Files).size(), 5);
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
