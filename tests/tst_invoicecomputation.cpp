#include "accounts/InvoiceComputation.h"
#include "accounts/LedgerTotals.h"
#include "shell/Money.h"
#include "store/StudioSettings.h"

#include <QTest>

class TestInvoiceComputation : public QObject
{
    Q_OBJECT

private slots:
    void splitsThePaymentBackwards_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("vat");
        QTest::addColumn<QStringList>("expected"); // impon, spe, cass, iv, rit
        QTest::addColumn<int>("difference");

        QTest::newRow("1.220,00") << "1.220,00"
                                  << ""
                                  << "20"
                                  << QStringList{"996,73", "0,00", "19,93", "203,33", "199,35"}
                                  << -1;
        QTest::newRow("1.224,00") << "1.224,00"
                                  << ""
                                  << "20"
                                  << QStringList{"1.000,00", "0,00", "20,00", "204,00", "200,00"}
                                  << 0;
        QTest::newRow("1.500,00 with expenses")
            << "1.500,00"
            << "100"
            << "20" << QStringList{"1.143,79", "100,00", "22,88", "233,33", "228,76"} << 0;
        QTest::newRow("VAT 20,5 counts as 20")
            << "1.220,00"
            << ""
            << "20,5" << QStringList{"996,73", "0,00", "19,93", "203,33", "199,35"} << -1;
    }

    void splitsThePaymentBackwards()
    {
        QFETCH(QString, total);
        QFETCH(QString, expenses);
        QFETCH(QString, vat);
        QFETCH(QStringList, expected);
        QFETCH(int, difference);

        StudioSettings studio;
        studio.percassa = QStringLiteral("2");
        studio.periva = vat;
        studio.perrit = QStringLiteral("20");
        const InvoiceSplit split =
            InvoiceComputation::split(*Money::parse(total), Money::parse(expenses).value_or(0),
                                      InvoicePercentages::of(studio));
        QCOMPARE((QStringList{split.impon, split.spe, split.cass, split.iv, split.rit}), expected);

        IncomeRow row;
        row.acc = total;
        row.impon = split.impon;
        row.spe = split.spe;
        row.cass = split.cass;
        row.iv = split.iv;
        QCOMPARE(LedgerTotals::incomeDifference(row), std::optional<qint64>(difference));
    }

    void percentagesAreReadByTheirLeadingNumber_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<double>("used");
        QTest::newRow("comma") << "2,5" << 2.0;
        QTest::newRow("full stop") << "2.5" << 2.5;
        QTest::newRow("blank") << "" << 0.0;
        QTest::newRow("trailing sign") << "20%" << 20.0;
    }

    void percentagesAreReadByTheirLeadingNumber()
    {
        QFETCH(QString, stored);
        QFETCH(double, used);
        StudioSettings studio;
        studio.percassa = stored;
        QCOMPARE(InvoicePercentages::of(studio).fund, used);
    }

    void noWithholdingGivesZero()
    {
        const InvoiceSplit split = InvoiceComputation::split(1224, 0, {2, 20, 0});
        QCOMPARE(split.rit, QStringLiteral("0,00"));
    }
};

QTEST_APPLESS_MAIN(TestInvoiceComputation)
#include "tst_invoicecomputation.moc"
