#include "FakeDialogs.h"
#include "Fixtures.h"
#include "RecordingBrowser.h"
#include "RecordingOpener.h"

#include "accounts/LedgerModel.h"
#include "app/Session.h"
#include "registry/RegistryModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTest>
#include <QThread>

#include <iostream>

// The program killed (SIGKILL) at random moments while it saves over and
// over: every file is whole, either as it was or as the save left it. Where
// the file system has no unnamed temporary files, a save cut short leaves its
// temporary copy beside the file; the next start removes it once it is older
// than any save in progress could be. This test program runs itself a second
// time ("--save-forever") as the copy that is killed.

namespace {

const QString income = QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate");
const QString card = QStringLiteral("Gestrum-Rezev Uroze");
const QString customers = QStringLiteral("Gestrum-elencoclienti");

// Round n writes "giro n" in every note of the income and in the address of
// the contact card (which rewrites the lists as they were).
[[noreturn]] void saveForever(const QString &folder)
{
    FakeDialogs dialogs;
    RecordingOpener opener;
    RecordingBrowser browser;
    Session session(folder, dialogs, opener, browser);
    RegistryModel &registry = session.registry();
    registry.load();
    registry.select(NameKind::Customer, 2);
    registry.setJobNumber(1);
    session.ledger().fill();
    for (int round = 1;; ++round) {
        // Lengths change from round to round.
        const QString text =
            QStringLiteral("giro ") + QString::number(round) + QString(round % 7, u'x');
        for (int row = 1; row <= 100; ++row)
            session.ledger().setIncomeValue(row, LedgerModel::Notes, text);
        session.ledger().saveIncome();
        registry.setContactField(RegistryModel::Ind, QStringLiteral("via ") + text);
        registry.saveChanges();
        if (!dialogs.shown().isEmpty()) {
            std::cout << "dialog: " << dialogs.lastText().toStdString() << std::endl;
            std::_Exit(1);
        }
        if (round == 1)
            std::cout << "ready" << std::endl;
    }
}

int lineCount(const QByteArray &bytes)
{
    return int(bytes.count("\r\n"));
}

// The entries of the folder less the temporary copies of cut-short saves,
// which are aged an hour so that the next start takes them as abandoned.
QStringList entriesAgeingLeftovers(const QString &folder, const QStringList &expected)
{
    QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden);
    const QRegularExpression leftover(QStringLiteral("^(.+)\\.[A-Za-z0-9]{6}$"));
    for (const QString &name : QStringList(entries)) {
        const QRegularExpressionMatch match = leftover.match(name);
        if (expected.contains(name) || !match.hasMatch() || !expected.contains(match.captured(1)))
            continue;
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadWrite))
            file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime);
        entries.removeOne(name);
    }
    return entries;
}

} // namespace

class TestKillSave : public QObject
{
    Q_OBJECT

private slots:
    void everyFileIsOldOrNewAfterAKill()
    {
        const auto dir = Fixtures::copyOf(QStringLiteral("accounts-numbering"));
        const QStringList entries = QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden);
        // The lists are rewritten sorted, with the same names and numbers.
        const QList<QByteArray> customerVersions{
            Fixtures::readBytes(dir->filePath(customers)),
            QByteArray("2\r\n2,\"Bianchi Anna\"\r\n1,\"Rezev Uroze\"\r\n")};
        const int cardLines = lineCount(Fixtures::readBytes(dir->filePath(card)));
        const QRegularExpression note(QStringLiteral("\"giro (\\d+x*)\""));
        QRandomGenerator random(16);

        for (int kill = 0; kill < 20; ++kill) {
            QProcess copy;
            copy.start(QCoreApplication::applicationFilePath(),
                       {QStringLiteral("--save-forever"), dir->path()});
            QVERIFY(copy.waitForReadyRead(60000));
            QCOMPARE(copy.readLine().trimmed(), QByteArray("ready"));
            QThread::usleep(random.bounded(30000));
            copy.kill();
            QVERIFY(copy.waitForFinished(60000));

            QCOMPARE(entriesAgeingLeftovers(dir->path(), entries), entries);
            QVERIFY(customerVersions.contains(Fixtures::readBytes(dir->filePath(customers))));

            const QByteArray ledger = Fixtures::readBytes(dir->filePath(income));
            QCOMPARE(lineCount(ledger), 100);
            QVERIFY(ledger.endsWith("\r\n"));
            QStringList notes;
            for (const QByteArray &line : ledger.split('\n').mid(0, 100))
                notes.append(note.match(QString::fromLatin1(line)).captured(1));
            QCOMPARE(notes.count(notes.first()), 100);
            QVERIFY(!notes.first().isEmpty());

            const QByteArray contact = Fixtures::readBytes(dir->filePath(card));
            QCOMPARE(lineCount(contact), cardLines);
            QVERIFY(contact.endsWith("\r\n"));
            QCOMPARE(contact.count("\"via giro "), qsizetype(1));
        }
        // The next start clears what the last kill left.
        FakeDialogs dialogs;
        RecordingOpener opener;
        RecordingBrowser browser;
        Session session(dir->path(), dialogs, opener, browser);
        session.abandonedSavesRemoved();
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden), entries);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc > 2 && QByteArray(argv[1]) == "--save-forever")
        saveForever(QString::fromLocal8Bit(argv[2]));
    TestKillSave test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killsave.moc"
