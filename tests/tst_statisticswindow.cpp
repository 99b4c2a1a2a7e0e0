#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "shell/ui/WindowManager.h"
#include "stats/StatisticsModel.h"
#include "stats/ui/StatisticsWindow.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

struct Program : TestStudio
{
    Program() : TestStudio(QStringLiteral("accounts-numbering")), windows(session)
    {
        WindowCatalogue::registerWindows(windows, session);
        windows.show(QStringLiteral("anagrafica"));
        dialogs.clear(); // the first run of the studio settings
    }
    QWidget *statistics() { return windows.window(QStringLiteral("statistiche")); }
    template <typename T> T *in(const QString &name) { return statistics()->findChild<T *>(name); }
    void choose(const QString &list, int index)
    {
        auto *box = in<QComboBox>(list);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }

    WindowManager windows;
};

} // namespace

class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void theRegistryLeadsToTheWindowAndBack()
    {
        Program p;
        auto *forward =
            p.windows.window(QStringLiteral("anagrafica"))->findChild<QPushButton *>("cmdavanti");
        QCOMPARE(forward->text(), QStringLiteral("&Statistiche"));
        QVERIFY(forward->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QWidget *window = p.statistics();
        QVERIFY(window->isVisible());
        // the window's name, then the data folder open
        QCOMPARE(window->windowTitle().section(QStringLiteral(" \u2014 "), 0, 0),
                 QStringLiteral("Gestrum: statistiche e stampe"));
        QCOMPARE(p.in<QAction>("stampa")->text(),
                 QStringLiteral("S&tampa risultati della richiesta"));
        QCOMPARE(p.in<QComboBox>("t_0")->currentText(), QStringLiteral("gennaio"));
        QCOMPARE(p.in<QComboBox>("t_1")->currentText(), QStringLiteral("dicembre"));
        QCOMPARE(p.in<QComboBox>("a_1")->currentText(),
                 QString::number(QDate::currentDate().year()));
        QCOMPARE(p.in<QRadioButton>("opz_15")->text(), QStringLiteral("software tecnico"));

        QTest::mouseClick(p.in<QPushButton>("spiega_16"), Qt::LeftButton);
        QVERIFY(
            p.in<QLabel>("chefa")->text().startsWith(QStringLiteral("Il periodo ri riferimento")));

        QTest::mouseClick(p.in<QPushButton>("anag"), Qt::LeftButton);
        QVERIFY(p.windows.window(QStringLiteral("anagrafica"))->isVisible());
    }

    void aPeriodAndTwoStatistics()
    {
        Program p;
        p.windows.show(QStringLiteral("statistiche"));
        p.choose(QStringLiteral("a_0"), 2007 - 2001);
        p.choose(QStringLiteral("a_1"), 2007 - 2001);
        QVERIFY(p.dialogs.shown().isEmpty());
        QTest::mouseClick(p.in<QRadioButton>("opz_1"), Qt::LeftButton);
        QCOMPARE(p.in<QLabel>("risulta")->text(),
                 QStringLiteral("Nel periodo da gennaio 2007 a dicembre 2007 le entrate totali "
                                "sono state di euro 2.944,00; mentre le uscite totali sono state "
                                "di euro 122,00_"));
        QVERIFY(p.in<QGroupBox>("Frame2")->isEnabled());
        QTest::mouseClick(p.in<QRadioButton>("opz_6"), Qt::LeftButton);
        QCOMPARE(p.in<QLabel>("risulta")->text(),
                 QStringLiteral("Nel periodo da gennaio 2007 a dicembre 2007 le fatture emesse "
                                "sono state  2_"));
        QCOMPARE(p.in<QLabel>("passo")->text(),
                 QStringLiteral("visualizza i risultati della richiesta o la pagina web "
                                "richiamata"));

        // Out of sequence: the message, and the list keeps the new choice.
        p.choose(QStringLiteral("t_1"), 0);
        p.choose(QStringLiteral("t_0"), 10);
        QCOMPARE(p.dialogs.lastText(), StatisticsModel::sequenceMessage());
        QCOMPARE(p.in<QComboBox>("t_0")->currentText(), QStringLiteral("novembre"));

        // The result print.
        p.choose(QStringLiteral("t_0"), 0);
        p.in<QAction>("stampa")->trigger();
        QCOMPARE(p.opener.opened().size(), 1);
    }
};

QTEST_MAIN(TestStatisticsWindow)
#include "tst_statisticswindow.moc"
