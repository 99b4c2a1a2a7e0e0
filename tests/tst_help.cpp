#include "DocumentOutline.h"
#include "DocxBody.h"
#include "Fixtures.h"
#include "TestStudio.h"

#include "app/ui/WindowCatalogue.h"
#include "docout/DocumentComposer.h"
#include "docout/Paragraph.h"
#include "help/Guides.h"
#include "help/TipList.h"
#include "help/ui/GuideWindow.h"
#include "help/ui/SummaryWindow.h"
#include "help/ui/TipWindow.h"
#include "shell/ui/WindowManager.h"
#include "shell/ui/WorkingWindow.h"

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>

namespace {

const QString cr = QStringLiteral("\r");

// The program with its help, the maxims window to reach it from, the
// installation folder and the tips file in temporary folders.
struct Program : TestStudio
{
    explicit Program(const QByteArray &tips = QByteArray(), const QString &installation = {})
        : windows(session)
    {
        installationFolder = installation.isEmpty() ? program.path() : installation;
        tipsPath = program.filePath(TipList::fileName());
        if (!tips.isNull())
            Fixtures::writeBytes(tipsPath, tips);
        WindowCatalogue::registerWindows(windows, session, {WindowId::Maxims});
        WindowCatalogue::registerHelp(windows, session, installationFolder, tipsPath);
    }
    WorkingWindow *maxims()
    {
        return qobject_cast<WorkingWindow *>(windows.show(QStringLiteral("massime")));
    }
    template <typename T> T *in(const QString &window, const QString &name)
    {
        T *child = windows.window(window)->findChild<T *>(name);
        if (!child)
            qFatal("no %s in %s", qPrintable(name), qPrintable(window));
        return child;
    }
    void click(const QString &window, const QString &button)
    {
        QTest::mouseClick(in<QPushButton>(window, button), Qt::LeftButton);
    }
    QLabel *summaryLabel(int entry)
    {
        return in<QLabel>(QStringLiteral("sommario"), QStringLiteral("label_%1").arg(entry));
    }
    QString tipShown() { return in<QLabel>(QStringLiteral("frmTip"), "lblTipText")->text(); }
    QStringList printed() const { return DocumentOutline::of(session.composer().document()); }

    QTemporaryDir program;
    QString installationFolder;
    QString tipsPath;
    WindowManager windows;
};

QStringList guideTitles()
{
    QStringList titles;
    for (const Guides::Guide &guide : Guides::all())
        titles << guide.title;
    return titles;
}

} // namespace

class TestHelp : public QObject
{
    Q_OBJECT

private slots:
    void summaryEntriesOpenTheirWindows_data()
    {
        QTest::addColumn<int>("entry");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("title");
        QTest::newRow("manual") << 1 << "manuale"
                                << "MANUALE D'USO RAPIDO";
        QTest::newRow("data archive") << 3 << "guidaarchivio"
                                      << "ARCHIVIO DATI";
        QTest::newRow("studio") << 5 << "guidastudio"
                                << "Finestra DATI DELLO STUDIO";
        QTest::newRow("ledger") << 9 << "guidaacconti"
                                << " Finestra ENTRATE E USCITE";
        QTest::newRow("job archive") << 11 << "guidaarchiviazione"
                                     << "Finestra ARCHIVIO";
        QTest::newRow("templates") << 14 << "guidamodelli"
                                   << "Finestra MODELLI";
        QTest::newRow("tip") << 15 << "frmTip" << QString();
    }
    void summaryEntriesOpenTheirWindows()
    {
        QFETCH(int, entry);
        QFETCH(QString, window);
        QFETCH(QString, title);
        {
            Program p;
            p.maxims()->trigger(FrameAction::HelpGuide);
            p.click(QStringLiteral("sommario"), QStringLiteral("pulsante_%1").arg(entry));
            QVERIFY(p.windows.window(window)->isVisible());
            if (!title.isNull()) {
                QCOMPARE(p.in<QLabel>(window, "Label1")->text(), title);
                QVERIFY(!p.in<QLabel>(window, "Label2")->text().isEmpty());
            }
        }
        {
            // A press on the label opens the entry at once, before the release.
            Program p;
            p.windows.show(QStringLiteral("sommario"));
            QTest::mousePress(p.summaryLabel(entry), Qt::LeftButton);
            QVERIFY(p.windows.window(window)->isVisible());
            QVERIFY(p.summaryLabel(entry)->styleSheet().contains("border: none"));
            QTest::mouseRelease(p.summaryLabel(entry), Qt::LeftButton);
            QVERIFY(p.summaryLabel(entry)->styleSheet().contains("1px solid"));
        }
    }

    void summaryHighlightsTheLabelUnderTheMouse()
    {
        Program p;
        p.windows.show(QStringLiteral("sommario"));
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(p.summaryLabel(6), &enter);
        QApplication::sendEvent(p.summaryLabel(7), &enter);
        for (int entry = 1; entry <= 15; ++entry)
            QCOMPARE(p.summaryLabel(entry)->font().bold(), entry == 7);
        QCOMPARE(p.summaryLabel(6)->text(), QStringLiteral(" Anagrafica"));
        QCOMPARE(p.summaryLabel(6)->styleSheet(),
                 QStringLiteral("background: rgb(0,255,255); border: 1px solid black;"));
    }

    void everyGuideHasItsTitleAndText()
    {
        QCOMPARE(guideTitles().size(), 14);
        // Every working window's own entry leads to a guide.
        for (const WindowSpec &window : FrameTable::windows())
            QVERIFY2(Guides::find(window.guide), qPrintable(window.guide));
        for (const Guides::Guide &guide : Guides::all()) {
            const QString text = Guides::text(guide.window);
            const int low = guide.window == "manuale" ? 2000 : 1000;
            const int high = guide.window == "manuale" ? 2700 : 1600;
            QVERIFY2(text.size() >= low && text.size() <= high,
                     qPrintable(guide.window + ": " + QString::number(text.size())));
        }
    }

    void frameEntriesLeadToTheHelp()
    {
        Program p;
        WorkingWindow *w = p.maxims();
        for (const char *action : {"guida", "suggerimenti", "informazioni", "finestraaction"})
            QVERIFY2(w->findChild<QAction *>(action)->isEnabled(), action);
        QVERIFY(w->findChild<QPushButton *>("guidainlinea")->isEnabled());
        // Toolbar positions 17 to 20: the summary, the tips, the support
        // window (not built), the about box.
        const QList<bool> enabled = {true, true, false, true};
        for (int position = 17; position <= 20; ++position)
            QCOMPARE(
                w->findChild<QAction *>(QStringLiteral("Toolbar1_%1").arg(position))->isEnabled(),
                enabled[position - 17]);

        w->trigger(FrameAction::GuideButton);
        QVERIFY(p.windows.window("sommario")->isVisible());
        w->trigger(FrameAction::HelpTips);
        QVERIFY(p.windows.window("frmTip")->isVisible());
        w->trigger(FrameAction::HelpAbout);
        QVERIFY(p.windows.window("informa")->isVisible());
        w->trigger(FrameAction::OwnGuide);
        QCOMPARE(p.in<QLabel>("guidamassime", "Label1")->text(),
                 QStringLiteral("Finestra MASSIME"));
        QVERIFY(p.windows.window("guidamassime")->isVisible());
    }

    void ownEntryAsksThenShowsTheGuide()
    {
        Program p;
        p.dialogs.answerNext(Dialogs::Answer::No);
        p.maxims()->trigger(FrameAction::Fin9);
        QVERIFY(!p.windows.isLoaded("guidamassime"));
        QCOMPARE(
            p.dialogs.lastText(),
            QStringLiteral("E' questa la finestra 'Massime': si vuole la guida della finestra?"));
        p.dialogs.answerNext(Dialogs::Answer::Yes);
        p.maxims()->trigger(FrameAction::Fin9);
        QVERIFY(p.windows.window("guidamassime")->isVisible());
    }

    void guideButtonsCloseAndGoBack()
    {
        Program p;
        p.windows.show("guidastudio");
        p.click("guidastudio", "cmdSommario");
        QVERIFY(p.windows.window("sommario")->isVisible());
        p.click("guidastudio", "cmdChiudi");
        QVERIFY(!p.windows.isLoaded("guidastudio"));
        // The summary only hides.
        p.click("sommario", "cmdchiudi");
        QVERIFY(p.windows.isLoaded("sommario"));
        QVERIFY(!p.windows.window("sommario")->isVisible());
        QCOMPARE(p.in<QPushButton>("manuale", "cmdStampa")->toolTip(),
                 QStringLiteral("cliccare per avere la copia su carta del MANUALE D'USO RAPIDO"));
        QCOMPARE(p.in<QPushButton>("sommario", "cmduscita")->toolTip(),
                 QStringLiteral("cliccare per uscire da Gestrum"));
    }

    void guidesStandBesideTheWorkingWindow()
    {
        Program p;
        QWidget *guide = p.windows.show("guidalettere");
        QWidget *manual = p.windows.show("manuale");
        QCOMPARE(guide->size(), QSize(376, 455));
        QCOMPARE(manual->size(), QSize(640, 455));
        QCOMPARE(guide->x(), guide->screen()->availableGeometry().left() + 364);
        QCOMPARE(guide->windowTitle(), QStringLiteral("Guida in linea"));
        QCOMPARE(p.windows.window("sommario")->size(), QSize(265, 455));
        // The text follows the window.
        QLabel *text = p.in<QLabel>("guidalettere", "Label2");
        const int width = text->width();
        guide->resize(752, 910);
        QCOMPARE(text->width(), width * 2);
    }

    void printingAGuide()
    {
        Program p;
        p.windows.show("guidastampa");
        p.click("guidastampa", "cmdStampa");
        const QString text = Guides::text("guidastampa");
        QStringList expected = {
            "Gestrum", "gestione dello studio professionale", "", "", "Guida: COME STAMPARE", ""};
        expected += text.split(u'\n');
        QCOMPARE(p.printed().mid(0, expected.size()), expected);
        const Document &document = p.session.composer().document();
        for (const auto &block : document.blocks())
            QCOMPARE(std::get<Paragraph>(block).alignment, Alignment::Justified);
        QCOMPARE(p.opener.opened().size(), 1);
        const DocxBody body = DocxBody::ofFile(p.opener.opened().last());
        QCOMPARE(body.paragraphs.at(0).size, 20.0);
        QCOMPARE(body.paragraphs.at(4).size, 16.0);
        QCOMPARE(body.paragraphs.at(6).size, 12.0);
    }

    void wholeGuideReplacesItsFile()
    {
        Program p;
        p.windows.show("sommario");
        p.click("sommario", "cmdstampa");
        p.click("sommario", "cmdstampa");
        const QString path = QDir(p.installationFolder).filePath("Gestrum-guida.docx");
        QCOMPARE(p.opener.opened(), QStringList({path, path}));
        QCOMPARE(QDir(p.installationFolder).entryList({"Gestrum-guida*"}, QDir::Files),
                 QStringList{"Gestrum-guida.docx"});
        QVERIFY(p.dialogs.shown().isEmpty());
        const DocxBody body = DocxBody::ofFile(path);
        QStringList headings;
        for (const auto &paragraph : body.paragraphs)
            if (paragraph.text.startsWith("Guida: "))
                headings << paragraph.text.mid(7);
        QCOMPARE(headings, guideTitles());
        // The first heading at 16 points, everything after it at 12.
        QCOMPARE(body.paragraphs.at(4).size, 16.0);
        for (qsizetype i = 5; i < body.paragraphs.size(); ++i)
            if (!body.paragraphs.at(i).text.isEmpty())
                QCOMPARE(body.paragraphs.at(i).size, 12.0);
    }

    void wholeGuideGoesToTheDocumentsWhenTheProgramFolderIsClosed()
    {
        QTemporaryDir blocked;
        Fixtures::writeBytes(blocked.filePath("file"), "x");
        // A folder inside a file can be neither made nor written.
        Program p({}, blocked.filePath("file/programma"));
        p.windows.show("sommario");
        p.click("sommario", "cmdstampa");
        const QString path = QDir(p.dir->path()).filePath("documenti/Gestrum-guida.docx");
        QCOMPARE(p.opener.opened(), QStringList{path});
        QCOMPARE(p.dialogs.shown().size(), 1);
        QVERIFY(p.dialogs.lastText().contains(QDir::toNativeSeparators(path)));
        p.click("sommario", "cmdstampa");
        QCOMPARE(QDir(p.dir->filePath("documenti")).entryList(QDir::Files),
                 QStringList{"Gestrum-guida.docx"});
    }

    void tipsWrapAround()
    {
        // Windows-1252, CR LF: "è" is one byte.
        Program p("primo\r\nsecondo \xe8 qui\r\nterzo\r\n");
        p.maxims()->trigger(FrameAction::HelpTips);
        QCOMPARE(p.tipShown(), QStringLiteral("primo"));
        p.click("frmTip", "cmdprecedente");
        QCOMPARE(p.tipShown(), QStringLiteral("primo"));
        QStringList seen;
        for (int i = 0; i < 3; ++i) {
            p.click("frmTip", "cmdNextTip");
            seen << p.tipShown();
        }
        QCOMPARE(seen, QStringList({QStringLiteral("secondo è qui"), "terzo", "primo"}));
        p.click("frmTip", "cmdNextTip");
        p.click("frmTip", "cmdNextTip");
        p.click("frmTip", "cmdprecedente");
        QCOMPARE(p.tipShown(), QStringLiteral("secondo è qui"));

        // Closing keeps the tip and the list: lines added meanwhile wait
        // for the next run.
        p.click("frmTip", "cmdOK");
        QVERIFY(!p.windows.window("frmTip")->isVisible());
        Fixtures::writeBytes(p.tipsPath, "uno\r\ndue\r\ntre\r\nquattro\r\n");
        p.maxims()->trigger(FrameAction::HelpTips);
        QCOMPARE(p.tipShown(), QStringLiteral("secondo è qui"));
        QCOMPARE(p.windows.windowAs<TipWindow>("frmTip")->tips().count(), 3);
    }

    void missingTipsFileIsExplained()
    {
        Program p;
        p.windows.show("frmTip");
        const QString missing = QStringLiteral(
            "Impossibile trovare il file Gestrum-suggerimenti.TXT\n\nCreare un file di testo "
            "denominato Gestrum-suggerimenti.TXT utilizzando il Blocco note e inserendo un "
            "suggerimento per ogni riga. Inserire il file nella stessa directory "
            "dell'applicazione. ");
        QCOMPARE(p.tipShown(), missing);
        p.click("frmTip", "cmdNextTip");
        p.click("frmTip", "cmdprecedente");
        QCOMPARE(p.tipShown(), missing);
    }

    void tipsFileIsLookedForBesideTheProgramThenInSharedFiles()
    {
        QTemporaryDir root;
        QDir(root.path()).mkpath("bin");
        QDir(root.path()).mkpath("share/gestrum");
        const QStringList folders = {root.filePath("bin"), root.filePath("bin/../share/gestrum")};
        QCOMPARE(QFileInfo(TipList::locate(folders)).absoluteFilePath(),
                 root.filePath("bin/Gestrum-suggerimenti.TXT"));
        Fixtures::writeBytes(root.filePath("share/gestrum/Gestrum-suggerimenti.TXT"), "a\r\n");
        QCOMPARE(
            QFileInfo(TipList::locate(folders)).canonicalFilePath(),
            QFileInfo(root.filePath("share/gestrum/Gestrum-suggerimenti.TXT")).canonicalFilePath());
    }

    void shippedTipsAreReadable()
    {
        TipList tips;
        QVERIFY(tips.load(QStringLiteral(GESTRUM_FIXTURES "/../../data/Gestrum-suggerimenti.TXT")));
        QVERIFY(tips.count() >= 20);
        for (int i = 0; i < tips.count(); ++i, tips.next())
            QVERIFY2(!tips.text().isEmpty() && !tips.text().contains(QChar::ReplacementCharacter),
                     qPrintable(QString::number(tips.current())));
    }

    void aboutBox()
    {
        Program p;
        p.maxims()->trigger(FrameAction::HelpAbout);
        QWidget *about = p.windows.window("informa");
        QCOMPARE(about->windowTitle(), QStringLiteral("Informazioni su Gestrum"));
        QCOMPARE(p.in<QLabel>("informa", "Label1")->text(), QStringLiteral("Gestrum"));
        QCOMPARE(p.in<QLabel>("informa", "Label2")->text(),
                 QStringLiteral("gestione dello studio professionale"));
        QCOMPARE(p.in<QLabel>("informa", "Label6")->text(),
                 QStringLiteral("edizione professionale - versione 2.06.05   2007- 2011"));
        p.click("informa", "cmdOK");
        QVERIFY(!about->isVisible());
    }
};

QTEST_MAIN(TestHelp)
#include "tst_help.moc"
