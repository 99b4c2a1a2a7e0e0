#include "shell/ui/ClsResize.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QToolBar>

namespace {

// A window designed 900 by 600 pixels (9000 by 6000 twips at 10 twips a
// pixel) with one control at left 90, width 300.
const QSize designSize(900, 600);
const QRect designControl(90, 60, 300, 30);

QRect scaled(const QRect &r, const QSize &from, const QSize &to)
{
    const double rx = double(to.width()) / from.width();
    const double ry = double(to.height()) / from.height();
    return {qRound(r.x() * rx), qRound(r.y() * ry), qRound(r.width() * rx),
            qRound(r.height() * ry)};
}

} // namespace

class TestClsResize : public QObject
{
    Q_OBJECT

private slots:
    void followsTheWindowAsTheTagSays_data()
    {
        QTest::addColumn<bool>("line");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QRect>("expected");
        // 9000 twips wide shown 12000 wide: left 900 -> 1200, width 3000 -> 4000.
        QTest::newRow("no tag") << false << QString() << QRect(120, 90, 400, 45);
        QTest::newRow("not a layout tag")
            << false << QStringLiteral("nota") << QRect(120, 90, 400, 45);
        QTest::newRow("@L,T moves only")
            << false << QStringLiteral("@L,T") << QRect(120, 90, 300, 30);
        QTest::newRow("@w stretches only")
            << false << QStringLiteral("@w") << QRect(90, 60, 400, 30);
        QTest::newRow("any separators")
            << false << QStringLiteral("@ h;t") << QRect(90, 90, 300, 45);
        QTest::newRow("@ alone stays") << false << QStringLiteral("@") << designControl;
        // A line follows by its end points: (90,60)-(390,90) -> (120,90)-(520,135).
        QTest::newRow("line") << true << QString() << QRect(120, 90, 400, 45);
        QTest::newRow("line @W stretches")
            << true << QStringLiteral("@W") << QRect(90, 60, 430, 30);
    }

    void followsTheWindowAsTheTagSays()
    {
        QFETCH(bool, line);
        QFETCH(QString, tag);
        QFETCH(QRect, expected);
        QWidget window;
        window.resize(designSize);
        QFrame control(&window);
        control.setFrameShape(line ? QFrame::HLine : QFrame::Box);
        control.setGeometry(designControl);
        if (!tag.isNull())
            control.setProperty("tag", tag);
        ClsResize resizer;
        resizer.setSourceForm(&window);
        resizer.ReInitialise();

        window.resize(1200, 900);
        resizer.ResizeControls();
        QCOMPARE(control.geometry(), expected);
    }

    void returnsToTheDesignGeometryExactly()
    {
        QWidget window;
        window.resize(designSize);
        const QList<QRect> design{designControl, {7, 13, 101, 23}, {333, 401, 97, 19}};
        QList<QWidget *> controls;
        for (const QRect &r : design) {
            controls.append(new QLabel(QStringLiteral("x"), &window));
            controls.last()->setGeometry(r);
        }
        ClsResize resizer;
        resizer.setSourceForm(&window);
        resizer.ReInitialise();

        for (const QSize size :
             {QSize(1311, 977), QSize(737, 411), QSize(1000, 1000), designSize}) {
            window.resize(size);
            resizer.ResizeControls();
        }
        for (int i = 0; i < design.size(); ++i)
            QCOMPARE(controls[i]->geometry(), design[i]);
    }

    void leavesControlsAloneWhileMinimised()
    {
        QWidget window;
        window.resize(designSize);
        QLabel control(QStringLiteral("x"), &window);
        control.setGeometry(designControl);
        ClsResize resizer;
        resizer.setSourceForm(&window);
        resizer.ReInitialise();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.showMinimized();
        window.resize(160, 30); // the size some systems give an iconic window
        resizer.ResizeControls();
        QCOMPARE(control.geometry(), designControl);

        window.showNormal();
        window.resize(designSize);
        resizer.ResizeControls();
        QCOMPARE(control.geometry(), designControl);
    }

    void managesOnlyTheAbsolutelyPlacedControls()
    {
        QMainWindow main;
        main.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("Es&ci"));
        main.addToolBar(QStringLiteral("strumenti"))->addAction(QStringLiteral("esci"));
        main.statusBar()->showMessage(QStringLiteral("pronto"));
        auto *central = new QWidget;
        main.setCentralWidget(central);
        auto *label = new QLabel(QStringLiteral("nominativo"), central);
        label->setGeometry(20, 30, 120, 24);
        auto *group = new QGroupBox(QStringLiteral("tipo"), central);
        auto *option = new QCheckBox(QStringLiteral("cliente"), group);
        auto *row = new QWidget(central);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->addWidget(new QPushButton(QStringLiteral("in layout")));
        auto *spin = new QSpinBox(central);
        auto *tabs = new QTabWidget(central);
        auto *page = new QWidget;
        tabs->addTab(page, QStringLiteral("pagina"));
        auto *onPage = new QLabel(QStringLiteral("sulla pagina"), page);

        ClsResize resizer;
        resizer.setSourceForm(central);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        resizer.ReInitialise();
        new QLabel(QStringLiteral("nata dopo"), central);
        const QList<QWidget *> expected{label, group, option, row, spin, tabs, onPage};
        QCOMPARE(resizer.controls(), expected);

        const QSize before = central->size();
        const QRect labelBefore = label->geometry();
        main.resize(main.width() * 3 / 2, main.height() * 2);
        QTRY_VERIFY(central->size() != before);
        QTRY_COMPARE(label->geometry(), scaled(labelBefore, before, central->size()));
    }

    void sizesTheWindowToAShareOfTheScreen_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<int>("percent");
        QTest::addColumn<QRect>("window");
        QTest::newRow("75 per cent") << QRect(0, 0, 1000, 800) << 75 << QRect(125, 100, 750, 600);
        QTest::newRow("whole part") << QRect(0, 0, 1001, 799) << 33 << QRect(335, 268, 330, 263);
        QTest::newRow("second screen")
            << QRect(1920, 24, 1280, 1000) << 50 << QRect(2240, 274, 640, 500);
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 1000, 800) << 120 << QRect(-100, -80, 1200, 960);
    }

    void sizesTheWindowToAShareOfTheScreen()
    {
        QFETCH(QRect, screen);
        QFETCH(int, percent);
        QFETCH(QRect, window);
        QWidget form;
        form.resize(designSize);
        QLabel control(QStringLiteral("x"), &form);
        control.setGeometry(designControl);
        ClsResize resizer;
        resizer.setSourceForm(&form);
        resizer.setScreenGeometry(screen);

        resizer.SizeFormToScreen(percent);
        QCOMPARE(QRect(form.pos(), form.size()), window);
        QCOMPARE(control.geometry(), scaled(designControl, designSize, window.size()));
    }
};

QTEST_MAIN(TestClsResize)
#include "tst_clsresize.moc"
