#include "Fixtures.h"
#include "TemporaryHome.h"
#include "TestStudio.h"

#include "accounts/ui/LedgerWindow.h"

#include "app/ui/WindowCatalogue.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "shell/ExitProcedure.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

struct Program : TestStudio
{
    explicit Program(const QString &fixture = QString()) : TestStudio(fixture), windows(session)
    {
        WindowCatalogue::registerWindows(windows, session, {WindowId::Registry});
    }
    RegistryWindow *registry()
    {
        return windows.windowAs<RegistryWindow>(QStringLiteral("anagrafica"));
    }
    template <typename T> T *child(const QString &name) { return registry()->findChild<T *>(name); }

    WindowManager windows;
};

} // namespace

class TestRegistryWindow : public QObject
{
    Q_OBJECT

private slots:
    void selectEditAndSaveAJobCard()
    {
        Program p(QStringLiteral("registry-three-lines"));
        p.windows.show(QStringLiteral("anagrafica"));
        p.dialogs.clear(); // the first run of the studio settings
        QCOMPARE(p.child<QLabel>("client_2")->text(), QStringLiteral("Rezev Uroze"));
        QCOMPARE(p.child<QLabel>("regc_1")->text(), QStringLiteral("2"));
        QCOMPARE(p.child<QRadioButton>("Optionc_2")->toolTip(),
                 QStringLiteral("cliccare per aprire la scheda del cliente Rezev Uroze"));

        QTest::mouseClick(p.child<QRadioButton>("Optionc_2"), Qt::LeftButton);
        QLineEdit *nom = p.child<QLineEdit>("nom");
        QCOMPARE(nom->text(), QStringLiteral("Rezev Uroze"));
        QVERIFY(!nom->isEnabled());
        QCOMPARE(p.child<QLineEdit>("cit")->text(), QStringLiteral("Città di Castello"));

        p.child<QScrollBar>("scrollalav")->setValue(3);
        QCOMPARE(p.child<QLineEdit>("onor")->text(), QStringLiteral("1500,00"));
        p.child<QScrollBar>("scrollalav")->setValue(2);
        QCOMPARE(p.registry()->findChild<QWidget *>("Frame4")->property("title").toString(),
                 QStringLiteral("scheda lavoro n. 2"));
        QVERIFY(p.child<QLineEdit>("lav")->text().isEmpty());

        QTest::keyClicks(p.child<QLineEdit>("lav"), QStringLiteral("collaudo"));
        QTest::keyClicks(p.child<QLineEdit>("dat"), QStringLiteral("01/02/07"));
        QTest::keyClicks(p.child<QLineEdit>("cons"), QStringLiteral("15/03/07"));
        QTest::keyClicks(p.child<QLineEdit>("onor"), QStringLiteral("1220"));
        QTest::mouseClick(p.child<QPushButton>("salvascheda"), Qt::LeftButton);
        QVERIFY2(p.dialogs.shown().isEmpty(), qPrintable(p.dialogs.lastText()));
        QCOMPARE(p.child<QLineEdit>("onor")->text(), QStringLiteral("1220,00"));
        QCOMPARE(
            Fixtures::readBytes(p.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 2"))),
            QByteArray("\"collaudo\",\"01/02/07\",\"\",\"15/03/"
                       "07\",\"1220,00\",\"\",\"\",\"\",\"\",\"\"\r\n"));
        // With both lists filled, the hint asks for the other list's choice.
        QCOMPARE(p.registry()->passo()->text(),
                 QStringLiteral("scegliere un fornitore dall'elenco"));
    }

    void newCustomerFromAnEmptyRow()
    {
        Program p;
        p.windows.show(QStringLiteral("anagrafica"));
        QCOMPARE(p.registry()->passo()->text(), QStringLiteral("digitare i dati dei clienti"));
        QTest::mouseClick(p.child<QRadioButton>("Optionc_1"), Qt::LeftButton);
        QVERIFY(p.child<QLineEdit>("nom")->isEnabled());
        QTest::keyClicks(p.child<QLineEdit>("nom"), QStringLiteral("Verdi, Luigi"));
        QTest::mouseClick(p.child<QPushButton>("salvaregistro_1"), Qt::LeftButton);
        QCOMPARE(p.child<QLabel>("client_1")->text(), QStringLiteral("Verdi, Luigi"));
        QVERIFY(QFile::exists(p.dir->filePath(QStringLiteral("Gestrum-Verdi, Luigi"))));
    }

    void frameHasTheSharedMenusAndToolbar()
    {
        Program p;
        RegistryWindow *w = p.registry();
        const QStringList menus = [&] {
            QStringList titles;
            for (QAction *a : w->menuBar()->actions())
                titles.append(a->text());
            return titles;
        }();
        QCOMPARE(menus, (QStringList{"&File", "&Modifica", "&Visualizza", "&?"}));
        QCOMPARE(w->findChild<QAction *>("finestraaction")->text(),
                 QStringLiteral("Fi&nestra n.2 di 10"));
        QCOMPARE(w->findChild<QAction *>("fin5")->text(),
                 QStringLiteral("Finestra Entrate e uscite"));
        QCOMPARE(w->findChild<QAction *>("cancelladati")->text(),
                 QStringLiteral("Cancella &dati anagrafici"));

        QToolBar *bar = w->findChild<QToolBar *>("Toolbar1");
        QCOMPARE(bar->actions().size(), 24);
        QVERIFY(bar->actions().at(4)->isSeparator());
        QVERIFY(bar->actions().at(15)->isSeparator());
        QVERIFY(bar->actions().at(20)->isSeparator());
        QCOMPARE(bar->actions().at(0)->toolTip(), QStringLiteral("apri file"));
        QCOMPARE(bar->actions().at(9)->toolTip(),
                 QStringLiteral("visualizza finestra 'Entrate e uscite'"));
        QCOMPARE(bar->actions().at(23)->toolTip(), QStringLiteral("uscita da Gestrum"));
        QCOMPARE(w->exitButton()->toolTip(), QStringLiteral("cliccare per uscire da Gestrum"));
        QVERIFY2(!w->findChild<QAction *>("fin5")->isEnabled(),
                 "windows not built yet stay disabled");
    }

    void ownEntryAsksBeforeShowingTheGuide()
    {
        Program p;
        bool guideShown = false;
        p.windows.registerWindow(QStringLiteral("guidaanagrafica"), [&] {
            guideShown = true;
            return new QWidget;
        });
        RegistryWindow *w = p.registry();
        p.dialogs.answerNext(Dialogs::Answer::No);
        w->trigger(FrameAction::Fin2);
        QCOMPARE(p.dialogs.lastText(),
                 QStringLiteral(
                     "E' questa la finestra 'Anagrafica': si vuole la guida della finestra?"));
        QVERIFY(!guideShown);
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        w->trigger(FrameAction::Fin2);
        QVERIFY(guideShown);
    }

    void aiutoShowsTheInLineHelp()
    {
        Program p;
        p.registry()->trigger(FrameAction::AiutoButton);
        QCOMPARE(p.dialogs.shown().last().icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.shown().last().title, QStringLiteral("Gestrum: aiuto in linea"));
        QCOMPARE(p.dialogs.lastText().split(u'\n').size(), 6);
    }

    void exitUnloadsEveryWindowAndShowsTheClosingSplash()
    {
        Program p(QStringLiteral("registry-three-lines"));
        SilentMusicPlayer music;
        ApplicationShell shell(p.session, p.windows, music);
        shell.start();
        emit shell.splash()->clicked();
        QVERIFY(p.windows.isLoaded(QStringLiteral("anagrafica")));
        QCOMPARE(music.state(), MusicPlayer::State::Closed); // no music file in the folder

        p.dialogs.answerNext(Dialogs::Answer::No);
        p.registry()->trigger(FrameAction::FileExit);
        QVERIFY(p.windows.isLoaded(QStringLiteral("anagrafica")));

        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.registry()->trigger(FrameAction::ExitButton);
        QVERIFY(!p.windows.isLoaded(QStringLiteral("anagrafica")));
        QCOMPARE(shell.splash()->label(2)->text(),
                 QStringLiteral("       elaborazione eseguita con"));
        QVERIFY(shell.splash()->isVisible());

        QSignalSpy finished(&shell, &ApplicationShell::finished);
        QCoreApplication::processEvents(); // the unloaded windows go
        emit shell.splash()->keyPressed();
        QCOMPARE(finished.size(), 1);
    }

    // Closing the splash by the window manager (Alt+F4, the taskbar) is one
    // more way off it: at start-up the run ends without loading data, as a
    // key press does, and on the closing splash the run ends.
    void closingTheSplashEndsTheRun_data()
    {
        QTest::addColumn<bool>("afterExit");
        QTest::newRow("start-up") << false;
        QTest::newRow("closing splash") << true;
    }

    void closingTheSplashEndsTheRun()
    {
        QFETCH(bool, afterExit);
        Program p(QStringLiteral("registry-three-lines"));
        SilentMusicPlayer music;
        ApplicationShell shell(p.session, p.windows, music);
        shell.start();
        if (afterExit) {
            emit shell.splash()->clicked();
            p.dialogs.answerNext(Dialogs::Answer::Yes);
            p.registry()->trigger(FrameAction::FileExit);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QSignalSpy finished(&shell, &ApplicationShell::finished);

        QCloseEvent close;
        QCoreApplication::sendEvent(shell.splash(), &close);

        QCOMPARE(finished.size(), 1);
        QVERIFY(!shell.splash()->isVisible());
        QCOMPARE(music.state(), MusicPlayer::State::Closed);
        QVERIFY(!p.windows.isLoaded(QStringLiteral("anagrafica")));
        if (!afterExit)
            QCOMPARE(p.session.registry().list(NameKind::Customer).count(), 0);
    }

    // "Sì" to the exit question unloads every window: what was typed and not
    // saved is gone, and each window opened afterwards starts as at the
    // start of the program.
    void exitForgetsWhatWasNotSaved()
    {
        Program p(QStringLiteral("registry-three-lines"));
        p.windows.registerWindow(WindowId::Ledger, [&p] {
            return new LedgerWindow(p.windows, p.session.ledger(), p.session.letterBook());
        });
        SilentMusicPlayer music;
        ApplicationShell shell(p.session, p.windows, music);
        shell.start();
        emit shell.splash()->clicked();
        const QString registryStartHint = p.registry()->passo()->text();
        const auto openLedger = [&p] {
            QTest::mouseClick(p.child<QRadioButton>("Optionc_2"), Qt::LeftButton);
            p.child<QScrollBar>("scrollalav")->setValue(3);
            QTest::mouseClick(p.child<QPushButton>("accont"), Qt::LeftButton);
            return p.windows.window(QStringLiteral("acconti"));
        };
        QWidget *ledger = openLedger();
        const QString ledgerStartHint = ledger->findChild<QLabel *>("passo")->text();
        QTest::keyClicks(p.child<QLineEdit>("tel"), QStringLiteral("075 999"));
        QTest::keyClicks(ledger->findChild<QLineEdit *>("acc_1"), QStringLiteral("1220"));
        ledger->findChild<QScrollBar *>("VScroll1")->setValue(6);
        QVERIFY(ledger->findChild<QLabel *>("passo")->text() != ledgerStartHint);

        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.registry()->trigger(FrameAction::FileExit);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        emit shell.splash()->clicked();

        for (const char *option : {"Optionc", "Optionf"}) {
            for (int i = 1; i <= RegistryModel::visibleRows; ++i)
                QVERIFY(!p.child<QRadioButton>(QLatin1String(option) + u'_' + QString::number(i))
                             ->isChecked());
        }
        for (const char *field : {"nom", "tel", "lav", "onor"})
            QVERIFY2(p.child<QLineEdit>(QLatin1String(field))->text().isEmpty(), field);
        QCOMPARE(p.child<QScrollBar>("scrollalav")->value(), 1);
        QCOMPARE(p.registry()->passo()->text(), registryStartHint);

        ledger = openLedger();
        QVERIFY(ledger->findChild<QLineEdit *>("acc_1")->text().isEmpty());
        QCOMPARE(ledger->findChild<QScrollBar *>("VScroll1")->value(), 1);
        QCOMPARE(ledger->findChild<QLabel *>("passo")->text(), ledgerStartHint);
    }

    void closingTheRegistryWindowRunsTheExitProcedure()
    {
        Program p;
        p.windows.show(QStringLiteral("anagrafica"));
        p.dialogs.answerNext(Dialogs::Answer::No);
        p.registry()->close();
        QCOMPARE(p.dialogs.lastText(), QStringLiteral("Vuoi uscire da Gestrum?"));
        QVERIFY(p.registry()->isVisible());
    }

    void deleteDialogStartsInTheDataFolder()
    {
        Program p(QStringLiteral("registry-three-lines"));
        const QString chosen = p.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 3"));
        TemporaryHome user;
        p.registry();
        p.dialogs.clear(); // the first run of the studio settings
        p.dialogs.chooseNextFile(chosen);
        p.registry()->trigger(FrameAction::FileDelete);
        QCOMPARE(p.dialogs.shown().first().title,
                 QStringLiteral(
                     "Elimina: seleziona il file desiderato e clicca su Apri per cancellarlo"));
        QVERIFY(p.dialogs.shown().first().text.startsWith(p.session.dataFolder().path() + u'|'));
        QVERIFY(!QFile::exists(chosen));
        // The user is told where the file went.
        const QString trash = user.path() + QStringLiteral("/.local/share/Trash/files");
        QVERIFY(QFile::exists(trash + QStringLiteral("/Gestrum-Rezev Uroze-schedaC 3")));
        QCOMPARE(p.dialogs.lastText(),
                 QStringLiteral("Il file \"Gestrum-Rezev Uroze-schedaC 3\" è stato spostato nel "
                                "cestino (") +
                     trash + QStringLiteral(")."));
        QCOMPARE(p.dialogs.shown().last().icon, Dialogs::Icon::Information);

        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath(QStringLiteral("Gestrum-altro"));
        Fixtures::writeBytes(outside, "x");
        p.dialogs.chooseNextFile(outside);
        p.registry()->trigger(FrameAction::FileDelete);
        QCOMPARE(p.dialogs.lastText(),
                 QStringLiteral("Si possono eliminare solo i file della cartella dei dati."));
        QVERIFY(QFile::exists(outside));
    }
};

QTEST_MAIN(TestRegistryWindow)
#include "tst_registrywindow.moc"
