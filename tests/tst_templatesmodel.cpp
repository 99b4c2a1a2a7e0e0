#include "DocxBody.h"
#include "TestStudio.h"

#include "library/TemplatesModel.h"
#include "shell/WebAddresses.h"
#include "store/WebAddressFile.h"

#include <QRegularExpression>
#include <QTest>

namespace {

using List = TemplatesModel::List;

using ExportedParagraph = DocxBody::Paragraph;

// The templates window's model on an empty studio.
struct Templates : TestStudio
{
    TemplatesModel model{session};

    QList<ExportedParagraph> exported() const
    {
        return DocxBody::ofFile(opener.opened().last()).paragraphs;
    }
};

const QStringList aid = {
    QStringLiteral("La finestra è di sola lettura:"),
    QStringLiteral("- stampare il modello su Word;"),
    QStringLiteral("- integrarlo e/o modificarlo e, quindi stamparlo e/o archiviarlo, sempre con "
                   "Word.")};

} // namespace

class TestTemplatesModel : public QObject
{
    Q_OBJECT

private slots:
    void listsShowNumberedEntries_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("titled");
        QTest::addColumn<QStringList>("firstAndLast");
        QTest::newRow("casa e condominio")
            << int(List::Homes) << 70 << 69
            << QStringList{"   1) aggiornamento del canone di locazione",
                           "   9) assegnazione posti auto in locazione",
                           " 10) assegnazione posti auto in uso esclusivo",
                           " 40) dizionario tecnico",
                           " 69) contratto di affitto di fondo rustico",
                           " 70) "};
        QTest::newRow("studio professionale")
            << int(List::Studio) << 30 << 21
            << QStringList{"   1) accettazione incarico di collaudo",
                           "   9) dichiarazione sulle cessioni di credito",
                           " 10) disciplinare incarico lavori urbanistici",
                           " 21) verbale di presa in consegna provvisoria dei lavori",
                           " 22) ",
                           " 30) "};
    }
    void listsShowNumberedEntries()
    {
        QFETCH(int, list);
        QFETCH(int, count);
        QFETCH(int, titled);
        QFETCH(QStringList, firstAndLast);
        Templates t;
        const QStringList entries = t.model.entries(List(list));
        QCOMPARE(entries.size(), count);
        for (const QString &expected : firstAndLast) {
            const int k = expected.section(u')', 0, 0).trimmed().toInt();
            QCOMPARE(entries.at(k - 1), expected);
        }
        for (int k = 1; k <= count; ++k)
            QCOMPARE(entries.at(k - 1).endsWith(QStringLiteral(") ")), k > titled);
    }

    void everyTemplateIsATextToFillIn_data()
    {
        QTest::addColumn<int>("list");
        QTest::newRow("casa e condominio") << int(List::Homes);
        QTest::newRow("studio professionale") << int(List::Studio);
    }
    void everyTemplateIsATextToFillIn()
    {
        QFETCH(int, list);
        const QRegularExpression placeholder(QStringLiteral("_{5,}"));
        const QRegularExpression bareLineEnd(QStringLiteral("[^\r]\n|\r[^\n]|^\n|\r$"));
        const QList<TemplateLibrary::Entry> &entries = TemplateLibrary::entries(List(list));
        for (const TemplateLibrary::Entry &entry : entries) {
            if (entry.title.isEmpty()) {
                QVERIFY(entry.text.isEmpty());
                continue;
            }
            const QByteArray name = entry.title.toUtf8();
            QVERIFY2(entry.text.count(QStringLiteral("\r\n")) >= 5, name);
            QVERIFY2(!entry.text.contains(bareLineEnd), name);
            QVERIFY2(!entry.text.endsWith(QStringLiteral("\r\n")), name);
            if (entry.title != QStringLiteral("dizionario tecnico"))
                QVERIFY2(entry.text.contains(placeholder), name);
        }
    }

    void theGlossaryDefinesItsTerms()
    {
        Templates t;
        t.model.show(List::Homes, 40);
        QCOMPARE(t.model.shownTitle(), QStringLiteral("dizionario tecnico"));
        // Each term stands before a colon, its definition after.
        const QRegularExpression term(QStringLiteral("^[A-Za-zÀ-ù' ]+: \\S.{20,}$"),
                                      QRegularExpression::MultilineOption);
        int terms = 0;
        for (const QString &line : t.model.shownText().split(QStringLiteral("\r\n")))
            terms += term.match(line).hasMatch();
        QVERIFY2(terms >= 40, qPrintable(QString::number(terms)));
    }

    void choosingAnEntryShowsItsTitleTextAndTooltip()
    {
        Templates t;
        QCOMPARE(t.model.stepHint(), TemplatesModel::choosingHint());
        t.model.show(List::Studio, 3);
        QCOMPARE(t.model.shownTitle(), QStringLiteral("avviso ai creditori"));
        QCOMPARE(t.model.shownText(), TemplateLibrary::entries(List::Studio).at(2).text);
        QCOMPARE(t.model.listTooltip(List::Studio), QStringLiteral("avviso ai creditori"));
        QCOMPARE(t.model.listTooltip(List::Homes),
                 QStringLiteral("scegli il modello da visualizzare"));
        QCOMPARE(t.model.stepHint(), TemplatesModel::shownHint());

        t.model.show(List::Studio, 25);
        QCOMPARE(t.model.shownTitle(), QString());
        QCOMPARE(t.model.shownText(), QString());
        QCOMPARE(t.model.listTooltip(List::Studio), QString());
    }

    void exportKeepsEveryLineJustifiedInMsSansSerifAt12_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<int>("entry");
        QTest::newRow("dizionario tecnico") << int(List::Homes) << 40;
        QTest::newRow("verbale di prima convocazione") << int(List::Homes) << 67;
        QTest::newRow("certificato di collaudo") << int(List::Studio) << 17;
    }
    void exportKeepsEveryLineJustifiedInMsSansSerifAt12()
    {
        QFETCH(int, list);
        QFETCH(int, entry);
        Templates t;
        t.model.show(List(list), entry);
        QCOMPARE(t.model.exportShown().status, OutputResult::Status::Opened);
        QCOMPARE(t.model.stepHint(), TemplatesModel::finishedHint());
        const QList<ExportedParagraph> paragraphs = t.exported();
        // The new document's own empty paragraph, then the appended text
        // line by line, blank lines included.
        const QStringList lines =
            QStringList{QString()} + t.model.shownText().split(QStringLiteral("\r\n"));
        QVERIFY(lines.count(QString()) >= 3);
        QCOMPARE(paragraphs.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const ExportedParagraph &p = paragraphs.at(i);
            QCOMPARE(p.text, lines.at(i));
            QCOMPARE(p.alignment, QStringLiteral("both"));
            for (const QString &font : p.fonts)
                QCOMPARE(font, QStringLiteral("Ms Sans Serif"));
            for (double size : p.sizes)
                QCOMPARE(size, 12.0);
            QCOMPARE(p.fonts.isEmpty(), lines.at(i).isEmpty());
        }
    }

    void exportWithoutATemplateIsAnEmptyDocument_data()
    {
        QTest::addColumn<int>("entry"); // 0: none chosen
        QTest::newRow("nothing chosen") << 0;
        QTest::newRow("entry without title") << 70;
    }
    void exportWithoutATemplateIsAnEmptyDocument()
    {
        QFETCH(int, entry);
        Templates t;
        if (entry > 0)
            t.model.show(List::Homes, entry);
        QCOMPARE(t.model.exportShown().status, OutputResult::Status::Opened);
        QCOMPARE(t.model.stepHint(), TemplatesModel::finishedHint());
        // Nothing but the empty paragraphs of a new document.
        for (const ExportedParagraph &p : t.exported()) {
            QCOMPARE(p.text, QString());
            QCOMPARE(p.alignment, QStringLiteral("both"));
        }
    }

    void anExportNotOpenedIsNotAnnouncedAsShown()
    {
        TestStudio studio(QString(), false);
        TemplatesModel model(studio.session);
        model.show(List::Studio, 1);
        QCOMPARE(model.exportShown().status, OutputResult::Status::SavedNotOpened);
        QCOMPARE(model.stepHint(), TemplatesModel::shownHint());
    }

    void forumOpensTheCondominiumPagesInTheBrowser()
    {
        Templates t;
        t.model.openForum();
        QCOMPARE(t.browser.opened(),
                 QStringList{QString::fromLatin1(WebAddresses::condominiumForum)});
        QVERIFY(t.opener.opened().isEmpty());
        QVERIFY(t.dialogs.shown().isEmpty());

        // The studio's own address, and a desktop that cannot open it.
        QVERIFY(WebAddressFile::write(t.session.dataFolder(),
                                      {{"condominio", "https://example.org/condominio"}}));
        t.browser.succeeds = false;
        t.model.openForum();
        QCOMPARE(t.browser.opened().last(), QStringLiteral("https://example.org/condominio"));
        QCOMPARE(t.dialogs.texts(),
                 QStringList{QStringLiteral("Non è stato possibile aprire la pagina "
                                            "\"https://example.org/condominio\": verificare che "
                                            "nel computer sia impostato un browser predefinito.")});
    }

    void aidHasNoIconAndTheProductTitle()
    {
        Templates t;
        t.model.showAid();
        QCOMPARE(t.dialogs.shown().size(), 1);
        const FakeDialogs::Shown &shown = t.dialogs.shown().first();
        QCOMPARE(shown.icon, Dialogs::Icon::None);
        QCOMPARE(shown.title, QStringLiteral("Gestrum"));
        QCOMPARE(shown.text, aid.join(u'\n'));
    }
};

QTEST_GUILESS_MAIN(TestTemplatesModel)
#include "tst_templatesmodel.moc"
