#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Run
{
    int exitCode = -1;
    QString output;
};

Run run(const QString &program, const QStringList &arguments, const QString &folder = QString())
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(program, arguments);
    if (!process.waitForFinished(-1) || process.exitStatus() != QProcess::NormalExit)
        return {-1, process.errorString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAll())};
}

} // namespace

// Makes the Debian package of this build, as scripts/package.sh does, and
// looks inside it: where each file goes, what it depends on, and whether the
// desktop entry and the metainfo pass the desktop's own checks.
class TestPackage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const Run made =
            run(QStringLiteral("cpack"),
                {QStringLiteral("--config"), QStringLiteral(GESTRUM_BUILD_DIR "/CPackConfig.cmake"),
                 QStringLiteral("-G"), QStringLiteral("DEB"), QStringLiteral("-B"), m_dir.path()});
        QVERIFY2(made.exitCode == 0, qPrintable(made.output));
        const QStringList debs =
            QDir(m_dir.path()).entryList({QStringLiteral("gestrum_*.deb")}, QDir::Files);
        QCOMPARE(debs.size(), 1);
        m_deb = QDir(m_dir.path()).filePath(debs.first());
        QVERIFY(debs.first().startsWith(QStringLiteral("gestrum_2.6.5_")));

        const Run listed = run(QStringLiteral("dpkg-deb"), {QStringLiteral("-c"), m_deb});
        QCOMPARE(listed.exitCode, 0);
        // Lines as "-rwxr-xr-x root/root 123 2026-01-01 10:00 ./usr/bin/gestrum";
        // folders are left out.
        for (const QString &line : listed.output.split(u'\n', Qt::SkipEmptyParts)) {
            if (!line.startsWith(u'd'))
                m_files.append(line.section(u' ', -1).mid(1));
        }
        m_root = m_dir.filePath(QStringLiteral("root"));
        QCOMPARE(run(QStringLiteral("dpkg-deb"), {QStringLiteral("-x"), m_deb, m_root}).exitCode,
                 0);
    }

    void placesEachFileWhereTheDesktopLooks_data()
    {
        QTest::addColumn<QString>("file");
        const QString icons = QStringLiteral("/usr/share/icons/hicolor/");
        for (const char *file : {"/usr/bin/gestrum", "/usr/share/gestrum/Internet.mid",
                                 "/usr/share/gestrum/Gestrum-suggerimenti.TXT",
                                 "/usr/share/applications/it.gestrum.Gestrum.desktop",
                                 "/usr/share/metainfo/it.gestrum.Gestrum.metainfo.xml",
                                 "/usr/share/icons/hicolor/scalable/apps/it.gestrum.Gestrum.svg"})
            QTest::newRow(file) << QString::fromLatin1(file);
        for (int size : {16, 24, 32, 48, 64, 128, 256}) {
            const QString file =
                icons + QStringLiteral("%1x%1/apps/it.gestrum.Gestrum.png").arg(size);
            QTest::newRow(qPrintable(file)) << file;
        }
    }

    void placesEachFileWhereTheDesktopLooks()
    {
        QFETCH(QString, file);
        QVERIFY2(m_files.contains(file), qPrintable(m_files.join(u'\n')));
        QVERIFY(QFileInfo(m_root + file).size() > 0);
    }

    void runsFromItsOwnFilesOnly()
    {
        // Nothing of the build tree: no static libraries, headers or tests.
        for (const QString &file : std::as_const(m_files)) {
            QVERIFY2(file.startsWith(QStringLiteral("/usr/bin/")) ||
                         file.startsWith(QStringLiteral("/usr/share/")),
                     qPrintable(file));
            QVERIFY2(!file.endsWith(QStringLiteral(".a")) && !file.endsWith(QStringLiteral(".h")),
                     qPrintable(file));
        }
        QVERIFY(QFileInfo(m_root + QStringLiteral("/usr/bin/gestrum")).isExecutable());
    }

    void dependsOnWhatItNeedsAtRunTime_data()
    {
        QTest::addColumn<QString>("package");
        for (const char *package : {"libqt6core6", "libqt6gui6", "libqt6widgets6", "libzip4",
                                    "libfluidsynth3", "qt6-qpa-plugins", "qt6-translations-l10n",
                                    "fonts-dejavu-extra", "timgm6mb-soundfont", "xdg-utils"})
            QTest::newRow(package) << QString::fromLatin1(package);
    }

    void dependsOnWhatItNeedsAtRunTime()
    {
        QFETCH(QString, package);
        const Run depends = run(QStringLiteral("dpkg-deb"),
                                {QStringLiteral("-f"), m_deb, QStringLiteral("Depends")});
        QCOMPARE(depends.exitCode, 0);
        QStringList names;
        for (const QString &alternatives : depends.output.split(u',')) {
            for (const QString &one : alternatives.split(u'|'))
                names.append(one.trimmed().section(u' ', 0, 0));
        }
        QVERIFY2(names.contains(package), qPrintable(depends.output));
    }

    void passesTheDesktopChecks_data()
    {
        QTest::addColumn<QString>("checker");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("file");
        QTest::newRow("desktop entry") << "desktop-file-validate" << QStringList()
                                       << "/usr/share/applications/it.gestrum.Gestrum.desktop";
        QTest::newRow("metainfo") << "appstreamcli" << QStringList{"validate", "--no-net"}
                                  << "/usr/share/metainfo/it.gestrum.Gestrum.metainfo.xml";
    }

    void passesTheDesktopChecks()
    {
        QFETCH(QString, checker);
        QFETCH(QStringList, arguments);
        QFETCH(QString, file);
        if (QStandardPaths::findExecutable(checker).isEmpty())
            QSKIP("checker not installed (scripts/setup.sh installs it)");
        const Run checked = run(checker, arguments << m_root + file);
        QVERIFY2(checked.exitCode == 0, qPrintable(checked.output));
        QVERIFY2(!checked.output.contains(QStringLiteral("error")), qPrintable(checked.output));
    }

    // The menu starts the program in the documents folder's "Gestrum".
    void desktopEntryStartsInTheDocumentsFolder()
    {
        QFile entry(m_root + QStringLiteral("/usr/share/applications/it.gestrum.Gestrum.desktop"));
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(entry.readAll());
        QVERIFY(text.contains(QStringLiteral("\nExec=gestrum --documents-folder\n")));
        QVERIFY(text.contains(QStringLiteral("\nCategories=Office;")));
        QVERIFY(text.contains(QStringLiteral("\nIcon=it.gestrum.Gestrum\n")));
    }

private:
    QTemporaryDir m_dir;
    QString m_deb;
    QString m_root;
    QStringList m_files;
};

QTEST_GUILESS_MAIN(TestPackage)
#include "tst_package.moc"
