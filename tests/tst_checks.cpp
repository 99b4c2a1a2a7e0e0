#include "FakeDialogs.h"

#include "shell/DateCheck.h"
#include "shell/Money.h"
#include "shell/StartupValues.h"

#include <QTest>

class TestChecks : public QObject
{
    Q_OBJECT

private slots:
    void startupValues()
    {
        const StartupValues v = StartupValues::withMessageTitles();
        QCOMPARE(v.productTitle, QStringLiteral("Gestrum"));
        QCOMPARE(v.subtitle, QStringLiteral("gestione dello studio professionale"));
        QCOMPARE(v.version, QStringLiteral("2.06.05"));
        QCOMPARE(v.versionDate, QStringLiteral("11/09/2007"));
        QCOMPARE(v.finalYear, 11);
        QCOMPARE(v.helpTitle, QStringLiteral("Gestrum: aiuto in linea"));
        QCOMPARE(v.checkTitle,
                 QStringLiteral("Gestrum: controllo dati immessi nella finestra attiva"));
        QCOMPARE(v.deleteDialogTitle,
                 QStringLiteral(
                     "Elimina: seleziona il file desiderato e clicca su Apri per cancellarlo"));
        QVERIFY(StartupValues::initialValues().helpTitle.isEmpty());
    }

    void dateCheck_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        const QString tail = QStringLiteral(" dell'incarico: usare il formato gg/mm/aa.");
        QTest::newRow("valid") << "01/02/07" << QString();
        QTest::newRow("short") << "1/2/07" << QStringLiteral("Correggere la data") + tail;
        QTest::newRow("empty") << "" << QStringLiteral("Correggere la data") + tail;
        QTest::newRow("31 April") << "31/04/07"
                                  << QStringLiteral("Giorni e mese incompatibili nella data") +
                                         tail;
        QTest::newRow("31 April, bad separator")
            << "31-04/07" << QStringLiteral("Giorni e mese incompatibili nella data") + tail;
        QTest::newRow("29 Feb 07")
            << "29/02/07" << QStringLiteral("Giorni e mese incompatibili nella data") + tail;
        QTest::newRow("30 Feb 08")
            << "30/02/08" << QStringLiteral("Giorni e mese incompatibili nella data") + tail;
        QTest::newRow("29 Feb 08") << "29/02/08" << QString();
        QTest::newRow("29 Feb 00") << "29/02/00" << QString();
        QTest::newRow("dashes") << "01-02-07" << QStringLiteral("Errore nella data") + tail;
        QTest::newRow("day 0") << "00/01/07"
                               << QStringLiteral("Correggere il giorno nella data") + tail;
        QTest::newRow("bad day and separator")
            << "32-01-07" << QStringLiteral("Correggere il giorno nella data") + tail;
        QTest::newRow("month 13") << "01/13/07"
                                  << QStringLiteral("Correggere il mese nella data") + tail;
        QTest::newRow("month read as far as its digits") << "01/1x/07" << QString();
        QTest::newRow("31 December") << "31/12/99" << QString();
    }

    void dateCheck()
    {
        QFETCH(QString, date);
        QFETCH(QString, message);
        const DateCheck result = DateCheck::check(date, QStringLiteral(" dell'incarico"));
        QCOMPARE(result.passed, message.isEmpty());
        QCOMPARE(result.message, message);
    }

    void dateCheckShowsOneCriticalMessage()
    {
        FakeDialogs dialogs;
        const QString title = StartupValues::withMessageTitles().checkTitle;
        QVERIFY(!DateCheck::controlladata(dialogs, title, QStringLiteral("1/2/07"),
                                          QStringLiteral(" dell'acconto n.3")));
        QCOMPARE(dialogs.shown().size(), 1);
        QCOMPARE(dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QCOMPARE(dialogs.shown().first().title, title);
        QCOMPARE(dialogs.lastText(),
                 QStringLiteral("Correggere la data dell'acconto n.3: usare il formato gg/mm/aa."));
        QVERIFY(DateCheck::controlladata(dialogs, title, QStringLiteral("05/03/07"), QString()));
        QCOMPARE(dialogs.shown().size(), 1);
    }

    void amountRule_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("passes");
        QTest::newRow("decimal comma") << "1500,5" << true;
        QTest::newRow("several commas") << "1,2,3" << true;
        QTest::newRow("empty") << "" << true;
        QTest::newRow("thousands point") << "1.500" << false;
        QTest::newRow("word") << "1500 euro" << false;
        QTest::newRow("minus") << "-5" << false;
    }

    void amountRule()
    {
        QFETCH(QString, amount);
        QFETCH(bool, passes);
        QCOMPARE(AmountRule::passes(amount), passes);
    }

    void parsesItalianAmounts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("value");
        QTest::newRow("grouped") << "1.234,56" << true << 1234.56;
        QTest::newRow("plain") << "1220" << true << 1220.0;
        QTest::newRow("comma") << "1500,5" << true << 1500.5;
        QTest::newRow("negative") << "-3,10" << true << -3.1;
        QTest::newRow("blanks") << " 12,00 " << true << 12.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("two commas") << "1,2,3" << false << 0.0;
        QTest::newRow("letters") << "12a" << false << 0.0;
        // Beyond 999.999.999.999,99 an amount is no longer held exactly.
        QTest::newRow("largest") << "999.999.999.999,99" << true << 999999999999.99;
        QTest::newRow("largest negative") << "-999999999999,99" << true << -999999999999.99;
        QTest::newRow("beyond the largest") << "1.000.000.000.000" << false << 0.0;
        QTest::newRow("rounded beyond the largest") << "999999999999,995" << false << 0.0;
        QTest::newRow("18 digits") << "123456789012345678" << false << 0.0;
        QTest::newRow("22 digits") << "1000000000000000000000" << false << 0.0;
    }

    void parsesItalianAmounts()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(double, value);
        const auto parsed = Money::parse(text);
        QCOMPARE(parsed.has_value(), valid);
        if (valid)
            QCOMPARE(*parsed, value);
    }

    void formatsAndRoundsOnDecimalDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("grouped");
        QTest::addColumn<QString>("plain");
        QTest::newRow("thousands") << 1234.56 << "1.234,56"
                                   << "1234,56";
        QTest::newRow("millions") << 1234567.0 << "1.234.567,00"
                                  << "1234567,00";
        QTest::newRow("zero") << 0.0 << "0,00"
                              << "0,00";
        QTest::newRow("1,005 up") << 1.005 << "1,01"
                                  << "1,01";
        QTest::newRow("2,675 up") << 2.675 << "2,68"
                                  << "2,68";
        QTest::newRow("1,004 down") << 1.004 << "1,00"
                                    << "1,00";
        QTest::newRow("negative half away from zero") << -2.675 << "-2,68"
                                                      << "-2,68";
        QTest::newRow("tiny negative") << -0.001 << "0,00"
                                       << "0,00";
        QTest::newRow("computed 1.220 / 1,224") << 1220.0 / 1.224 << "996,73"
                                                << "996,73";
    }

    void formatsAndRoundsOnDecimalDigits()
    {
        QFETCH(double, value);
        QFETCH(QString, grouped);
        QFETCH(QString, plain);
        QCOMPARE(Money::format(value), grouped);
        QCOMPARE(Money::format(value, Money::Grouping::None), plain);
    }

    void leadingNumber_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("integer") << "20" << 20.0;
        QTest::newRow("decimal comma stops") << "20,5" << 20.0;
        QTest::newRow("zero comma") << "0,50" << 0.0;
        QTest::newRow("grouped reads the first group") << "1.234,56" << 1.234;
        QTest::newRow("blanks skipped") << " 1 2" << 12.0;
        QTest::newRow("letters") << "x1" << 0.0;
        QTest::newRow("digits then letters") << "1x" << 1.0;
        QTest::newRow("empty") << "" << 0.0;
    }

    void leadingNumber()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(Money::leadingNumber(text), value);
    }
};

QTEST_GUILESS_MAIN(TestChecks)
#include "tst_checks.moc"
