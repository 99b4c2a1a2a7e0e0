#include "Fixtures.h"
#include "TestStudio.h"

#include "accounts/LedgerModel.h"
#include "app/ui/WindowCatalogue.h"
#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "settings/StudioSettingsModel.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

// The program started offscreen over a data folder built to hurt: names
// that reach out of the folder, names too long, control characters, quotes
// never closed, counts of two billion, binary garbage, a folder where a file
// should be, links to files outside. It starts, shows what it can, refuses
// what it must and writes nothing outside the folder.

namespace {

QByteArray cp(const char *text)
{
    return QByteArray(text);
}

// Every file below a folder with its bytes (links as their target's name).
QMap<QString, QByteArray> contents(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        files.insert(info.filePath(), info.isSymLink() ? info.symLinkTarget().toUtf8()
                                      : info.isFile()  ? Fixtures::readBytes(info.filePath())
                                                       : QByteArray("folder"));
    }
    return files;
}

// The data folder sits inside "outside", next to files of other programs.
struct HostileProgram
{
    HostileProgram()
    {
        const QString data = dir->filePath(QStringLiteral("data"));
        QDir().mkpath(data);
        const auto put = [&](const QString &name, const QByteArray &bytes) {
            Fixtures::writeBytes(data + u'/' + name, bytes);
        };
        const QByteArray longName(300, 'L');
        put(QStringLiteral("Gestrum-elencoclienti"),
            cp("2000000000\r\n1,\"Rezev Uroze\"\r\n2,\"../fuori\"\r\n3,\"a/b\"\r\n4,\"") +
                longName + cp("\"\r\n5,\"campa\x07nello\"\r\n6,\"..\"\r\n7,\"senza fine\r\n"));
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 7919) % 251));
        put(QStringLiteral("Gestrum-elencofornitori"), garbage);
        put(QStringLiteral("Gestrum-studio"), cp("\"Studio\",") + garbage);
        put(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi"), cp("\"") + garbage);
        // A folder where the job card file should be.
        QDir(data).mkdir(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1"));
        // Links to files of another program, next to the data folder.
        Fixtures::writeBytes(dir->filePath(QStringLiteral("altro programma")), "non toccare\n");
        put(QStringLiteral("Gestrum-Rezev Uroze"),
            Fixtures::readBytes(
                Fixtures::path(QStringLiteral("accounts-numbering/Gestrum-Rezev Uroze"))));
        for (const char *name : {"Gestrum-Rezev Uroze-schedaC 1entrate", "Gestrum-../fuori",
                                 "Gestrum-Rezev Uroze-schedaC 2"}) {
            QFile::link(dir->filePath(QStringLiteral("altro programma")),
                        data + u'/' + QString::fromUtf8(name));
        }
        QFile::link(QStringLiteral("/nonexistent/gestrum"),
                    data + QStringLiteral("/Gestrum-Bianchi"));
        session = std::make_unique<Session>(data, dialogs, opener, browser);
        windows = std::make_unique<WindowManager>(*session);
        WindowCatalogue::registerWindows(*windows, *session);
    }

    std::unique_ptr<QTemporaryDir> dir = Fixtures::copyOf();
    FakeDialogs dialogs;
    RecordingOpener opener;
    RecordingBrowser browser;
    std::unique_ptr<Session> session;
    std::unique_ptr<WindowManager> windows;
};

} // namespace

class TestHostileFolder : public QObject
{
    Q_OBJECT

private slots:
    void theProgramStartsAndWritesNothingOutsideItsFolder()
    {
        HostileProgram p;
        const QString outsideFile = p.dir->filePath(QStringLiteral("altro programma"));
        SilentMusicPlayer music;
        ApplicationShell shell(*p.session, *p.windows, music);
        shell.start();
        emit shell.splash()->clicked();
        QVERIFY(p.windows->isLoaded(QStringLiteral("anagrafica")));
        auto *registry = p.windows->windowAs<RegistryWindow>(QStringLiteral("anagrafica"));
        QStringList shown;
        for (int i = 1; i <= 5; ++i)
            shown.append(registry->findChild<QLabel *>(QStringLiteral("client_%1").arg(i))->text());
        // The reading stopped at the end of the file, far short of its count:
        // the names read are there, the rows show where the reading ended.
        RegistryModel &model = p.session->registry();
        QCOMPARE(model.list(NameKind::Customer).count(), 7);
        QCOMPARE(model.list(NameKind::Customer).name(1), QStringLiteral("Rezev Uroze"));
        QVERIFY2(shown.contains(QStringLiteral("senza fine\r\n")), qPrintable(shown.join(u'|')));

        // Every name of the list opened in turn, and saved where it can be.
        for (int row = 1; row <= 7; ++row) {
            model.openAt(NameKind::Customer, row, 1);
            model.setContactField(RegistryModel::Ind, QStringLiteral("via Roma 1"));
            model.saveChanges();
            model.setJobField(RegistryModel::Lav, QStringLiteral("rilievo"));
            model.saveJob();
        }
        model.openAt(NameKind::Customer, 1, 1);
        p.session->ledger().fill();
        p.session->ledger().setIncomeValue(1, LedgerModel::Notes, QStringLiteral("nota"));
        p.session->ledger().saveIncome();
        p.session->phases().fill();
        p.session->phases().setPhase(1, QStringLiteral("rilievo"));
        p.session->phases().save();
        p.session->studioSettings().load();

        // Outside the data folder everything is as it was.
        QCOMPARE(Fixtures::readBytes(outsideFile), QByteArray("non toccare\n"));
        const QMap<QString, QByteArray> all = contents(p.dir->path());
        for (auto it = all.cbegin(); it != all.cend(); ++it) {
            const QString dataFolder = p.dir->filePath(QStringLiteral("data")) + u'/';
            QVERIFY2(it.key().startsWith(dataFolder) || it.key() == outsideFile ||
                         it.key() == p.dir->filePath(QStringLiteral("data")),
                     qPrintable(it.key()));
        }
        QVERIFY(!QFile::exists(QStringLiteral("/nonexistent/gestrum")));
        QVERIFY(QFileInfo(p.dir->filePath(QStringLiteral("data/Gestrum-Rezev Uroze-schedaC 1")))
                    .isDir());
        // The names that would reach outside the folder were refused, each
        // for what it is.
        const QStringList texts = p.dialogs.texts();
        for (const QString &name : {QStringLiteral("../fuori"), QStringLiteral("a/b"),
                                    QString(300, u'L'), QStringLiteral("campa\anello")}) {
            const QString refused = QStringLiteral("Il nominativo \"%1\" dell'elenco non può "
                                                   "essere il nome di un file")
                                        .arg(name);
            QVERIFY2(std::any_of(texts.cbegin(), texts.cend(),
                                 [&](const QString &text) { return text.startsWith(refused); }),
                     qPrintable(name));
        }
    }
};

QTEST_MAIN(TestHostileFolder)
#include "tst_hostilefolder.moc"
