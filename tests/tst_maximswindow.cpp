#include "DocxBody.h"
#include "PrintingStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "library/MaximStore.h"
#include "library/MaximsModel.h"
#include "library/ui/MaximsWindow.h"
#include "shell/ui/WindowManager.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace {

const QString nothingToPrint =
    QStringLiteral("Non vi è nulla da stampare: scegliere un argomento da visualizzare.");
const QString noMore =
    QStringLiteral("     ----- non esistono altre massime da visualizzare sull'argomento -----");

// The maxims window of a studio with a letterhead.
struct Program : PrintingStudio
{
    Program() : windows(session)
    {
        WindowCatalogue::registerWindows(windows, session, {WindowId::Maxims});
        windows.show(QStringLiteral("massime"));
    }
    MaximsWindow *window()
    {
        return qobject_cast<MaximsWindow *>(windows.window(QStringLiteral("massime")));
    }
    template <typename T> T *in(const QString &name)
    {
        T *child = window()->findChild<T *>(name);
        if (!child)
            qFatal("no %s", qPrintable(name));
        return child;
    }
    QString label(const QString &name) { return in<QLabel>(name)->text(); }
    QString shown() { return in<QPlainTextEdit>(QStringLiteral("sent"))->toPlainText(); }
    void choose(int topic)
    {
        QListWidget *list = in<QListWidget>(QStringLiteral("List1"));
        list->scrollToItem(list->item(topic - 1));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(topic - 1)).center());
    }
    QScrollBar *scroll() { return in<QScrollBar>(QStringLiteral("HScroll1")); }
    // The body of the last document handed to the word processor.
    DocxBody printed() { return DocxBody::ofFile(opener.opened().last()); }

    WindowManager windows;
};

// How many pages a printed body fills: one more than its page breaks.
int pages(const DocxBody &body)
{
    return int(body.texts().join(u'\n').count(u'\f')) + 1;
}

} // namespace

class TestMaximsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Q_INIT_RESOURCE(maxims); }

    void shippedFileHoldsEveryTopicsMaximsInOrder_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("count");
        const int counts[] = {1, 7, 2, 9, 1, 1, 1, 3, 9, 1, 4, 1,  3, 9, 1,
                              5, 1, 2, 1, 1, 1, 4, 3, 1, 1, 1, 44, 1, 0};
        for (int topic = 1; topic <= MaximStore::topicCount; ++topic)
            QTest::addRow("%d", topic)
                << topic << MaximStore::topicName(topic) << counts[topic - 1];
    }
    void shippedFileHoldsEveryTopicsMaximsInOrder()
    {
        QFETCH(int, topic);
        QFETCH(int, count);
        QFile file(QStringLiteral(":/library/maxims.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList problems;
        const MaximStore store = MaximStore::read(file, &problems);
        QCOMPARE(problems, QStringList());
        QCOMPARE(store.count(topic), count);
        // No gaps: the topic's maxims are 1 to count, each with its source.
        for (int n = 1; n <= count; ++n) {
            const QString text = store.text(topic, n);
            QVERIFY2(text.contains(QStringLiteral(" - (")) && text.endsWith(u')'),
                     qPrintable(QStringLiteral("%1.%2: %3").arg(topic).arg(n).arg(text)));
        }
        QVERIFY(store.text(topic, count + 1).isEmpty());
    }

    void shippedFileTotals119()
    {
        QCOMPARE(MaximStore::builtIn().total(), 119);
        QCOMPARE(MaximStore::topicName(27), QStringLiteral("Tariffe, onorari, compensi"));
        QCOMPARE(MaximStore::topicName(29), QStringLiteral("Varie"));
    }

    void aLineThatCannotStandIsLeftOutAndNamed()
    {
        QBuffer file;
        file.setData("# note\n"
                     "1|1|prima - (art. 1 c.c.)\n"
                     "\n"
                     "1|1|di nuovo\n"
                     "30|1|argomento che non esiste\n"
                     "2|0|numero che non esiste\n"
                     "2|1|\n"
                     "senza campi\n"
                     "2|2|seconda | con una barra\n");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList problems;
        const MaximStore store = MaximStore::read(file, &problems);
        QCOMPARE(store.total(), 2);
        QCOMPARE(store.text(1, 1), QStringLiteral("prima - (art. 1 c.c.)"));
        QCOMPARE(store.text(2, 2), QStringLiteral("seconda | con una barra"));
        QCOMPARE(problems.size(), 5);
        QVERIFY(problems.at(0).startsWith(QStringLiteral("riga 4:")));
        QVERIFY(problems.at(4).startsWith(QStringLiteral("riga 8:")));
    }

    void topicEntriesLineUpTheirNumbers_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("entry");
        QTest::newRow("1") << 1 << QStringLiteral("   1) Albo professionale");
        QTest::newRow("9") << 9 << QStringLiteral("   9) Consulente tecnico");
        QTest::newRow("10") << 10 << QStringLiteral(" 10) Contratto, leasing");
        QTest::newRow("29") << 29 << QStringLiteral(" 29) Varie");
    }
    void topicEntriesLineUpTheirNumbers()
    {
        QFETCH(int, topic);
        QFETCH(QString, entry);
        Program p;
        auto *list = p.in<QListWidget>(QStringLiteral("List1"));
        QCOMPARE(list->count(), 29);
        QCOMPARE(list->item(topic - 1)->text(), entry);
    }

    void loadedWindowShowsTheTotalAndNoTopic()
    {
        Program p;
        QCOMPARE(p.label(QStringLiteral("Label1")), QStringLiteral(" 119 massime totali"));
        QCOMPARE(p.label(QStringLiteral("passo")),
                 QStringLiteral(
                     "scegliere l'argomento di cui si vuole visualizzare le massime disponibili"));
        QCOMPARE(p.label(QStringLiteral("Label2")), QString());
        QCOMPARE(p.shown(), QString());
        QCOMPARE(p.window()->model().chosenTopic(), 0);
        // The edit entries this window names its own way, doing nothing here.
        for (const auto &[name, caption] : {std::pair("controlla", "Controllo &dati immessi"),
                                            std::pair("cancella", "C&ancella dati finestra")}) {
            const QAction *entry = p.window()->findChild<QAction *>(QString::fromUtf8(name));
            QVERIFY(entry);
            QCOMPARE(entry->text(), QString::fromUtf8(caption));
            QVERIFY(!entry->isEnabled());
        }
    }

    void browsingStopsOnePastTheLastMaxim()
    {
        Program p;
        p.choose(27);
        MaximStore store = MaximStore::builtIn();
        QCOMPARE(p.label(QStringLiteral("Label2")), QStringLiteral("Tariffe, onorari, compensi"));
        QCOMPARE(p.in<QListWidget>(QStringLiteral("List1"))->toolTip(),
                 QStringLiteral("argomento scelto: Tariffe, onorari, compensi"));
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("1"));
        QCOMPARE(p.shown(), store.text(27, 1));
        QCOMPARE(p.label(QStringLiteral("passo")),
                 QStringLiteral("visualizzazione delle  44 massime relative all'argomento scelto"));

        p.scroll()->setValue(44);
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("44"));
        QCOMPARE(p.shown(), store.text(27, 44));
        p.scroll()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("45"));
        QCOMPARE(p.shown(), noMore);
        QCOMPARE(p.scroll()->value(), 45);
        // Further on, the bar comes back to one past the last.
        p.scroll()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QCOMPARE(p.scroll()->value(), 45);
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("45"));
        p.scroll()->setValue(100);
        QCOMPARE(p.scroll()->value(), 45);
        // Back within the topic, and a new choice starts again at 1.
        p.scroll()->setValue(2);
        QCOMPARE(p.shown(), store.text(27, 2));
        p.choose(2);
        QCOMPARE(p.scroll()->value(), 1);
        QCOMPARE(p.shown(), store.text(2, 1));
        QCOMPARE(p.label(QStringLiteral("passo")),
                 QStringLiteral("visualizzazione delle  7 massime relative all'argomento scelto"));
    }

    void printingOneMaximTypesLetterheadTopicAndMaxim()
    {
        Program p;
        p.choose(9);
        p.scroll()->setValue(2);
        QTest::mouseClick(p.in<QPushButton>(QStringLiteral("stampiamo")), Qt::LeftButton);
        QVERIFY2(p.dialogs.shown().isEmpty(), qPrintable(p.dialogs.lastText()));
        QCOMPARE(p.opener.opened().size(), 1);
        QStringList expected = PrintingStudio::letterhead;
        expected << ""
                 << "Argomento: Consulente tecnico"
                 << ""
                 << "Massima n. 2" << MaximStore::builtIn().text(9, 2);
        const DocxBody body = p.printed();
        QCOMPARE(body.texts(), expected);
        QCOMPARE(pages(body), 1);
        QCOMPARE(body.paragraphs.at(11).size, 12.0);
        QCOMPARE(p.label(QStringLiteral("passo")),
                 QStringLiteral("ho visualizzato il testo su WORD"));
        // The window still shows the maxim printed.
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("2"));
    }

    void everyPrintEntryPrintsTheMaximShown_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::newRow("menu") << QStringLiteral("stampa");
        QTest::newRow("toolbar 1") << QStringLiteral("Toolbar1_1");
        QTest::newRow("toolbar 4") << QStringLiteral("Toolbar1_4");
    }
    void everyPrintEntryPrintsTheMaximShown()
    {
        QFETCH(QString, entry);
        Program p;
        p.choose(14);
        p.scroll()->setValue(3);
        QAction *action = p.in<QAction>(entry);
        QVERIFY(action->isEnabled());
        action->trigger();
        QCOMPARE(p.opener.opened().size(), 1);
        QVERIFY(p.printed().texts().contains(QStringLiteral("Massima n. 3")));
        QCOMPARE(pages(p.printed()), 1);
    }

    void printingAllStartsAtTheMaximShownOnePerPage()
    {
        Program p;
        p.choose(2);
        p.scroll()->setValue(3);
        p.in<QAction>(QStringLiteral("stampatutte"))->trigger();
        QCOMPARE(p.opener.opened().size(), 1);
        const DocxBody body = p.printed();
        QCOMPARE(pages(body), 5);
        const MaximStore store = MaximStore::builtIn();
        const QString all = body.texts().join(u'\n');
        for (int n = 3; n <= 7; ++n) {
            QVERIFY(all.contains(QStringLiteral("Massima n. %1\n").arg(n) + store.text(2, n)));
        }
        QVERIFY(!all.contains(QStringLiteral("Massima n. 2\n")));
        // Each maxim on its own page: a page break before every heading but the first.
        QCOMPARE(all.count(QStringLiteral("\fMassima n. ")), 4);
        QCOMPARE(p.shown(), noMore);
        QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("8"));
    }

    void printingPastTheLastGivesTheHeadingAlone()
    {
        Program p;
        p.choose(1);
        p.scroll()->setValue(2);
        p.in<QAction>(QStringLiteral("stampa"))->trigger();
        const QStringList texts = p.printed().texts();
        QCOMPARE(texts.mid(texts.size() - 2),
                 (QStringList{QStringLiteral("Massima n. 2"), QString()}));
    }

    void nothingToPrintIsRefused_data()
    {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("entry");
        QTest::newRow("no topic, button") << 0 << QStringLiteral("stampiamo");
        QTest::newRow("Varie, button") << 29 << QStringLiteral("stampiamo");
        QTest::newRow("Varie, all") << 29 << QStringLiteral("stampatutte");
    }
    void nothingToPrintIsRefused()
    {
        QFETCH(int, topic);
        QFETCH(QString, entry);
        Program p;
        if (topic > 0) {
            p.choose(topic);
            QCOMPARE(p.shown(), QString());
            QCOMPARE(p.label(QStringLiteral("conta")), QStringLiteral("1"));
        }
        const QString hint = p.label(QStringLiteral("passo"));
        if (auto *button = p.window()->findChild<QPushButton *>(entry))
            QTest::mouseClick(button, Qt::LeftButton);
        else
            p.in<QAction>(entry)->trigger();
        QCOMPARE(p.dialogs.texts(), QStringList{nothingToPrint});
        QCOMPARE(p.dialogs.shown().at(0).icon, Dialogs::Icon::Exclamation);
        QCOMPARE(p.dialogs.shown().at(0).title, p.session.values().checkTitle);
        QVERIFY(p.opener.opened().isEmpty());
        QCOMPARE(p.label(QStringLiteral("passo")), hint);
    }

    void aDocumentNotOpenedIsNotReportedShown()
    {
        Program p;
        p.opener.setSucceeds(false);
        p.choose(20);
        const QString hint = p.label(QStringLiteral("passo"));
        p.in<QAction>(QStringLiteral("stampa"))->trigger();
        QCOMPARE(p.label(QStringLiteral("passo")), hint);
    }

    void aiutoAndOwnEntry()
    {
        Program p;
        QTest::mouseClick(p.in<QPushButton>(QStringLiteral("aiuto")), Qt::LeftButton);
        QCOMPARE(p.dialogs.shown().at(0).icon, Dialogs::Icon::Information);
        QCOMPARE(p.dialogs.shown().at(0).title, p.session.values().helpTitle);
        QCOMPARE(p.dialogs.lastText().split(u'\n').size(), 5);
        QVERIFY(p.dialogs.lastText().startsWith(
            QStringLiteral("- Scegliere uno degli argomenti elencati sulla sinistra")));
        QCOMPARE(p.in<QLabel>(QStringLiteral("passo"))->toolTip(),
                 QStringLiteral("indicazioni sulla procedura e sul numero di massime disponibili"));
        for (const char *idle :
             {"apri", "salva", "salvaconnome", "elimina", "controlla", "cancella"})
            QVERIFY2(!p.in<QAction>(QLatin1String(idle))->isEnabled(), idle);
    }
};

QTEST_MAIN(TestMaximsWindow)
#include "tst_maximswindow.moc"
