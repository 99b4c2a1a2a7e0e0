#include "Fixtures.h"

#include "shell/MusicPlayer.h"
#include "shell/ProgramFiles.h"
#include "shell/StartFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

class TestProgramFiles : public QObject
{
    Q_OBJECT

private slots:
    // Installed as /usr/bin/gestrum the program reads /usr/share/gestrum; run
    // from the build tree (this test sits in build/tests) it reads the copy
    // the build keeps in build/share/gestrum.
    void findsItsOwnFilesBesideTheExecutable()
    {
        QCOMPARE(ProgramFiles::besideExecutableIn(QStringLiteral("/usr/bin")).folder(),
                 QStringLiteral("/usr/share/gestrum"));
        QCOMPARE(ProgramFiles::besideExecutableIn(QStringLiteral("/opt/gestrum/bin")).folder(),
                 QStringLiteral("/opt/gestrum/share/gestrum"));

        const ProgramFiles built = ProgramFiles::ofRunningProgram();
        const QString tune = built.existingFile(MusicPlayer::splashMusicFileName());
        QVERIFY2(!tune.isEmpty(), qPrintable(built.folder()));
        QVERIFY(Fixtures::readBytes(tune).startsWith("MThd"));
        QVERIFY(built.existingFile(QStringLiteral("Gestrum-mancante.TXT")).isEmpty());
        QVERIFY(built.existingFile(QString()).isEmpty()); // the folder is no file
    }

    void choosesTheDataFolder_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("documentsUsable");
        QTest::addColumn<bool>("inDocuments");
        const QString program = QStringLiteral("gestrum");
        const QString option = StartFolder::documentsOption();
        QTest::newRow("from a terminal") << QStringList{program} << true << false;
        QTest::newRow("from the menu") << QStringList{program, option} << true << true;
        QTest::newRow("documents folder unusable")
            << QStringList{program, option} << false << false;
        QTest::newRow("option as the program's name") << QStringList{option} << true << false;
    }

    // The documents folder's "Gestrum" is made on the first start from the
    // menu; when it cannot be made the working folder is used, as from a
    // terminal.
    void choosesTheDataFolder()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, documentsUsable);
        QFETCH(bool, inDocuments);
        const auto home = Fixtures::copyOf();
        const QString working = home->filePath(QStringLiteral("lavoro"));
        const QString documents = home->filePath(QStringLiteral("Documenti"));
        if (!documentsUsable)
            Fixtures::writeBytes(documents, "not a folder");

        const QString chosen = StartFolder::choose(arguments, working, documents);

        const QString expected =
            inDocuments ? QDir(documents).filePath(QStringLiteral("Gestrum")) : working;
        QCOMPARE(chosen, expected);
        if (inDocuments) {
            QVERIFY(QFileInfo(chosen).isDir());
            // a second start finds it there
            QCOMPARE(StartFolder::choose(arguments, working, documents), expected);
        }
    }

    void showsTheFolderInShort_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("shown");
        QTest::newRow("in the home") << "/home/anna/Documenti/Gestrum"
                                     << "/home/anna"
                                     << "~/Documenti/Gestrum";
        QTest::newRow("the home itself") << "/home/anna/"
                                         << "/home/anna"
                                         << "~";
        QTest::newRow("a name that only begins like the home") << "/home/annalisa/Gestrum"
                                                               << "/home/anna"
                                                               << "/home/annalisa/Gestrum";
        QTest::newRow("elsewhere") << "/srv/studio"
                                   << "/home/anna"
                                   << "/srv/studio";
        QTest::newRow("home at the root") << "/studio"
                                          << "/"
                                          << "/studio";
    }

    void showsTheFolderInShort()
    {
        QFETCH(QString, folder);
        QFETCH(QString, home);
        QFETCH(QString, shown);
        QCOMPARE(StartFolder::shown(folder, home), shown);
    }
};

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
