#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "docout/DocumentComposer.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "settings/ui/StudioSettingsWindow.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"
#include "store/FileNames.h"
#include "store/StudioFile.h"
#include "store/WebAddressFile.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString noStoredData = QStringLiteral(
    "Non esistono dati archiviati dello studio: procedere con la digitazione e l'archiviazione.");

// The program from its splash, with the registry and the studio window.
struct Program : TestStudio
{
    explicit Program(const QString &fixture = QString())
        : TestStudio(fixture), windows(session), shell(session, windows, music)
    {
        WindowCatalogue::registerWindows(windows, session, {WindowId::Registry, WindowId::Studio});
        shell.start();
        emit shell.splash()->clicked();
    }
    QWidget *registry() { return windows.window(QStringLiteral("anagrafica")); }
    QWidget *studio() { return windows.window(QStringLiteral("datistudio")); }
    template <typename T> T *in(QWidget *window, const QString &name)
    {
        T *child = window->findChild<T *>(name);
        if (!child)
            qFatal("no %s", qPrintable(name));
        return child;
    }
    void click(QWidget *window, const QString &name)
    {
        QTest::mouseClick(in<QPushButton>(window, name), Qt::LeftButton);
    }
    void toolbar(QWidget *window, int position)
    {
        in<QAction>(window, QStringLiteral("Toolbar1_%1").arg(position))->trigger();
    }
    void type(const QString &name, const QString &text)
    {
        QLineEdit *edit = in<QLineEdit>(studio(), name);
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    WindowManager windows;
    SilentMusicPlayer music;
    ApplicationShell shell;
};

} // namespace

class TestStudioWindow : public QObject
{
    Q_OBJECT

private slots:
    void firstRunMessageOnceAtStartUpThenTypeSaveAndProceed()
    {
        Program p;
        QCOMPARE(p.dialogs.texts(), QStringList{noStoredData});
        // Read at start-up without its window.
        QVERIFY(!p.windows.isLoaded(QStringLiteral("datistudio")));
        QVERIFY(!p.studio()->isVisible());
        QVERIFY(p.registry()->isVisible());

        p.in<QAction>(p.registry(), QStringLiteral("fin1"))->trigger();
        QVERIFY(p.studio()->isVisible());
        QCOMPARE(p.dialogs.texts(), QStringList{noStoredData});
        QCOMPARE(p.in<QLineEdit>(p.studio(), "p2")->text(), QStringLiteral("20"));
        QCOMPARE(p.in<QLineEdit>(p.studio(), "p2")->alignment(), Qt::AlignCenter);
        QCOMPARE(p.in<QLabel>(p.studio(), "passo")->text(),
                 QStringLiteral("digitare i dati essenziali dello studio nei campi indicati con "
                                "giallo intenso"));

        // Saving with no phase is refused.
        const QStringList fields = {"rag", "nom", "ind", "cit", "reg", "cod", "piv", "den"};
        for (const QString &field : fields)
            p.type(field, field + QStringLiteral(" dello studio"));
        p.toolbar(p.studio(), 2);
        QCOMPARE(p.dialogs.lastText(), QStringLiteral("Digitare le fasi lavorative di riferimento "
                                                      "per tutti i lavori dello studio."));
        QVERIFY(!QFile::exists(p.dir->filePath(FileNames::studio())));

        p.type(QStringLiteral("fas_1"), QStringLiteral("rilievo"));
        p.toolbar(p.studio(), 1);
        const StudioReading saved = StudioFile::read(p.session.dataFolder());
        QVERIFY(saved.complete);
        QCOMPARE(saved.settings.cit, QStringLiteral("cit dello studio"));
        QCOMPARE(saved.settings.fasi, QStringList{"rilievo"});
        QCOMPARE(saved.settings.periva, QStringLiteral("20"));
        QCOMPARE(p.session.studio().nom, QStringLiteral("nom dello studio"));

        p.registry()->hide();
        p.click(p.studio(), QStringLiteral("cmdavanti"));
        QVERIFY(p.registry()->isVisible());
        QCOMPARE(p.dialogs.shown().size(), 2);
    }

    void listRowsScrollAndTakeWhatIsTyped()
    {
        Program p(QStringLiteral("settings-full"));
        QVERIFY(p.dialogs.shown().isEmpty());
        QWidget *w = p.studio();
        QCOMPARE(p.in<QLineEdit>(w, "fas_3")->text(), QStringLiteral("direzione lavori"));
        QCOMPARE(p.in<QLabel>(w, "numf_1")->toolTip(),
                 QStringLiteral("numerazione delle fasi lavorative"));

        p.in<QScrollBar>(w, "VScroll1")->setValue(10);
        QCOMPARE(p.in<QLabel>(w, "numf_1")->text(), QStringLiteral("10"));
        QCOMPARE(p.in<QLineEdit>(w, "fas_1")->text(), QString());
        QCOMPARE(p.in<QScrollBar>(w, "VScroll2")->maximum(), 46);

        QTest::keyClicks(p.in<QLineEdit>(w, "sa_3"), QStringLiteral("bolli"));
        QCOMPARE(p.session.studio().tipispesa.last(), QStringLiteral("bolli"));
        QCOMPARE(p.in<QLabel>(w, "nums_3")->text(), QStringLiteral("3"));
    }

    void eachWebPageTakesTheStudiosAddress()
    {
        Program p(QStringLiteral("settings-full"));
        QWidget *w = p.studio();
        auto *page = p.in<QComboBox>(w, "pagineweb");
        QCOMPARE(page->count(), 5);
        QCOMPARE(page->itemText(4), QStringLiteral("forum condominio"));
        QCOMPARE(p.in<QLineEdit>(w, "indirizzoweb")->text(),
                 QStringLiteral("https://www.normattiva.it/"));
        page->setCurrentIndex(2);
        QCOMPARE(page->currentText(), QStringLiteral("consulenze"));
        p.type(QStringLiteral("indirizzoweb"), QStringLiteral("https://example.org/c"));
        page->setCurrentIndex(0);
        QCOMPARE(p.in<QLineEdit>(w, "indirizzoweb")->text(),
                 QStringLiteral("https://www.normattiva.it/"));
        p.in<QAction>(w, "salva")->trigger();
        QCOMPARE(WebAddressFile::read(p.session.dataFolder()),
                 (QMap<QString, QString>{{"consulenze", "https://example.org/c"}}));
    }

    void ownMenuAndToolbarEntries()
    {
        Program p(QStringLiteral("settings-full"));
        QWidget *w = p.studio();
        QCOMPARE(p.in<QAction>(w, "stampa")->text(), QStringLiteral("S&tampa dati finestra"));
        QVERIFY(!p.in<QAction>(w, "salvaconnome")->isEnabled());
        QVERIFY(!p.in<QAction>(w, "elimina")->isEnabled());
        // The menu's "Cancella dati finestra" does nothing here.
        p.in<QAction>(w, "cancella")->trigger();
        QCOMPARE(p.in<QLineEdit>(w, "nom")->text(), QStringLiteral("Studio Tecnico Rossi"));

        p.toolbar(w, 4);
        QCOMPARE(p.opener.opened().size(), 1);
        QCOMPARE(p.in<QLabel>(w, "passo")->text(),
                 QStringLiteral("ho visualizzato i dati su WORD"));

        p.toolbar(w, 22);
        QCOMPARE(p.dialogs.lastText(), QStringLiteral("I dati sono stati immessi correttamente"));

        p.click(w, QStringLiteral("aiuto"));
        const QStringList help = p.dialogs.lastText().split(u'\n');
        QCOMPARE(help.size(), 5);
        QCOMPARE(help.last(), QStringLiteral("- archiviare i dati e procedere cliccando sul tasto "
                                             "Procedi."));

        p.toolbar(w, 23);
        QCOMPARE(p.in<QLineEdit>(w, "nom")->text(), QString());
        QCOMPARE(p.in<QLineEdit>(w, "p1")->text(), QString());
        QCOMPARE(p.in<QLineEdit>(w, "fas_1")->text(), QString());
        QCOMPARE(p.session.studio().percassa, QStringLiteral("4"));

        p.in<QAction>(w, "apri")->trigger();
        QCOMPARE(p.in<QLineEdit>(w, "nom")->text(), QStringLiteral("Studio Tecnico Rossi"));
    }

    void registryPrintSubmenuAndToolbarPrint()
    {
        Program p(QStringLiteral("prints-registry"));
        QWidget *r = p.registry();
        QMenu *stam = p.in<QMenu>(r, "stam");
        QStringList entries;
        for (QAction *a : stam->actions())
            entries.append(a->isSeparator() ? QStringLiteral("-") : a->objectName());
        QCOMPARE(entries,
                 (QStringList{"stampaclienti", "-", "stampafornitori", "-", "stampascheda", "-",
                              "stampaschede", "-", "stampalavoro", "-", "stampalavori"}));
        QCOMPARE(p.in<QAction>(r, "stampalavori")->text(),
                 QStringLiteral("tutte le schede-lavoro del cliente o fornitore"));

        p.in<QAction>(r, "stampaclienti")->trigger();
        QCOMPARE(p.opener.opened().size(), 1);
        QCOMPARE(p.in<QLabel>(r, "passo")->text(),
                 QStringLiteral("ho visualizzato i dati su WORD"));
        QVERIFY(p.session.composer().document().paragraphTexts().contains(
            QStringLiteral("Studio Tecnico Rossi")));

        p.toolbar(r, 4);
        QCOMPARE(p.opener.opened().size(), 2);
        QVERIFY(QFileInfo(p.opener.opened().last()).fileName().startsWith("scheda lavoro 1"));

        // Refused while no name is open: no document, the registry's own hint.
        p.in<QAction>(r, "stampascheda")->trigger();
        QCOMPARE(p.opener.opened().size(), 2);
        QCOMPARE(p.in<QLabel>(r, "passo")->text(), p.session.registry().stepHint());
    }
};

QTEST_MAIN(TestStudioWindow)
#include "tst_studiowindow.moc"
