#include "FakeDialogs.h"
#include "Fixtures.h"
#include "RecordingBrowser.h"
#include "RecordingOpener.h"

#include "accounts/LedgerModel.h"
#include "app/Session.h"
#include "registry/RegistryModel.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QTest>

#include <cstdio>
#include <iostream>
#include <string>

// Two copies of the program on one shared data folder: this test program
// runs itself a second time as the other workstation ("--issue", "--hold",
// "--change").

namespace {

const QString lockName = QStringLiteral(".gestrum-numerazione.lock");
const QString rezevIncome1 = QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate");

// One copy of the program on a data folder of the fixture "accounts-numbering".
struct Workstation
{
    explicit Workstation(const QString &folder) : session(folder, dialogs, opener, browser)
    {
        StudioSettings &studio = session.studio();
        studio.nom = QStringLiteral("Bianchi Mario");
        studio.ind = QStringLiteral("via Nazionale 12");
        studio.cit = QStringLiteral("Pescara");
        studio.den = QStringLiteral("cassa di previdenza");
        studio.cod = QStringLiteral("BNCMRA68D21G482U");
        studio.piv = QStringLiteral("01234567897");
        studio.percassa = QStringLiteral("2");
        studio.periva = QStringLiteral("20");
        studio.perrit = QStringLiteral("20");
        session.registry().load();
    }
    // Customer 1 is Bianchi Anna, 2 Rezev Uroze.
    LedgerModel &open(int customer, int job)
    {
        session.registry().select(NameKind::Customer, customer);
        session.registry().setJobNumber(job);
        session.ledger().fill();
        return session.ledger();
    }
    QString issue(int row)
    {
        LedgerModel &ledger = session.ledger();
        ledger.setIncomeValue(row, LedgerModel::Acc, QStringLiteral("1220"));
        ledger.setIncomeValue(row, LedgerModel::Datacc, QStringLiteral("10/05/07"));
        ledger.issueInvoice(row);
        return ledger.incomeRow(row).nf;
    }

    FakeDialogs dialogs;
    RecordingOpener opener;
    RecordingBrowser browser;
    Session session;
};

// The other workstation's part; the exit code counts the messages it was
// shown (Bianchi Anna's electronic invoice data are incomplete: its refusal
// does not count).
int otherWorkstation(const QStringList &args)
{
    const QString what = args.value(1);
    const QString folder = args.value(2);
    if (what == QLatin1String("--hold")) {
        QLockFile lock(QDir(folder).filePath(lockName));
        if (!lock.tryLock(0))
            return 100;
        std::cout << "held" << std::endl;
        std::string line;
        std::getline(std::cin, line);
        return 0;
    }
    Workstation station(folder);
    LedgerModel &ledger = station.open(args.value(3).toInt(), args.value(4).toInt());
    if (what == QLatin1String("--issue")) {
        for (int row = 10; row < 10 + args.value(5).toInt(); ++row)
            std::cout << station.issue(row).toStdString() << std::endl;
    } else if (what == QLatin1String("--change")) {
        ledger.setIncomeValue(9, LedgerModel::Acc, QStringLiteral("777.777,00"));
        ledger.saveIncome();
    }
    int shown = 0;
    for (const QString &text : station.dialogs.texts()) {
        if (!text.startsWith(QStringLiteral("La fattura elettronica n. "))) {
            std::cerr << text.toStdString() << std::endl;
            ++shown;
        }
    }
    return shown;
}

std::unique_ptr<QProcess> startOther(const QStringList &args)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), args);
    return process;
}

QStringList finished(QProcess &process)
{
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0)
        return {QStringLiteral("failed")};
    return QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class TestWorkstations : public QObject
{
    Q_OBJECT

private slots:
    // Both number invoices of the same year at the same time, each on its
    // own job card: every number is given once, none is skipped.
    void twoWorkstationsNeverIssueTheSameNumber()
    {
        const auto dir = Fixtures::copyOf(QStringLiteral("accounts-numbering"));
        const QString four = QStringLiteral("4");
        const auto first = startOther({QStringLiteral("--issue"), dir->path(), QStringLiteral("2"),
                                       QStringLiteral("2"), four});
        const auto second = startOther({QStringLiteral("--issue"), dir->path(), QStringLiteral("1"),
                                        QStringLiteral("1"), four});
        const QStringList numbers = finished(*first) + finished(*second);

        QSet<QString> expected;
        for (int n = 3; n <= 10; ++n)
            expected.insert(QString::number(n) + QStringLiteral("/07"));
        QCOMPARE(QSet<QString>(numbers.cbegin(), numbers.cend()), expected);
        QCOMPARE(numbers.size(), 8);
        QVERIFY(!QFile::exists(dir->filePath(lockName)));
    }

    // While another workstation numbers, this one waits, then asks; No
    // leaves the row without a number. A lock left by a copy that was killed
    // is taken over without asking.
    void aHeldLockWaitsAndADeadOneIsTakenOver()
    {
        const auto dir = Fixtures::copyOf(QStringLiteral("accounts-numbering"));
        const auto holder = startOther({QStringLiteral("--hold"), dir->path()});
        QVERIFY(holder->waitForReadyRead(60000));
        QCOMPARE(holder->readLine().trimmed(), QByteArray("held"));

        Workstation station(dir->path());
        station.open(2, 1);
        station.dialogs.answerNext(Dialogs::Answer::No);
        QCOMPARE(station.issue(3), QString());
        QCOMPARE(station.dialogs.shown().size(), 1);
        QCOMPARE(station.dialogs.shown().first().kind, FakeDialogs::Shown::Kind::Question);
        QVERIFY(station.dialogs.lastText().startsWith(
            QStringLiteral("Un'altra postazione sta numerando una fattura")));

        holder->kill();
        QVERIFY(holder->waitForFinished(60000));
        QVERIFY(QFile::exists(dir->filePath(lockName)));
        QCOMPARE(station.issue(3), QStringLiteral("3/07"));
        QCOMPARE(station.dialogs.shown().size(), 1);
    }

    void aFileChangedByAnotherWorkstationIsOverwrittenOnlyWhenConfirmed_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("kept") << false;
        QTest::newRow("overwritten") << true;
    }
    void aFileChangedByAnotherWorkstationIsOverwrittenOnlyWhenConfirmed()
    {
        QFETCH(bool, overwrite);
        const auto dir = Fixtures::copyOf(QStringLiteral("accounts-numbering"));
        Workstation station(dir->path());
        LedgerModel &ledger = station.open(2, 1);

        const auto other = startOther(
            {QStringLiteral("--change"), dir->path(), QStringLiteral("2"), QStringLiteral("1")});
        QCOMPARE(finished(*other), QStringList());
        const QByteArray theirs = Fixtures::readBytes(dir->filePath(rezevIncome1));
        QVERIFY(theirs.contains("777.777,00"));

        ledger.setIncomeValue(8, LedgerModel::Acc, QStringLiteral("5"));
        station.dialogs.answerNext(overwrite ? Dialogs::Answer::Yes : Dialogs::Answer::No);
        QCOMPARE(ledger.saveIncome(), overwrite);

        QCOMPARE(station.dialogs.shown().size(), 1);
        QCOMPARE(station.dialogs.shown().first().kind, FakeDialogs::Shown::Kind::Question);
        QVERIFY(station.dialogs.lastText().contains(QStringLiteral("\"") + rezevIncome1 +
                                                    QStringLiteral("\"")));
        const QByteArray now = Fixtures::readBytes(dir->filePath(rezevIncome1));
        QCOMPARE(now == theirs, !overwrite);
        QCOMPARE(now.contains("777.777,00"), !overwrite);

        // Once written (or declined), the file is as this workstation last
        // saw it only after a write: a second save asks again only if declined.
        ledger.setIncomeValue(8, LedgerModel::Acc, QStringLiteral("6"));
        station.dialogs.answerNext(Dialogs::Answer::No);
        QCOMPARE(ledger.saveIncome(), overwrite);
        QCOMPARE(station.dialogs.shown().size(), overwrite ? 1 : 2);
    }
};

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList parts{QStringLiteral("--issue"), QStringLiteral("--hold"),
                            QStringLiteral("--change")};
    if (argc > 2 && parts.contains(QString::fromLocal8Bit(argv[1])))
        return otherWorkstation(QCoreApplication::arguments());
    TestWorkstations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workstations.moc"
