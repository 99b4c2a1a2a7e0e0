#include "FakeDialogs.h"
#include "Fixtures.h"
#include "RecordingBrowser.h"
#include "RecordingOpener.h"

#include "accounts/LedgerModel.h"
#include "app/Session.h"
#include "docout/DocumentBuilder.h"
#include "help/GuidePrint.h"
#include "letters/LetterBookModel.h"
#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"
#include "settings/StudioSettingsModel.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <csignal>
#include <functional>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

// Every kind of file the program saves, saved once more under a fault: a
// device that fails after a few bytes (the file-size limit of the process,
// which stops writes as a full disk does), a read-only file and a read-only
// folder. The previous file stays byte for byte and the user is told which
// file was not saved. Documents are new files each time (the whole guide
// replaces its one copy): a failed one adds nothing, whole or in part.

namespace {

enum class Fault
{
    FailsAfterBytes,
    ReadOnlyFile,
    ReadOnlyFolder
};

// One save of a kind of file; round 0 writes it first, round 1 changes it.
using Save = std::function<void(Session &, int round)>;

void openRezevJob1(Session &session)
{
    session.registry().load();
    session.registry().select(NameKind::Customer, 2);
    session.registry().setJobNumber(1);
}

QString roundText(const char *text, int round)
{
    return QString::fromUtf8(text) + QString::number(round);
}

// Root writes through file permissions; the test gives up that power for
// good, as an ordinary user's copy of the program never had it.
void dropPermissionOverride()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return;
    for (const int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << cap;
        data[0].effective &= ~bit;
        data[0].permitted &= ~bit;
        data[0].inheritable &= ~bit;
    }
    syscall(SYS_capset, &header, data);
}

// Customers and job cards with ledgers, and the studio settings.
std::unique_ptr<QTemporaryDir> studioFolder()
{
    auto dir = Fixtures::copyOf(QStringLiteral("accounts-numbering"));
    Fixtures::writeBytes(
        dir->filePath(QStringLiteral("Gestrum-studio")),
        Fixtures::readBytes(Fixtures::path(QStringLiteral("settings-full/Gestrum-studio"))));
    return dir;
}

struct Studio
{
    std::unique_ptr<QTemporaryDir> dir = studioFolder();
    FakeDialogs dialogs;
    RecordingOpener opener;
    RecordingBrowser browser;
    Session session{dir->path(), dialogs, opener, browser};
};

class FaultApplied
{
public:
    FaultApplied(Fault fault, const QString &folder, const QString &file)
        : m_fault(fault), m_folder(folder), m_file(file)
    {
        switch (fault) {
        case Fault::FailsAfterBytes: {
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &m_limit);
            rlimit limited = m_limit;
            limited.rlim_cur = 16;
            setrlimit(RLIMIT_FSIZE, &limited);
            break;
        }
        case Fault::ReadOnlyFile:
            QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
            break;
        case Fault::ReadOnlyFolder:
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
            break;
        }
    }
    ~FaultApplied()
    {
        const auto writable = QFile::ReadOwner | QFile::WriteOwner;
        switch (m_fault) {
        case Fault::FailsAfterBytes:
            setrlimit(RLIMIT_FSIZE, &m_limit);
            break;
        case Fault::ReadOnlyFile:
            QFile::setPermissions(m_file, writable);
            break;
        case Fault::ReadOnlyFolder:
            QFile::setPermissions(m_folder, writable | QFile::ExeOwner);
            break;
        }
    }

private:
    Fault m_fault;
    QString m_folder;
    QString m_file;
    rlimit m_limit{};
};

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Save)

class TestSaveFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { dropPermissionOverride(); }

    void aFailedSaveKeepsThePreviousFileAndTellsTheUser_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<Save>("save");
        QTest::addColumn<Fault>("fault");

        const QList<std::tuple<const char *, QString, Save>> kinds{
            {"lists", QStringLiteral("Gestrum-elencoclienti"),
             [](Session &s, int round) {
                 s.registry().load();
                 s.registry().clearCard();
                 s.registry().setContactField(RegistryModel::Nom, roundText("Verdi Luigi ", round));
                 s.registry().saveAsNew(NameKind::Customer);
             }},
            {"contact card", QStringLiteral("Gestrum-Rezev Uroze"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.registry().setContactField(RegistryModel::Ind, roundText("via Roma ", round));
                 s.registry().saveChanges();
             }},
            {"job card", QStringLiteral("Gestrum-Rezev Uroze-schedaC 1"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.registry().setJobField(RegistryModel::Lav, roundText("rilievo ", round));
                 s.registry().saveJob();
             }},
            {"income", QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.ledger().fill();
                 s.ledger().setIncomeValue(20, LedgerModel::Notes, roundText("nota ", round));
                 s.ledger().saveIncome();
             }},
            {"outgoings", QStringLiteral("Gestrum-Rezev Uroze-schedaC 1uscite"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.ledger().fill();
                 s.ledger().setOutgoingValue(20, LedgerModel::Sp, QString::number(10 + round));
                 s.ledger().saveOutgoings();
             }},
            {"phases", QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.phases().fill();
                 s.phases().setPhase(1, roundText("sopralluogo ", round));
                 s.phases().save();
             }},
            {"letters", QStringLiteral("Gestrum-Rezev Uroze-schedaC 1lettere"),
             [](Session &s, int round) {
                 openRezevJob1(s);
                 s.letterBook().fill();
                 s.letterBook().setNewPart(LetterBookModel::Text,
                                           roundText("Gentile cliente ", round));
                 s.letterBook().store();
             }},
            {"studio settings", QStringLiteral("Gestrum-studio"),
             [](Session &s, int round) {
                 s.studioSettings().load();
                 s.studioSettings().setField(StudioSettingsModel::Ind,
                                             roundText("via Nazionale ", round));
                 s.studioSettings().save();
             }},
        };
        const QList<std::pair<const char *, Fault>> faults{
            {"fails after 16 bytes", Fault::FailsAfterBytes},
            {"read-only file", Fault::ReadOnlyFile},
            {"read-only folder", Fault::ReadOnlyFolder},
        };
        for (const auto &[kind, file, save] : kinds) {
            for (const auto &[faultName, fault] : faults)
                QTest::addRow("%s, %s", kind, faultName) << file << save << fault;
        }
    }
    void aFailedSaveKeepsThePreviousFileAndTellsTheUser()
    {
        QFETCH(QString, file);
        QFETCH(Save, save);
        QFETCH(Fault, fault);
        Studio s;
        const QString path = s.dir->filePath(file);
        save(s.session, 0);
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        const QByteArray before = Fixtures::readBytes(path);
        QVERIFY(!before.isEmpty());
        const QStringList entries = QDir(s.dir->path()).entryList(QDir::AllEntries | QDir::Hidden);

        {
            const FaultApplied applied(fault, s.dir->path(), path);
            save(s.session, 1);
        }

        QCOMPARE(Fixtures::readBytes(path), before);
        QCOMPARE(QDir(s.dir->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
        QVERIFY(!s.dialogs.shown().isEmpty());
        QCOMPARE(s.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QVERIFY2(s.dialogs.texts().join(u'\n').contains(u'"' + file + u'"'),
                 qPrintable(s.dialogs.texts().join(u'\n')));

        // Once the fault is gone the same save goes through.
        s.dialogs.clear();
        save(s.session, 1);
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        QVERIFY(Fixtures::readBytes(path) != before);
    }

    void aFailedDocumentAddsNothingAndTellsTheUser_data()
    {
        QTest::addColumn<bool>("wholeGuide");
        QTest::addColumn<Fault>("fault");
        // The whole guide that cannot replace its copy beside the program
        // goes to the documents folder instead.
        QTest::addColumn<int>("copiesAdded");
        QTest::newRow("document, fails after 16 bytes") << false << Fault::FailsAfterBytes << 0;
        QTest::newRow("document, read-only folder") << false << Fault::ReadOnlyFolder << 0;
        QTest::newRow("whole guide, fails after 16 bytes") << true << Fault::FailsAfterBytes << 0;
        QTest::newRow("whole guide, read-only file") << true << Fault::ReadOnlyFile << 1;
    }
    void aFailedDocumentAddsNothingAndTellsTheUser()
    {
        QFETCH(bool, wholeGuide);
        QFETCH(Fault, fault);
        QFETCH(int, copiesAdded);
        Studio s;
        const QString program = s.dir->filePath(QStringLiteral("programma"));
        const QString documents = s.dir->filePath(QStringLiteral("documenti"));
        const QString guide =
            QDir(program).absoluteFilePath(GuidePrint::wholeGuideFileName(s.session));
        const auto produce = [&] {
            if (wholeGuide) {
                GuidePrint::printWholeGuide(s.session, s.opener, program);
                return;
            }
            DocumentBuilder &document = s.session.documents();
            document.start(QStringLiteral("prova"));
            document.type(QStringLiteral("Gentile cliente,\r"));
            document.finish();
        };
        const auto everything = [&] {
            QMap<QString, QByteArray> files;
            for (const QString &folder : {program, documents, s.dir->path()}) {
                for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
                    files.insert(folder + u'/' + name, Fixtures::readBytes(folder + u'/' + name));
            }
            return files;
        };
        produce();
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        const QMap<QString, QByteArray> before = everything();
        QVERIFY(before.size() > 1);

        {
            const FaultApplied applied(fault, documents, guide);
            produce();
        }

        const QMap<QString, QByteArray> after = everything();
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            QVERIFY2(after.value(file.key()) == file.value(), qPrintable(file.key()));
        QCOMPARE(after.size(), before.size() + copiesAdded);
        QVERIFY(!s.dialogs.shown().isEmpty());
        QVERIFY2(s.dialogs.texts().join(u'\n').contains(QStringLiteral("documenti")),
                 qPrintable(s.dialogs.texts().join(u'\n')));

        // Once the fault is gone the document is written.
        s.dialogs.clear();
        produce();
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        QCOMPARE(everything().size(), after.size() + (wholeGuide ? 0 : 1));
    }
};

QTEST_GUILESS_MAIN(TestSaveFaults)
#include "tst_savefaults.moc"
