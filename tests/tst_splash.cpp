#include "shell/StartupValues.h"
#include "shell/ui/SplashWindow.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>

class TestSplash : public QObject
{
    Q_OBJECT

private slots:
    void showsTheStartTexts_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("2") << 2 << QStringLiteral("                         presenta");
        QTest::newRow("3") << 3 << QStringLiteral("Gestrum");
        QTest::newRow("4") << 4 << QStringLiteral("gestione dello studio professionale");
        QTest::newRow("5") << 5 << QStringLiteral("EDIZIONE PROFESSIONALE - VERSIONE 2.06.05");
        QTest::newRow("8") << 8
                           << QStringLiteral("(cliccare sulla finestra per iniziare; premere un "
                                             "tasto per uscire)");
    }

    void showsTheStartTexts()
    {
        QFETCH(int, index);
        QFETCH(QString, text);
        SplashWindow splash(StartupValues::withMessageTitles());
        QCOMPARE(splash.objectName(), QStringLiteral("frmSplash"));
        QLabel *label = splash.findChild<QLabel *>(QStringLiteral("label_%1").arg(index));
        QVERIFY(label);
        QCOMPARE(splash.label(index), label);
        QCOMPARE(label->text(), text);
    }

    void hasAPicture()
    {
        SplashWindow splash(StartupValues::withMessageTitles());
        QCOMPARE(splash.picture(), splash.findChild<QLabel *>(QStringLiteral("Image1")));
        QVERIFY(!splash.picture()->pixmap().isNull());
    }

    void closingTextReplacesThePresentation()
    {
        SplashWindow splash(StartupValues::withMessageTitles());
        splash.showClosingText();
        QCOMPARE(splash.label(2)->text(), QStringLiteral("       elaborazione eseguita con"));
        QCOMPARE(splash.label(3)->text(), QStringLiteral("Gestrum"));
    }

    void everyTextFitsItsLabel_data()
    {
        QTest::addColumn<bool>("closing");
        QTest::newRow("start") << false;
        QTest::newRow("closing") << true;
    }

    void everyTextFitsItsLabel()
    {
        QFETCH(bool, closing);
        SplashWindow splash(StartupValues::withMessageTitles());
        if (closing)
            splash.showClosingText();
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        for (int i = 1; i <= SplashWindow::labelCount; ++i) {
            const QLabel *label = splash.label(i);
            QVERIFY2(label->isVisible(), qPrintable(label->objectName()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
            QVERIFY2(label->height() >= label->sizeHint().height(),
                     qPrintable(label->objectName()));
            const QRect onWindow(label->mapTo(&splash, QPoint(0, 0)), label->size());
            QVERIFY2(splash.rect().contains(onWindow), qPrintable(label->objectName()));
        }
    }

    void clickAnywhereEmitsClicked_data()
    {
        QTest::addColumn<QString>("target");
        QTest::newRow("window") << QStringLiteral("frmSplash");
        QTest::newRow("title") << QStringLiteral("label_3");
        QTest::newRow("hint") << QStringLiteral("label_8");
        QTest::newRow("picture") << QStringLiteral("Image1");
    }

    void clickAnywhereEmitsClicked()
    {
        QFETCH(QString, target);
        SplashWindow splash(StartupValues::withMessageTitles());
        splash.show();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QWidget *widget =
            target == splash.objectName() ? &splash : splash.findChild<QWidget *>(target);
        QVERIFY(widget);
        QSignalSpy clicked(&splash, &SplashWindow::clicked);
        QSignalSpy keyPressed(&splash, &SplashWindow::keyPressed);

        QTest::mouseClick(widget, Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(keyPressed.count(), 0);
    }

    void keyPressEmitsKeyPressed_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("space") << int(Qt::Key_Space);
    }

    void keyPressEmitsKeyPressed()
    {
        QFETCH(int, key);
        SplashWindow splash(StartupValues::withMessageTitles());
        QSignalSpy clicked(&splash, &SplashWindow::clicked);
        QSignalSpy keyPressed(&splash, &SplashWindow::keyPressed);

        QTest::keyClick(&splash, Qt::Key(key));
        QCOMPARE(keyPressed.count(), 1);
        QCOMPARE(clicked.count(), 0);
    }
};

QTEST_MAIN(TestSplash)
#include "tst_splash.moc"
