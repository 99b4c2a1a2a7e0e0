#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "shell/ui/WindowManager.h"
#include "shell/ui/WorkingWindow.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// On a 4K screen (3840 x 2160, no desktop scaling) a working window is no
// 640-pixel window: it opens at its design proportions, as large as three
// quarters of the screen allow, centred, with its controls and text grown
// by the same ratio.
class TestWorkingSize : public QObject
{
    Q_OBJECT

private slots:
    void opensAtThreeQuartersOfALargeScreen()
    {
        QCOMPARE(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 3840, 2160));
        TestStudio studio(QStringLiteral("registry-three-lines"));
        WindowManager windows(studio.session);
        WindowCatalogue::registerWindows(windows, studio.session);
        auto *w = static_cast<WorkingWindow *>(windows.window(WindowId::Registry));
        w->show();
        QCoreApplication::processEvents();

        const QSize canvas = w->canvas()->size();
        const double scale = double(canvas.width()) / WorkingWindow::designWidth;
        QVERIFY2(scale > 3.5, qPrintable(QString::number(scale)));
        // the design proportions within 2 per cent (the menu bar's margins do
        // not grow with its text)
        QVERIFY2(qAbs(canvas.height() / (scale * WorkingWindow::designHeight) - 1) < 0.02,
                 qPrintable(QStringLiteral("%1 x %2, window %3 x %4, menus %5")
                                .arg(canvas.width())
                                .arg(canvas.height())
                                .arg(w->width())
                                .arg(w->height())
                                .arg(w->menuBar()->height())));
        QVERIFY(w->height() <= 2160 * 3 / 4);
        QVERIFY(w->width() <= 3840 * 3 / 4);
        QVERIFY(w->height() >= 2160 * 3 / 4 - 2 || w->width() >= 3840 * 3 / 4 - 2);
        QVERIFY(qAbs(w->geometry().center().x() - 1920) <= 2);
        QVERIFY(qAbs(w->geometry().center().y() - 1080) <= 2);

        const auto *exit = w->exitButton();
        QVERIFY(qAbs(exit->font().pointSizeF() / w->canvas()->font().pointSizeF() - 1) < 0.01);
        const double textScale =
            std::min(scale, canvas.height() / double(WorkingWindow::designHeight));
        QVERIFY(qAbs(w->canvas()->font().pointSizeF() - 8 * textScale) < 0.05);
        QVERIFY(w->menuBar()->font().pointSizeF() > 3.5 * QApplication::font().pointSizeF());
        QVERIFY(exit->fontMetrics().horizontalAdvance(exit->text()) < exit->width());
    }
};

// The screen is the offscreen platform's, described in a file of its own.
int main(int argc, char *argv[])
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(R"({"screens": [{"name": "4K", "x": 0, "y": 0, "width": 3840, "height": 2160,
                  "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config));
    QApplication app(argc, argv);
    TestWorkingSize test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workingsize.moc"
