#include "DocumentOutline.h"
#include "DocumentParts.h"
#include "PrintingStudio.h"

#include "docout/DocumentComposer.h"
#include "registry/RegistryModel.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"

#include <QTest>

namespace {

using K = NameKind;

const QStringList &letterhead = PrintingStudio::letterhead;

const QDateTime printTime(QDate(2026, 12, 12), QTime(10, 31));

// A registry started on a data folder, with the studio settings read as at
// start-up, printing at a fixed time.
struct Registry : PrintingStudio
{
    explicit Registry(const QString &fixture = QStringLiteral("prints-registry"))
        : PrintingStudio(fixture, printTime)
    {}
    RegistryModel &model() { return session.registry(); }
    const Document &document() const { return session.composer().document(); }
    QString documentName() const { return session.composer().name(); }
    QStringList outline() const { return DocumentOutline::of(document()); }
    // The outline after the letterhead and the blank lines that follow it.
    QStringList body(int blankLines) const { return outline().mid(letterhead.size() + blankLines); }
};

using DocumentParts::column;

// The size of the first run of the paragraph holding the text.
double sizeOf(const Document &document, const QString &text)
{
    for (const Document::Block &block : document.blocks()) {
        const auto *paragraph = std::get_if<Paragraph>(&block);
        if (paragraph && paragraph->text() == text)
            return paragraph->runs.first().fontSize;
    }
    return 0;
}

} // namespace

class TestRegistryPrints : public QObject
{
    Q_OBJECT

private slots:
    void everyPrintBeginsWithTheLetterhead()
    {
        Registry r;
        r.open(K::Customer, QStringLiteral("Rezev Uroze"));
        const std::function<OutputResult()> prints[] = {
            [&] { return r.prints.nameList(K::Customer); },
            [&] { return r.prints.contactCard(); },
            [&] { return r.prints.contactCards(); },
            [&] { return r.prints.jobCard(); },
            [&] { return r.prints.jobCards(); },
        };
        for (const auto &print : prints) {
            QCOMPARE(print().status, OutputResult::Status::Opened);
            QCOMPARE(r.outline().mid(0, letterhead.size()), letterhead);
            QCOMPARE(sizeOf(r.document(), letterhead.at(3)), 12.0);
            QCOMPARE(sizeOf(r.document(), letterhead.at(4)), 10.0);
        }
        QCOMPARE(r.opener.opened().size(), 5);
    }

    void nameListsFollowListOrder_data()
    {
        QTest::addColumn<K>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("header");
        QTest::addColumn<QStringList>("registrations");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("customers")
            << K::Customer << "elenco clienti 2026-12-12 10.31"
            << "ELENCO DEI CLIENTI ARCHIVIATI"
            << QStringList{"progressivo", "numero cliente", "denominazione cliente"}
            << QStringList{"1", "3", "2"}
            << QStringList{"Bianchi", "Conti Edilizia", "Rezev Uroze"};
        QTest::newRow("suppliers")
            << K::Supplier << "elenco fornitori 2026-12-12 10.31"
            << "ELENCO DEI FORNITORI ARCHIVIATI"
            << QStringList{"progressivo", "numero fornitore", "denominazione fornitore"}
            << QStringList{"1"} << QStringList{"Verdi, Luigi"};
    }

    void nameListsFollowListOrder()
    {
        QFETCH(K, kind);
        QFETCH(QString, name);
        QFETCH(QString, heading);
        QFETCH(QStringList, header);
        QFETCH(QStringList, registrations);
        QFETCH(QStringList, names);
        Registry r;
        r.prints.nameList(kind);

        QCOMPARE(r.documentName(), name);
        QCOMPARE(r.body(2),
                 (QStringList{heading, "", "", QStringLiteral("[table %1x3]").arg(names.size() + 1),
                              ""}));
        QCOMPARE(sizeOf(r.document(), heading), 16.0);
        const Table table = r.document().tables().first();
        QCOMPARE(table.fontSize(), 10.0);
        QCOMPARE(table.format(), TableFormat::Grid);
        QCOMPARE((QStringList{table.cell(1, 1).text, table.cell(1, 2).text, table.cell(1, 3).text}),
                 header);
        QCOMPARE(column(table, 1).mid(1).first(), QStringLiteral(" 1"));
        QCOMPARE(column(table, 2).mid(1), registrations);
        QCOMPARE(column(table, 3).mid(1), names);
    }

    void stepHintFollowsTheDocument()
    {
        PrintingStudio opened;
        QStringList hints;
        connect(&opened.session.registry(), &RegistryModel::changed,
                [&] { hints.append(opened.session.registry().stepHint()); });
        opened.session.registry().print([](RegistryPrints &p) { return p.nameList(K::Customer); });
        QCOMPARE(hints.first(), QStringLiteral("sto caricando WORD"));
        QCOMPARE(opened.session.registry().stepHint(),
                 QStringLiteral("ho visualizzato i dati su WORD"));

        PrintingStudio failing;
        failing.opener.setSucceeds(false);
        failing.session.registry().print([](RegistryPrints &p) { return p.nameList(K::Customer); });
        QCOMPARE(failing.session.registry().stepHint(),
                 QStringLiteral("scegliere un cliente dall'elenco"));
    }

    void anEmptyListGivesTheHeaderRowOnly()
    {
        Registry r{QString()};
        r.prints.nameList(K::Customer);
        QCOMPARE(r.body(2).mid(0, 4),
                 (QStringList{"ELENCO DEI CLIENTI ARCHIVIATI", "", "", "[table 1x3]"}));
        // No settings file: the letterhead lines stand with their labels.
        QCOMPARE(r.outline().at(4), QStringLiteral("c.f.: "));
    }

    void aFullListGivesAThousandAndOneRows()
    {
        TestStudio s;
        NameList customers;
        for (int i = 1; i <= NameList::capacity; ++i)
            customers.append(QStringLiteral("Cliente %1").arg(i, 4, 10, QChar(u'0')));
        QVERIFY(RegistryFiles::writeLists(s.session.dataFolder(), customers, NameList()));
        s.session.registry().load();

        RegistryPrints(s.session, s.session.registry()).nameList(K::Customer);

        const Table table = s.session.composer().document().tables().first();
        QCOMPARE(table.rows(), 1001);
        QCOMPARE(table.cell(1001, 1).text, QStringLiteral(" 1000"));
        QCOMPARE(table.cell(1001, 3).text, QStringLiteral("Cliente 1000"));
    }

    void contactCardShown()
    {
        Registry r;
        r.open(K::Customer, QStringLiteral("Rezev Uroze"));
        r.model().setContactField(RegistryModel::Tel, QStringLiteral("075 999999"));
        r.prints.contactCard();

        QCOMPARE(r.documentName(), QStringLiteral("scheda cliente Rezev Uroze"));
        QCOMPARE(r.body(2), (QStringList{"", "SCHEDA ARCHIVIATA DEL CLIENTE", "",
                                         "Dati anagrafici:", "[table 11x2]", ""}));
        QCOMPARE(sizeOf(r.document(), QStringLiteral("SCHEDA ARCHIVIATA DEL CLIENTE")), 14.0);
        QCOMPARE(sizeOf(r.document(), QStringLiteral("Dati anagrafici:")), 12.0);
        const Table table = r.document().tables().first();
        QCOMPARE(table.fontSize(), 12.0);
        QCOMPARE(table.format(), TableFormat::Grid);
        QCOMPARE(column(table, 1),
                 (QStringList{"tipologie", "ragione sociale", "cognome e nome", "indirizzo",
                              "città", "regione", "codice fiscale", "partita iva",
                              "numero di telefono", "numero di fax", "indirizzo email"}));
        QCOMPARE(
            column(table, 2),
            (QStringList{"dati", "sig.", "Rezev Uroze", "via Po 3", "Città di Castello", "Umbria",
                         "RZVRZU70A01C745X", "01234567890", "075 999999", "", "rezev@example.it"}));
    }

    void contactCardIsRefusedWhileNoNameIsOpen()
    {
        Registry r;
        const OutputResult result = r.prints.contactCard();
        QCOMPARE(result.status, OutputResult::Status::NotSaved);
        QCOMPARE(r.dialogs.texts(),
                 QStringList{QStringLiteral("Non è stato scelto alcun cliente o fornitore.")});
        QCOMPARE(r.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QCOMPARE(r.dialogs.shown().last().title,
                 QStringLiteral("Gestrum: controllo dati immessi nella finestra attiva"));
        QVERIFY(r.opener.opened().isEmpty());
    }

    void contactCardsOfTheCurrentKindsList_data()
    {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<K>("kind");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QStringList>("names"); // column 2, row 3 of each block
        QTest::newRow("customers, one without a card")
            << "prints-registry" << K::Customer << "SCHEDA ARCHIVIATA DEL CLIENTE"
            << QStringList{"Bianchi", "", "Rezev Uroze"};
        QTest::newRow("suppliers")
            << "prints-registry" << K::Supplier << "SCHEDA ARCHIVIATA DEL FORNITORE"
            << QStringList{"Verdi, Luigi"};
        QTest::newRow("empty list: one empty block")
            << "" << K::Customer << "SCHEDA ARCHIVIATA DEL CLIENTE" << QStringList{""};
    }

    void contactCardsOfTheCurrentKindsList()
    {
        QFETCH(QString, fixture);
        QFETCH(K, kind);
        QFETCH(QString, heading);
        QFETCH(QStringList, names);
        Registry r(fixture);
        if (kind == K::Supplier)
            r.open(K::Supplier, QStringLiteral("Verdi, Luigi"));
        r.prints.contactCards();

        const QList<Table> tables = r.document().tables();
        QCOMPARE(tables.size(), names.size());
        QCOMPARE(r.outline().count(heading), names.size());
        for (int i = 0; i < names.size(); ++i)
            QCOMPARE(tables[i].cell(3, 2).text, names[i]);
        // Two blank lines close every block.
        QCOMPARE(r.outline().mid(r.outline().lastIndexOf(QStringLiteral("Dati anagrafici:")) + 1),
                 (QStringList{QStringLiteral("[table 11x2]"), "", "", ""}));
    }

    void jobCardShown_data()
    {
        QTest::addColumn<bool>("nameOpen");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("work");
        QTest::newRow("job card 2 of Rezev Uroze")
            << true << "SCHEDA LAVORO N. 2- CLIENTE Rezev Uroze"
            << "progetto di ampliamento";
        QTest::newRow("before any name is chosen") << false << "SCHEDA LAVORO N. 2- CLIENTE "
                                                   << "";
    }

    void jobCardShown()
    {
        QFETCH(bool, nameOpen);
        QFETCH(QString, title);
        QFETCH(QString, work);
        Registry r;
        if (nameOpen)
            r.open(K::Customer, QStringLiteral("Rezev Uroze"));
        r.model().setJobNumber(2);
        r.prints.jobCard();

        QCOMPARE(r.body(1), (QStringList{"", "", title, "", "[table 11x2]", ""}));
        QCOMPARE(sizeOf(r.document(), title), 16.0);
        const Table table = r.document().tables().first();
        QCOMPARE(table.fontSize(), 12.0);
        QCOMPARE(table.format(), TableFormat::Grid);
        QCOMPARE(column(table, 1),
                 (QStringList{"tipologie", "lavoro richiesto", "data incarico", "modalità",
                              "data consegna", "totale onorario", "n.cartella", "scaffale",
                              "ripiano", "responsabile", "collaboratore"}));
        QCOMPARE(table.cell(1, 2).text, QStringLiteral("dato"));
        QCOMPARE(table.cell(2, 2).text, work);
        if (nameOpen) {
            QCOMPARE(column(table, 2).mid(2),
                     (QStringList{"15/03/07", "lettera", "", "8200,00", "13", "A", "2",
                                  "ing. Rossi", "geom. Neri"}));
            QCOMPARE(r.documentName(), QStringLiteral("scheda lavoro 2 Rezev Uroze"));
        }
    }

    void jobCardsStopAtTheFirstWithoutWork_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("left");
        QTest::newRow("cards 1, 2 and 4: two printed")
            << "Rezev Uroze"
            << QStringList{"SCHEDA LAVORO N. 1- CLIENTE Rezev Uroze",
                           "SCHEDA LAVORO N. 2- CLIENTE Rezev Uroze"}
            << 3;
        QTest::newRow("card 1 empty: letterhead only") << "Bianchi" << QStringList() << 1;
    }

    void jobCardsStopAtTheFirstWithoutWork()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, titles);
        QFETCH(int, left);
        Registry r;
        r.open(K::Customer, name);
        r.prints.jobCards();

        QStringList printed;
        for (const QString &line : r.outline())
            if (line.startsWith(QStringLiteral("SCHEDA LAVORO")))
                printed.append(line);
        QCOMPARE(printed, titles);
        QCOMPARE(r.document().tables().size(), titles.size());
        if (!titles.isEmpty())
            QCOMPARE(r.document().tables().at(1).cell(2, 2).text,
                     QStringLiteral("progetto di ampliamento"));
        QCOMPARE(r.model().jobNumber(), left);
        QCOMPARE(r.documentName(), QStringLiteral("schede lavoro ") + name);
    }

    void jobCardsEndAfterTheHundredth()
    {
        Registry r;
        const DataFolder &folder = r.session.dataFolder();
        const QString cardKey = FileNames::cardKey(QStringLiteral("Bianchi"), K::Customer);
        for (int n = 1; n <= FileNames::maxJobNumber; ++n) {
            CardFields job;
            job[RegistryModel::Lav] = QStringLiteral("lavoro %1").arg(n);
            QVERIFY(RegistryFiles::writeJobCard(folder, cardKey, n, job));
        }
        r.open(K::Customer, QStringLiteral("Bianchi"));
        r.prints.jobCards();

        QCOMPARE(r.document().tables().size(), 100);
        QCOMPARE(r.document().tables().last().cell(2, 2).text, QStringLiteral("lavoro 100"));
        QCOMPARE(r.model().jobNumber(), 100);
    }
};

QTEST_GUILESS_MAIN(TestRegistryPrints)
#include "tst_registryprints.moc"
