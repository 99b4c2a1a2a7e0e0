#include "DocxBody.h"
#include "Fixtures.h"
#include "PrintingStudio.h"

#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"
#include "store/PhaseFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

// The studio of "job-windows" with the phase sheet of Rezev Uroze's job
// card 1 opened as the registry opens it, on the fee given.
struct Sheet : PrintingStudio
{
    explicit Sheet(const QString &fee = QStringLiteral("1500,00"))
        : PrintingStudio(QStringLiteral("job-windows")), model(session.phases())
    {
        open(NameKind::Customer, QStringLiteral("Rezev Uroze"));
        session.registry().setJobField(RegistryModel::Onor, fee);
        model.fill();
    }
    QString phaseFile() const
    {
        return dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi"));
    }

    PhaseSheetModel &model;
};

} // namespace

class TestPhaseSheet : public QObject
{
    Q_OBJECT

private slots:
    void totalsFollowHoursCostAndFee_data()
    {
        QTest::addColumn<QString>("hours1");
        QTest::addColumn<QString>("hours4");
        QTest::addColumn<QString>("hourlyCost"); // typed after the hours; empty: none typed
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QStringList>("expected"); // htot, costh, costtot, onor, rest
        QTest::addColumn<bool>("warned");
        QTest::addColumn<QString>("hint");

        const QString firstHint =
            QStringLiteral("immettere i dati necessari alla gestione delle fasi del lavoro");
        QTest::newRow("overrun") << "2"
                                 << "3,5"
                                 << ""
                                 << "200"
                                 << QStringList{"5,50", "40,00", "220,00", "200,00", "-20,00"}
                                 << true << firstHint;
        QTest::newRow("exactly the fee")
            << "2"
            << "3,5"
            << ""
            << "220" << QStringList{"5,50", "40,00", "220,00", "220,00", "0,00"} << false
            << firstHint;
        QTest::newRow("lower hourly cost")
            << "2"
            << "3,5"
            << "30"
            << "200" << QStringList{"5,50", "30", "165,00", "200,00", "35,00"} << false
            << firstHint;
        QTest::newRow("thousands")
            << "1.000"
            << "0,25"
            << ""
            << "50.000,00" << QStringList{"1.000,25", "40,00", "40.010,00", "50.000,00", "9.990,00"}
            << false << firstHint;
        QTest::newRow("hours not a number")
            << "2"
            << "tre"
            << ""
            << "200" << QStringList{"2,00", "40,00", "80,00", "200,00", "120,00"} << false
            << "le ore della fase n.4: non è un numero, è "
               "contato 0";
        QTest::newRow("hourly cost not a number")
            << "2"
            << "3,5"
            << "40 euro"
            << "200" << QStringList{"5,50", "40 euro", "0,00", "200,00", "200,00"} << false
            << "il costo orario: non è un numero, è contato 0";
        QTest::newRow("cost past the largest amount")
            << "999.999.999"
            << ""
            << "999.999.999"
            << "200" << QStringList{"999.999.999,00", "999.999.999", "", "200,00", ""} << false
            << "il costo totale supera 999.999.999.999,99: correggere le ore o il costo orario";
        QTest::newRow("empty fee")
            << "2"
            << ""
            << ""
            << "" << QStringList{"2,00", "40,00", "80,00", "0,00", "-80,00"} << true << firstHint;
    }
    void totalsFollowHoursCostAndFee()
    {
        QFETCH(QString, hours1);
        QFETCH(QString, hours4);
        QFETCH(QString, hourlyCost);
        QFETCH(QString, fee);
        QFETCH(QStringList, expected);
        QFETCH(bool, warned);
        QFETCH(QString, hint);

        Sheet s(fee);
        s.model.setHours(1, hours1);
        s.model.setHours(4, hours4);
        if (!hourlyCost.isEmpty())
            s.model.setHourlyCost(hourlyCost);
        const PhaseTotals &t = s.model.totals();
        QCOMPARE((QStringList{t.htot, s.model.hourlyCost(), t.costtot, t.onor, t.rest}), expected);
        QCOMPARE(t.att, warned ? PhaseSheetModel::warning : QString());
        QCOMPARE(s.model.stepHint(), hint);
    }

    void hourlyCostStaysForTheNextJobCard()
    {
        Sheet s(QStringLiteral("200"));
        s.model.setHours(1, QStringLiteral("2"));
        s.model.setHourlyCost(QStringLiteral("30"));
        s.session.registry().setJobNumber(2);
        s.model.fill();
        QCOMPARE(s.model.hourlyCost(), QStringLiteral("30"));
        QCOMPARE(s.model.entry(1), PhaseEntry{});
        // No row shown changed its hours: the totals stay empty.
        QCOMPARE(s.model.totals().htot, QString());
        s.model.setHours(2, QStringLiteral("1"));
        QCOMPARE(s.model.totals().costtot, QStringLiteral("30,00"));
        QCOMPARE(s.model.totals().onor, QStringLiteral("8.200,00"));
    }

    void scrollingShowsEntriesUpTo100()
    {
        Sheet s;
        s.model.setScrollPosition(200);
        QCOMPARE(s.model.scrollPosition(), 91);
        QCOMPARE(s.model.shownEntry(10), 100);
        // The scroll position is kept when another sheet is opened.
        s.model.fill();
        QCOMPARE(s.model.scrollPosition(), 91);
    }

    void savedSheetReadsBackAndAnEmptySheetWritesHundredEmptyRecords()
    {
        Sheet s;
        QVERIFY(s.model.save());
        const QByteArray empty = Fixtures::readBytes(s.phaseFile());
        QCOMPARE(empty, QByteArray("\"\",\"\",\"\",\"\",\"\"\r\n").repeated(100));

        s.model.setStarted(5, true);
        s.model.setPhase(5, QStringLiteral("rilievo"));
        s.model.setHours(5, QStringLiteral("12,5"));
        s.model.setFinished(5, false);
        QVERIFY(s.model.save());
        const QByteArray bytes = Fixtures::readBytes(s.phaseFile());
        QCOMPARE(bytes.split('\n').at(4), QByteArray("1,\"rilievo\",\"\",\"12,5\",0\r"));
        s.model.clear();
        QCOMPARE(s.model.entry(5), PhaseEntry{});
        s.model.fill();
        QCOMPARE(s.model.entry(5).hours, QStringLiteral("12,5"));
        QVERIFY(s.model.entry(5).hasStarted());
        QCOMPARE(s.model.totals().htot, QStringLiteral("12,50"));
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    // A write that fails is told, naming the file; nothing reports success.
    void aFailedSaveIsTold()
    {
        Sheet s;
        QVERIFY(QDir(s.dir->path()).mkdir(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi")));
        s.model.setPhase(1, QStringLiteral("rilievo"));
        QVERIFY(!s.model.save());
        QCOMPARE(s.dialogs.shown().size(), 1);
        QVERIFY2(s.dialogs.lastText().contains(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1fasi")),
                 qPrintable(s.dialogs.lastText()));
    }

    void aPhaseTheFilesCannotHoldIsRefused()
    {
        Sheet s;
        s.model.setPhase(3, QStringLiteral("rilievo ✓"));
        QVERIFY(!s.model.save());
        QVERIFY(s.dialogs.lastText().contains(QStringLiteral("fase lavorativa della fase n.3")));
        QVERIFY(!QFile::exists(s.phaseFile()));
    }

    void printListsPhasesUpToTheLastNamedWithTheTotals()
    {
        Sheet s(QStringLiteral("200"));
        s.model.setStarted(1, true);
        s.model.setPhase(1, QStringLiteral("rilievo"));
        s.model.setHours(1, QStringLiteral("2"));
        s.model.setNotes(2, QStringLiteral("in attesa"));
        s.model.setPhase(3, QStringLiteral("progetto preliminare"));
        s.model.setHours(3, QStringLiteral("3,5"));
        s.model.setFinished(3, true);
        s.model.print();
        QCOMPARE(s.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));

        const DocxBody body = DocxBody::ofFile(s.opener.opened().last());
        QCOMPARE(body.texts().mid(0, PrintingStudio::letterhead.size()),
                 PrintingStudio::letterhead);
        QVERIFY(body.texts().contains(
            QStringLiteral("Rezev Uroze: rilievo topografico - gestione delle fasi lavorative")));
        QCOMPARE(body.tables.size(), 1);
        const DocxBody::Table &table = body.tables.first();
        QCOMPARE(table.size, 8.0);
        QCOMPARE(table.texts(), (QList<QStringList>{
                                    {"n.d'ordine", "iniziata", "fase lavorativa", "note",
                                     "ore impiegate", "finita"},
                                    {" 1", "sì", "rilievo", "", "2,00", "no"},
                                    {" 2", "no", "", "in attesa", "", "no"},
                                    {" 3", "no", "progetto preliminare", "", "3,50", "sì"},
                                    {"", "", "", "totale ore", "5,50", ""},
                                    {"", "", "", "costo orario", "40,00", ""},
                                    {"", "", "", "totale costi", "220,00", ""},
                                    {"", "", "", "onorario", "200,00", ""},
                                    {"", "", "", "resto", "-20,00", ""},
                                }));
        QCOMPARE(table.rows.at(4).at(4).alignment, QStringLiteral("right"));
        QCOMPARE(body.texts().last(), PhaseSheetModel::warning);
    }

    // A document that cannot be written is told, and the step hint does not
    // claim it was shown.
    void aPrintThatCannotBeWrittenLeavesTheHint()
    {
        Sheet s;
        Fixtures::writeBytes(s.dir->filePath(QStringLiteral("documenti")), "not a folder");
        s.model.setPhase(1, QStringLiteral("rilievo"));
        s.model.print();
        QCOMPARE(s.dialogs.shown().size(), 1);
        QCOMPARE(s.model.stepHint(),
                 QStringLiteral("immettere i dati necessari alla gestione delle fasi del lavoro"));
        QVERIFY(s.opener.opened().isEmpty());
    }

    void printRefusesWhenTheFirstPhaseHasNoName()
    {
        Sheet s;
        s.model.setPhase(2, QStringLiteral("rilievo"));
        s.model.print();
        QCOMPARE(s.dialogs.texts(),
                 QStringList{QStringLiteral("Non siste alcuna fase di lavoro indicata.")});
        QCOMPARE(s.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QVERIFY(s.opener.opened().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPhaseSheet)
#include "tst_phasesheet.moc"
