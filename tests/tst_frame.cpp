#include "TestStudio.h"

#include "shell/RegistryGate.h"
#include "shell/ui/WindowManager.h"
#include "shell/ui/WorkingWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

namespace {

// A working window with nothing of its own, to drive the shared frame.
class PlainWindow : public WorkingWindow
{
public:
    PlainWindow(WindowManager &manager, WindowId id) : WorkingWindow(manager, id) {}
    QStringList inlineHelp() const override
    {
        return {QStringLiteral("riga 1"), QStringLiteral("riga 2")};
    }
    int opened = 0;
    void open() override
    {
        ++opened;
        WorkingWindow::open();
    }
};

// The registry's side of the routes, recording what the frame asks.
class RecordingGate : public RegistryGate
{
public:
    void returnToRecordedPoint() override { calls.append(QStringLiteral("return")); }
    bool admits(WindowId window, From from) override
    {
        calls.append(QStringLiteral("admits %1 %2")
                         .arg(int(window))
                         .arg(from == From::Registry ? u"registry" : u"other"));
        return admitting;
    }
    QStringList calls;
    bool admitting = true;
};

// Every working window exists, as a plain window of the frame.
struct Program : TestStudio
{
    Program() : windows(session)
    {
        for (const WindowSpec &spec : FrameTable::windows()) {
            const WindowId id = spec.id;
            windows.registerWindow(id, [this, id] { return new PlainWindow(windows, id); });
        }
        windows.setRegistryGate(&gate);
    }
    PlainWindow *window(WindowId id) { return static_cast<PlainWindow *>(windows.window(id)); }

    RecordingGate gate;
    WindowManager windows;
};

QString name(WindowId id)
{
    return FrameTable::objectName(id);
}

} // namespace

class TestFrame : public QObject
{
    Q_OBJECT

private slots:
    void eachWindowIsBuiltFromItsDescription_data()
    {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("printTooltip");
        QTest::addColumn<QString>("forward");
        QTest::addColumn<QString>("exitEntry");
        const QString windowPrint = QStringLiteral("stampa dati finestra");
        const QString resultsPrint = QStringLiteral("stampa risultati della richiesta");
        QTest::newRow("datistudio")
            << WindowId::Studio << "Gestrum: impostazioni generali" << windowPrint << "cmdavanti"
            << "esci";
        QTest::newRow("anagrafica") << WindowId::Registry << "Gestrum: anagrafica e dati generali"
                                    << windowPrint << "cmdavanti"
                                    << "esci";
        QTest::newRow("lavorative")
            << WindowId::Phases << "Gestrum: fasi lavorative" << windowPrint << QString() << "esci";
        QTest::newRow("lettere") << WindowId::Letters << "Gestrum: corrispondenza" << windowPrint
                                 << QString() << "usci";
        QTest::newRow("acconti") << WindowId::Ledger << "Gestrum: entrate e uscite" << windowPrint
                                 << "Command5"
                                 << "esci";
        QTest::newRow("fatture") << WindowId::Invoices << "Gestrum: elenco fatture emesse"
                                 << windowPrint << QString() << "esci";
        QTest::newRow("archivio") << WindowId::Archive << "Gestrum: cartelle e archivio"
                                  << windowPrint << QString() << "esci";
        QTest::newRow("statistiche")
            << WindowId::Statistics << "Gestrum: statistiche e stampe" << resultsPrint << "anag"
            << "esci";
        QTest::newRow("massime") << WindowId::Maxims << "Gestrum: massime" << resultsPrint
                                 << QString() << "usci";
        QTest::newRow("modelli") << WindowId::Templates << "Gestrum: modelli per il professionista"
                                 << resultsPrint << QString() << "esci";
    }

    void eachWindowIsBuiltFromItsDescription()
    {
        QFETCH(WindowId, id);
        QFETCH(QString, title);
        QFETCH(QString, printTooltip);
        QFETCH(QString, forward);
        QFETCH(QString, exitEntry);
        Program p;
        PlainWindow *w = p.window(id);
        QAction *exit = w->findChild<QAction *>(exitEntry);
        QVERIFY(exit);
        QCOMPARE(exit->text(), QStringLiteral("Es&ci"));
        QCOMPARE(w->objectName(), name(id));
        // followed by the data folder that is open
        QCOMPARE(w->windowTitle().section(QStringLiteral(" \u2014 "), 0, 0), title);
        QCOMPARE(w->windowTitle().section(QStringLiteral(" \u2014 "), 1),
                 QDir::toNativeSeparators(p.session.dataFolder().path()));
        QCOMPARE(w->findChild<QAction *>("finestraaction")->text(),
                 QStringLiteral("Fi&nestra n.%1 di 10").arg(int(id)));

        QToolBar *bar = w->findChild<QToolBar *>("Toolbar1");
        QCOMPARE(bar->actions().size(), 24);
        for (int separator : {5, 16, 21})
            QVERIFY(bar->actions().at(separator - 1)->isSeparator());
        QCOMPARE(bar->actions().at(3)->toolTip(), printTooltip);
        QCOMPARE(bar->actions().at(23)->toolTip(), QStringLiteral("uscita da Gestrum"));

        // The bottom row stands where the window's description puts it.
        const BottomBar &bottom = FrameTable::window(id).bottom;
        QCOMPARE(w->passo()->geometry(), bottom.passo);
        QCOMPARE(w->findChild<QPushButton *>("aiuto")->geometry(), bottom.aiuto);
        QCOMPARE(w->findChild<QPushButton *>("guidainlinea")->geometry(), bottom.guide);
        QCOMPARE(w->exitButton()->geometry(), bottom.exit);
        if (forward.isEmpty())
            QVERIFY(!w->canvas()->findChild<QPushButton *>("cmdavanti"));
        else
            QVERIFY(w->canvas()->findChild<QPushButton *>(forward));
    }

    void ownEntryAsksBeforeShowingTheGuide_data()
    {
        QTest::addColumn<WindowId>("id");
        QTest::addColumn<QString>("question");
        QTest::newRow("anagrafica")
            << WindowId::Registry
            << "E' questa la finestra 'Anagrafica': si vuole la guida della finestra?";
        QTest::newRow("statistiche")
            << WindowId::Statistics
            << "E' questa la finestra 'Statistiche': si vuole la guida della finestra?";
    }

    void ownEntryAsksBeforeShowingTheGuide()
    {
        QFETCH(WindowId, id);
        QFETCH(QString, question);
        Program p;
        bool guideShown = false;
        p.windows.registerWindow(FrameTable::window(id).guide, [&] {
            guideShown = true;
            return new QWidget;
        });
        PlainWindow *w = p.window(id);
        p.dialogs.answerNext(Dialogs::Answer::No);
        w->trigger(FrameTable::showAction(id));
        QCOMPARE(p.dialogs.lastText(), question);
        QVERIFY(!guideShown);
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        w->trigger(FrameTable::showAction(id));
        QVERIFY(guideShown);
    }

    // How the entries of one window reach another: directly, or through the
    // registry's recorded point and its checks.
    void entriesReachEachWindowByItsRoute_data()
    {
        QTest::addColumn<WindowId>("from");
        QTest::addColumn<WindowId>("target");
        QTest::addColumn<bool>("admitting");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<bool>("registryShown");
        using W = WindowId;
        QTest::newRow("fatture to statistiche")
            << W::Invoices << W::Statistics << true << QStringList() << true << false;
        QTest::newRow("fatture to anagrafica")
            << W::Invoices << W::Registry << true << QStringList{"return"} << false << true;
        QTest::newRow("fatture to lavorative")
            << W::Invoices << W::Phases << true << QStringList{"admits 3 other"} << true << true;
        QTest::newRow("fatture to lettere, refused")
            << W::Invoices << W::Letters << false << QStringList{"return", "admits 4 other"}
            << false << true;
        QTest::newRow("fatture to acconti")
            << W::Invoices << W::Ledger << true << QStringList{"return", "admits 5 other"} << true
            << true;
        QTest::newRow("fatture to archivio")
            << W::Invoices << W::Archive << true << QStringList{"admits 7 other"} << true << false;
        QTest::newRow("anagrafica to acconti")
            << W::Registry << W::Ledger << true << QStringList{"admits 5 registry"} << true << true;
        QTest::newRow("anagrafica to archivio") << W::Registry << W::Archive << true
                                                << QStringList{"admits 7 registry"} << true << true;
    }

    void entriesReachEachWindowByItsRoute()
    {
        QFETCH(WindowId, from);
        QFETCH(WindowId, target);
        QFETCH(bool, admitting);
        QFETCH(QStringList, calls);
        QFETCH(bool, opened);
        QFETCH(bool, registryShown);
        Program p;
        p.gate.admitting = admitting;
        p.windows.show(from);
        p.window(from)->trigger(FrameTable::showAction(target));
        QCOMPARE(p.gate.calls, calls);
        QCOMPARE(p.window(target)->opened, opened ? 1 : 0);
        QCOMPARE(p.window(WindowId::Registry)->isVisible(), registryShown);
    }

    void entriesOfWindowsNotBuiltStayDisabled()
    {
        TestStudio studio;
        WindowManager windows(studio.session);
        windows.registerWindow(WindowId::Invoices,
                               [&] { return new PlainWindow(windows, WindowId::Invoices); });
        QWidget *w = windows.window(WindowId::Invoices);
        QVERIFY(!w->findChild<QAction *>("fin8")->isEnabled());
        QVERIFY2(!w->findChild<QAction *>("fin5")->isEnabled(),
                 "the ledger is reached through the registry, which does not exist here");
        QVERIFY(w->findChild<QAction *>("esci")->isEnabled());
    }

    void toolbarPosition22InTheInvoiceRegistersAsksToExit()
    {
        Program p;
        QWidget *w = p.windows.window(QStringLiteral("fatture"));
        p.dialogs.answerNext(Dialogs::Answer::No);
        w->findChild<QAction *>("Toolbar1_22")->trigger();
        QCOMPARE(p.dialogs.lastText(), QStringLiteral("Vuoi uscire da Gestrum?"));
        QCOMPARE(p.dialogs.shown().last().title,
                 QStringLiteral("Attenzione: i dati non archiviati andranno persi !"));
        QCOMPARE(p.dialogs.shown().last().defaultAnswer, Dialogs::Answer::No);
        QVERIFY(p.windows.isLoaded(QStringLiteral("fatture")));
    }

    // On a large screen a window is drawn larger: doubled, every control of
    // the canvas takes twice its place and its text twice its size (as do the
    // menus), so a caption still fits its control; back at the design size
    // all is as designed.
    void controlsAndTheirTextScaleWithTheWindow()
    {
        Program p;
        WorkingWindow *w = p.window(WindowId::Registry);
        w->show();
        QWidget *canvas = w->canvas();
        QCOMPARE(canvas->size(), QSize(WorkingWindow::designWidth, WorkingWindow::designHeight));
        struct Seen
        {
            QWidget *control;
            QRect geometry;
            qreal pointSize;
        };
        QList<Seen> design;
        for (QWidget *control : canvas->findChildren<QWidget *>())
            design.append({control, control->geometry(), control->font().pointSizeF()});
        QVERIFY(design.size() >= 4); // exit, guide, help, step hint at least
        const auto *exit = w->exitButton();
        const int designCaption = exit->fontMetrics().horizontalAdvance(exit->text());

        const QSize designSize = w->size();
        const qreal designMenus = w->menuBar()->font().pointSizeF();
        // Twice as large: the toolbar keeps its height.
        const int toolbar = w->findChild<QToolBar *>()->height();
        w->resize(2 * designSize - QSize(0, toolbar));
        QCoreApplication::processEvents();
        // The menus' text doubles with the window; the canvas, below the taller
        // menu bar, stays within a few pixels of double.
        QCOMPARE(w->menuBar()->font().pointSizeF(), 2 * designMenus);
        QCOMPARE(canvas->width(), 2 * WorkingWindow::designWidth);
        QVERIFY2(qAbs(canvas->height() - 2 * WorkingWindow::designHeight) <= 8,
                 qPrintable(QString::number(canvas->height())));
        const double rx = double(canvas->width()) / WorkingWindow::designWidth;
        const double ry = double(canvas->height()) / WorkingWindow::designHeight;
        for (const Seen &seen : std::as_const(design)) {
            const QRect g = seen.control->geometry();
            const QRect expected(qRound(seen.geometry.x() * rx), qRound(seen.geometry.y() * ry),
                                 qRound(seen.geometry.width() * rx),
                                 qRound(seen.geometry.height() * ry));
            QCOMPARE(g, expected);
            QCOMPARE(seen.control->font().pointSizeF(), std::min(rx, ry) * seen.pointSize);
        }
        const int caption = exit->fontMetrics().horizontalAdvance(exit->text());
        QVERIFY2(caption > 1.7 * designCaption && caption < 2.3 * designCaption,
                 qPrintable(QStringLiteral("%1 -> %2").arg(designCaption).arg(caption)));
        QVERIFY(caption < exit->width());

        w->resize(designSize);
        QCoreApplication::processEvents();
        QCOMPARE(w->menuBar()->font().pointSizeF(), designMenus);
        for (const Seen &seen : std::as_const(design)) {
            QCOMPARE(seen.control->geometry(), seen.geometry);
            QCOMPARE(seen.control->font().pointSizeF(), seen.pointSize);
        }
    }

    // A window opens at the size and place it had when last hidden, in this
    // run or an earlier one; without a memory given, at its working size.
    void windowsRememberTheirSizeAndPlace()
    {
        QTemporaryDir dir;
        QSettings memory(dir.filePath(QStringLiteral("gestrum.conf")), QSettings::IniFormat);
        WorkingWindow::rememberPlacesIn(&memory);
        const QRect left(QPoint(40, 30), QSize(900, 700));
        {
            Program earlierRun;
            WorkingWindow *w = earlierRun.window(WindowId::Ledger);
            w->show();
            w->setGeometry(left);
            QCoreApplication::processEvents();
            w->hide();
        }
        {
            Program laterRun;
            WorkingWindow *w = laterRun.window(WindowId::Ledger);
            QCOMPARE(w->geometry(), left);
            QVERIFY(laterRun.window(WindowId::Studio)->geometry() != left);
        }
        WorkingWindow::rememberPlacesIn(nullptr);
        Program unremembered;
        QVERIFY(unremembered.window(WindowId::Ledger)->geometry() != left);
    }

    void aiutoShowsTheInLineHelp()
    {
        Program p;
        p.window(WindowId::Maxims)->trigger(FrameAction::AiutoButton);
        QCOMPARE(p.dialogs.shown().last().icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.shown().last().title, QStringLiteral("Gestrum: aiuto in linea"));
        QCOMPARE(p.dialogs.lastText(), QStringLiteral("riga 1\nriga 2"));
    }
};

QTEST_MAIN(TestFrame)
#include "tst_frame.moc"
