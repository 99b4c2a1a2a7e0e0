#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "library/TemplatesModel.h"
#include "library/ui/TemplatesWindow.h"
#include "shell/WebAddresses.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The program with the registry and the templates window, opened from the
// registry's "Finestra Modelli" as the user reaches it.
struct Program : TestStudio
{
    Program() : windows(session)
    {
        WindowCatalogue::registerWindows(windows, session,
                                         {WindowId::Registry, WindowId::Templates});
        windows.show(QStringLiteral("anagrafica"));
        dialogs.clear();
        windows.window(QStringLiteral("anagrafica"))
            ->findChild<QAction *>(QStringLiteral("fin10"))
            ->trigger();
    }
    QWidget *window() { return windows.window(QStringLiteral("modelli")); }
    template <typename T> T *in(const QString &name)
    {
        T *child = window()->findChild<T *>(name);
        if (!child)
            qFatal("no %s", qPrintable(name));
        return child;
    }
    void choose(const QString &list, int k)
    {
        QListWidget *box = in<QListWidget>(list);
        box->scrollToItem(box->item(k - 1));
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {},
                          box->visualItemRect(box->item(k - 1)).center());
    }
    QString passo() { return in<QLabel>(QStringLiteral("passo"))->text(); }

    WindowManager windows;
};

} // namespace

class TestTemplatesWindow : public QObject
{
    Q_OBJECT

private slots:
    void opensWithBothListsAndItsHint()
    {
        Program p;
        QVERIFY(p.window()->isVisible());
        // the window's name, then the data folder open
        QCOMPARE(p.window()->windowTitle().section(QStringLiteral(" \u2014 "), 0, 0),
                 QStringLiteral("Gestrum: modelli per il professionista"));
        QListWidget *homes = p.in<QListWidget>(QStringLiteral("List1"));
        QListWidget *studio = p.in<QListWidget>(QStringLiteral("List2"));
        QCOMPARE(homes->count(), 70);
        QCOMPARE(studio->count(), 30);
        QCOMPARE(homes->item(69)->text(), QStringLiteral(" 70) "));
        QCOMPARE(studio->item(0)->text(),
                 QStringLiteral("   1) accettazione incarico di collaudo"));
        QCOMPARE(p.passo(), TemplatesModel::choosingHint());
        QCOMPARE(p.in<QLabel>(QStringLiteral("Label1"))->text(),
                 QStringLiteral("Modelli per il professionista"));
        QCOMPARE(p.in<QPushButton>(QStringLiteral("cmdesci"))->text(), QStringLiteral("&USCITA"));
        QCOMPARE(p.in<QAction>(QStringLiteral("stampare"))->text(),
                 QStringLiteral("Stampa modello visualizzato"));
    }

    void choosingShowsTheTemplateReadOnly()
    {
        Program p;
        p.choose(QStringLiteral("List1"), 40);
        QCOMPARE(p.in<QLabel>(QStringLiteral("tit"))->text(), QStringLiteral("dizionario tecnico"));
        QPlainTextEdit *text = p.in<QPlainTextEdit>(QStringLiteral("testo"));
        QVERIFY(text->isReadOnly());
        const QString shown = TemplateLibrary::entries(TemplatesModel::List::Homes).at(39).text;
        QCOMPARE(text->toPlainText(), QString(shown).replace(QStringLiteral("\r\n"), "\n"));
        QCOMPARE(p.in<QListWidget>(QStringLiteral("List1"))->toolTip(),
                 QStringLiteral("dizionario tecnico"));
        QCOMPARE(p.passo(), TemplatesModel::shownHint());

        // Typing changes nothing: the text is finished in the word processor.
        text->setFocus();
        QTest::keyClicks(text, QStringLiteral("xyz"));
        QCOMPARE(text->toPlainText(), QString(shown).replace(QStringLiteral("\r\n"), "\n"));
    }

    void everyExportEntryWritesTheTextShown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("button");
        QTest::newRow("button") << "stampa" << true;
        QTest::newRow("menu") << "stampare" << false;
        QTest::newRow("apri file") << "Toolbar1_1" << false;
        QTest::newRow("salva file") << "Toolbar1_2" << false;
        QTest::newRow("cancella file") << "Toolbar1_3" << false;
        QTest::newRow("stampa risultati") << "Toolbar1_4" << false;
    }
    void everyExportEntryWritesTheTextShown()
    {
        QFETCH(QString, entry);
        QFETCH(bool, button);
        Program p;
        p.choose(QStringLiteral("List2"), 21);
        if (button)
            QTest::mouseClick(p.in<QPushButton>(entry), Qt::LeftButton);
        else
            p.in<QAction>(entry)->trigger();
        QCOMPARE(p.opener.opened().size(), 1);
        QVERIFY(p.opener.opened().first().contains(
            QStringLiteral("modello verbale di presa in consegna provvisoria dei lavori")));
        QCOMPARE(p.passo(), TemplatesModel::finishedHint());
    }

    void forumAndAidButtons()
    {
        Program p;
        QTest::mouseClick(p.in<QPushButton>(QStringLiteral("forum")), Qt::LeftButton);
        QCOMPARE(p.browser.opened(),
                 QStringList{QString::fromLatin1(WebAddresses::condominiumForum)});
        QTest::mouseClick(p.in<QPushButton>(QStringLiteral("aiuto")), Qt::LeftButton);
        QCOMPARE(p.dialogs.shown().last().icon, Dialogs::Icon::None);
        QCOMPARE(p.dialogs.lastText(), TemplatesModel::aidLines().join(u'\n'));
    }

    void checkAndClearPositionsAskTheExitQuestion_data()
    {
        QTest::addColumn<int>("position");
        QTest::newRow("controlla dati finestra") << 22;
        QTest::newRow("cancella dati immessi") << 23;
    }
    void checkAndClearPositionsAskTheExitQuestion()
    {
        QFETCH(int, position);
        Program p;
        p.dialogs.answerNext(Dialogs::Answer::No);
        p.in<QAction>(QStringLiteral("Toolbar1_%1").arg(position))->trigger();
        QCOMPARE(p.dialogs.shown().size(), 1);
        QCOMPARE(p.dialogs.shown().first().kind, FakeDialogs::Shown::Kind::Question);
        QVERIFY(p.opener.opened().isEmpty());
        QVERIFY(p.window()->isVisible());
    }
};

QTEST_MAIN(TestTemplatesWindow)
#include "tst_templateswindow.moc"
