#include "Fixtures.h"

#include "store/DataFolder.h"
#include "store/FileNames.h"
#include "store/LedgerFiles.h"

#include <QTest>

#include <algorithm>

namespace {

// Built on first use: file names must not be composed during static initialisation.
const QString &jobCard()
{
    static const QString name = FileNames::jobCard(QStringLiteral("Rezev Uroze-schedaC"), 3);
    return name;
}

QList<QByteArray> lines(const QByteArray &bytes)
{
    QList<QByteArray> out = bytes.split('\n');
    if (!out.isEmpty() && out.last().isEmpty())
        out.removeLast();
    return out;
}

} // namespace

class TestLedgerFiles : public QObject
{
    Q_OBJECT

private slots:
    void writesAllHundredRowsWithTheUnusedOnesEmpty()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        IncomeTable income;
        income[0] = {"1.220,00", "15/03/07", "1/07",   "996,73",  "0,00",
                     "19,93",    "203,33",   "199,35", "bonifico"};
        OutgoingTable outgoings;
        outgoings[0] = {"36,00", "10/03/07", "FT 12", "valori bollati", "30,00", "", "6,00", ""};
        QVERIFY(LedgerFiles::writeIncome(folder, jobCard(), income));
        QVERIFY(LedgerFiles::writeOutgoings(folder, jobCard(), outgoings));

        const auto incomeLines =
            lines(Fixtures::readBytes(folder.filePath(FileNames::income(jobCard()))));
        QCOMPARE(incomeLines.size(), 100);
        QCOMPARE(incomeLines.first(), QByteArray("\"1.220,00\",\"15/03/07\",\"1/07\",\"996,73\","
                                                 "\"0,00\",\"19,93\",\"203,33\",\"199,35\","
                                                 "\"bonifico\"\r"));
        for (qsizetype i = 1; i < incomeLines.size(); ++i)
            QCOMPARE(incomeLines[i], QByteArray("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));

        const auto outgoingLines =
            lines(Fixtures::readBytes(folder.filePath(FileNames::outgoings(jobCard()))));
        QCOMPARE(outgoingLines.size(), 100);
        QCOMPARE(outgoingLines.first(), QByteArray("\"36,00\",\"10/03/07\",\"FT 12\",\"valori "
                                                   "bollati\",\"30,00\",\"\",\"6,00\",\"\"\r"));
        QCOMPARE(outgoingLines.last(), QByteArray("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));
    }

    void rowsReadBackInPlaceAndAsWritten()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        IncomeTable income;
        income[1] = {"1220", "5/3/07", "", "", "", "", "", "", "nota, con virgola e “€”"};
        income[99] = {"1.500,00", "31/12/07", "9/07",   "1.143,79", "100,00",
                      "22,88",    "233,33",   "228,76", "città"};
        OutgoingTable outgoings;
        outgoings[49] = {"10", "01/01/08", "n. 3, bis", "copie", "", "10", "", ""};
        QVERIFY(LedgerFiles::writeIncome(folder, jobCard(), income));
        QVERIFY(LedgerFiles::writeOutgoings(folder, jobCard(), outgoings));

        QVERIFY(LedgerFiles::readIncome(folder, jobCard()) == income);
        QVERIFY(LedgerFiles::readOutgoings(folder, jobCard()) == outgoings);
    }

    void shortFileFillsOnlyTheRowsReadWhole()
    {
        const DataFolder folder(Fixtures::path(QStringLiteral("ledger-short")));
        const IncomeTable income = LedgerFiles::readIncome(folder, jobCard());
        QCOMPARE(income[0].acc, QStringLiteral("1.220,00"));
        QCOMPARE(income[0].nf, QStringLiteral("1/07"));
        QCOMPARE(income[0].notes, QStringLiteral("acconto, bonifico €"));
        QVERIFY(income[0].isPayment() && income[0].isInvoiced());
        QVERIFY(!income[1].isPayment());
        QVERIFY2(std::all_of(income.begin() + 2, income.end(),
                             [](const IncomeRow &row) { return row == IncomeRow(); }),
                 "a row cut short is not filled");

        const OutgoingTable outgoings = LedgerFiles::readOutgoings(folder, jobCard());
        QCOMPARE(outgoings[0].tiposp, QStringLiteral("valori bollati"));
        QCOMPARE(outgoings[0].ivsp, QStringLiteral("6,00"));
        QVERIFY(outgoings[0].isExpense());
        QVERIFY(std::all_of(outgoings.begin() + 1, outgoings.end(),
                            [](const OutgoingRow &row) { return row == OutgoingRow(); }));
    }

    void missingFilesReadAsEmptyRows()
    {
        const auto dir = Fixtures::copyOf();
        const DataFolder folder(dir->path());
        QVERIFY(LedgerFiles::readIncome(folder, jobCard()) == IncomeTable());
        QVERIFY(LedgerFiles::readOutgoings(folder, jobCard()) == OutgoingTable());
    }
};

QTEST_GUILESS_MAIN(TestLedgerFiles)
#include "tst_ledgerfiles.moc"
