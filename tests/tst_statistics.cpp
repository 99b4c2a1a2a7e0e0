#include "DocxBody.h"
#include "TestStudio.h"

#include "registry/RegistryModel.h"
#include "stats/PeriodRecords.h"
#include "stats/StatisticsModel.h"
#include "stats/StatisticsOptions.h"
#include "store/LedgerFiles.h"
#include "store/NameList.h"
#include "store/RegistryFiles.h"
#include "store/WebAddressFile.h"

#include <QDir>
#include <QTest>

namespace {

using End = StatisticsModel::End;
using namespace StatisticsOptions;

IncomeRow payment(const QString &amount, const QString &date, const QString &number = QString(),
                  const QString &vat = QString(), const QString &withholding = QString())
{
    IncomeRow row;
    row.acc = amount;
    row.datacc = date;
    row.nf = number;
    row.impon = number.isEmpty() ? QString() : QStringLiteral("80,00");
    row.spe = number.isEmpty() ? QString() : QStringLiteral("2,00");
    row.iv = vat;
    row.rit = withholding;
    return row;
}

OutgoingRow expense(const QString &amount, const QString &date, const QString &number,
                    const QString &vat, const QString &withholding)
{
    OutgoingRow row;
    row.sp = amount;
    row.datsp = date;
    row.nfspe = number;
    row.impsp = QStringLiteral("100,00");
    row.spesp = QStringLiteral("5,00");
    row.ivsp = vat;
    row.ritsp = withholding;
    return row;
}

// A data folder written by the test: names with contact cards, job cards
// with a fee, and their ledgers. "Today" is 10 May 2026.
struct Studio : TestStudio
{
    Studio() : model(session, session.registry(), [] { return QDate(2026, 5, 10); })
    {
        QObject::connect(&model, &StatisticsModel::busyChanged,
                         [this](bool on) { busy.append(on); });
    }
    // The busy states shown, in order.
    QList<bool> busy;

    void names(NameKind kind, const QStringList &keys)
    {
        (kind == NameKind::Customer ? customers : suppliers) = NameList();
        NameList &list = kind == NameKind::Customer ? customers : suppliers;
        for (const QString &key : keys) {
            list.append(key);
            CardFields contact;
            contact[RegistryModel::Rag] = QStringLiteral("Sig.");
            contact[RegistryModel::Nom] = key;
            contact[RegistryModel::Cod] = QStringLiteral("CF ") + key;
            contact[RegistryModel::Piv] = QStringLiteral("PI ") + key;
            QVERIFY(RegistryFiles::writeContactCard(session.dataFolder(), key, contact));
        }
        QVERIFY(RegistryFiles::writeLists(session.dataFolder(), customers, suppliers));
        session.registry().load();
    }
    QString card(NameKind kind, const QString &key, int job, const QString &assigned = QString())
    {
        CardFields fields;
        fields[RegistryModel::Lav] = QStringLiteral("rilievo");
        fields[RegistryModel::Dat] = assigned;
        fields[RegistryModel::Onor] = QStringLiteral("1000,00");
        const QString cardKey = FileNames::cardKey(key, kind);
        [&] { QVERIFY(RegistryFiles::writeJobCard(session.dataFolder(), cardKey, job, fields)); }();
        return FileNames::jobCard(cardKey, job);
    }
    void income(const QString &key, int job, const QList<IncomeRow> &rows)
    {
        IncomeTable table;
        std::copy(rows.cbegin(), rows.cend(), table.begin());
        QVERIFY(LedgerFiles::writeIncome(session.dataFolder(), card(NameKind::Customer, key, job),
                                         table));
    }
    void outgoings(const QString &key, int job, const QList<OutgoingRow> &rows)
    {
        OutgoingTable table;
        std::copy(rows.cbegin(), rows.cend(), table.begin());
        QVERIFY(LedgerFiles::writeOutgoings(session.dataFolder(),
                                            card(NameKind::Supplier, key, job), table));
    }
    void period(int startMonth, int startYear, int endMonth, int endYear)
    {
        model.setYear(End::End, endYear);
        model.setMonth(End::End, endMonth);
        model.setYear(End::Start, startYear);
        model.setMonth(End::Start, startMonth);
        dialogs.clear();
    }
    QStringList documents() const
    {
        QDir folder(dir->filePath(QStringLiteral("documenti")));
        return folder.entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    }
    DocxBody document(const QString &name) const
    {
        return DocxBody::ofFile(dir->filePath(QStringLiteral("documenti/") + name));
    }

    NameList customers;
    NameList suppliers;
    StatisticsModel model;
};

// Two customers and two suppliers with a little of everything in 2005.
void smallStudio(Studio &s)
{
    s.names(NameKind::Customer, {"Bianchi Anna", "Rezev Uroze"});
    s.names(NameKind::Supplier, {"Geo Srl", "Verdi Carlo"});
    s.income("Bianchi Anna", 1,
             {payment("122,00", "15/01/05", "1/05", "22,00", "16,00"),
              payment("100,00", "31/03/05"), payment("50,00", "01/04/05", "2/05", "9,00")});
    s.income("Rezev Uroze", 1, {payment("1.220,50", "10/02/05", "3/05", "220,00", "200,25")});
    s.outgoings("Geo Srl", 1, {expense("61,00", "20/03/05", "F1", "11,00", "20,00")});
    s.outgoings("Verdi Carlo", 1, {expense("244,00", "28/02/05", "F2", "44,00", "")});
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void theWindowOpensOnTheWholeCurrentYear()
    {
        Studio s;
        QCOMPARE(s.model.period().startMonth, 1);
        QCOMPARE(s.model.period().endMonth, 12);
        QCOMPARE(s.model.period().startYear, 2026);
        QCOMPARE(s.model.period().endYear, 2026);
        QCOMPARE(s.model.stepHint(), QStringLiteral("visualizza le informazioni cliccando sul "
                                                    "tasto con il punto interrogativo"));
        const QStringList years = StatisticsPeriod::yearTexts(2026);
        QCOMPARE(years.first(), QStringLiteral("2001"));
        QCOMPARE(years.last(), QStringLiteral("2036"));
    }

    void theSentences_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("sentence");
        const QString p = QStringLiteral("Nel periodo da gennaio 2005 a marzo 2005 ");
        QTest::newRow("1") << int(Totals)
                           << p + "le entrate totali sono state di euro 1.442,50; mentre le uscite "
                                  "totali sono state di euro 305,00_";
        QTest::newRow("2") << int(VatBalance)
                           << p + "l'iva sulle fatture è stata di euro 242,00; mentre l'iva "
                                  "pagata sugli acquisti è stata di euro 55,00_  Bisogna versare "
                                  "l'iva di euro 187,00_";
        QTest::newRow("3") << int(MonthlyAverage)
                           << p + "la media mensile delle entrate totali è stata di euro 480,83_";
        QTest::newRow("4") << int(Invoiced)
                           << p + "il totale lordo del fatturato è di euro 1.342,50; mentre il "
                                  "totale da fatturare è di euro 100,00_";
        QTest::newRow("6") << int(InvoicesIssued) << p + "le fatture emesse sono state  2_";
        QTest::newRow("7") << int(InvoicesToIssue) << p + "le fatture ancora da emettere sono  1_";
        QTest::newRow("8") << int(WithholdingSuffered)
                           << p + "le ritenute subite sono state di euro  216.25_";
        QTest::newRow("9") << int(WithholdingMade)
                           << p + "le ritenute effettuate sono state di euro 20,00_";
    }
    void theSentences()
    {
        QFETCH(int, option);
        QFETCH(QString, sentence);
        Studio s;
        smallStudio(s);
        s.period(1, 2005, 3, 2005);
        s.model.choose(option);
        QCOMPARE(s.model.result(), sentence);
        QVERIFY(s.model.isPeriodEnabled());
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(s.model.stepHint(), StatisticsModel::chosenHint());
    }

    void thePeriodEdgesAndBadDates()
    {
        Studio s;
        s.names(NameKind::Customer, {"Bianchi Anna"});
        s.names(NameKind::Supplier, {});
        // 31/03/05 is inside January to March 2005, 01/04/05 outside; dates
        // that are not dates are never inside; an empty date ends the ledger.
        s.income("Bianchi Anna", 1,
                 {payment("30,00", "31/03/05"), payment("7,00", "01/04/05"),
                  payment("5,00", "31/02/05"), payment("5,00", "xx/03/05"),
                  payment("5,00", "1/3/05"), payment("5,00", ""), payment("9,00", "01/01/05")});
        s.period(1, 2005, 3, 2005);
        s.model.choose(Totals);
        QVERIFY(
            s.model.result().contains(QStringLiteral("entrate totali sono state di euro 30,00;")));
        s.model.choose(MonthlyAverage);
        QVERIFY(s.model.result().endsWith(QStringLiteral("euro 10,00_")));
    }

    // The statistics scan the ledgers in memory: they must see the records
    // the ledger files give, whatever the shape of the file.
    void theLedgersAreReadAsTheLedgerFilesReadThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        const QByteArray empty = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        QTest::newRow("rows, an empty date, rows") << QByteArray(
            "\"10,00\",\"01/02/05\",\"1/05\",\"8,00\",\"\",\"\",\"1,00\",\"\",\"n\"\r\n"
            "\"5,00\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
            "\"7,00\",\"03/02/05\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        QTest::newRow("unused rows end it")
            << QByteArray("\"10,00\",\"01/02/05\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n") + empty +
                   QByteArray("\"7,00\",\"03/02/05\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        QTest::newRow("unquoted, blanks, line feeds, junk after quotes")
            << QByteArray("7 ,01/02/05,\"2/05\"x,8,\"\",\"\",\"\xe8\",\"\",\"caff\xe8\"\n"
                          "  \"3,00\", \"28/02/05\" ,,,,,,,\r"
                          "\"4,00\",\"01/03/05\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n");
        QTest::newRow("cut in a record")
            << QByteArray("\"10,00\",\"01/02/05\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                          "\"4,00\",\"01/03/05\",\"\",\"\"");
        QTest::newRow("not dates") << QByteArray("\"1,00\",\"99/99/99\",,,,,,,\r\n"
                                                 "\"2,00\",\"01/02/\xe8"
                                                 "05\",,,,,,,\r\n"
                                                 "\"3,00\",\"29/02/08\",,,,,,,\r\n");
    }
    void theLedgersAreReadAsTheLedgerFilesReadThem()
    {
        QFETCH(QByteArray, bytes);
        Studio s;
        const QString card = FileNames::jobCard(QStringLiteral("Bianchi Anna-schedaC"), 1);
        QVERIFY(s.session.dataFolder().writeBytes(FileNames::income(card), bytes));
        StatisticsPeriod period;
        period.startYear = StatisticsPeriod::firstYear;
        period.endYear = StatisticsPeriod::lastYear(2026);
        QList<IncomeRow> expected;
        for (const IncomeRow &row : LedgerFiles::readIncome(s.session.dataFolder(), card)) {
            if (row.datacc.isEmpty())
                break;
            if (period.contains(row.datacc))
                expected.append(row);
        }
        QVERIFY(!expected.isEmpty());
        QCOMPARE(PeriodRecords::income(s.session.dataFolder(), card, period), expected);
    }

    void thePeriodChecks()
    {
        Studio s;
        smallStudio(s);
        // November 2004 to February 2005 is accepted; with no option chosen
        // a change runs statistic 1.
        s.period(11, 2004, 2, 2005);
        s.model.setMonth(End::End, 2);
        QVERIFY(s.dialogs.shown().isEmpty());
        QCOMPARE(s.model.lastOption(), int(Totals));
        QCOMPARE(s.model.result(),
                 QStringLiteral("Nel periodo da novembre 2004 a febbraio 2005 le entrate totali "
                                "sono state di euro 1.342,50; mentre le uscite totali sono "
                                "state di euro 244,00_"));

        // The end before the start: the message, the choice stays, nothing runs.
        s.model.choose(InvoicesIssued);
        const QString before = s.model.result();
        s.model.setYear(End::End, 2004);
        s.model.setMonth(End::End, 1);
        QCOMPARE(s.dialogs.shown().size(), 2);
        for (const FakeDialogs::Shown &shown : s.dialogs.shown()) {
            QCOMPARE(shown.text, QStringLiteral("Scegliere periodi in sequenza temporale."));
            QCOMPARE(shown.icon, Dialogs::Icon::Critical);
            QCOMPARE(shown.title, s.session.values().checkTitle);
        }
        QCOMPARE(s.model.period().endMonth, 1);
        QCOMPARE(s.model.result(), before);
        // Equal years, end month before the start month.
        s.dialogs.clear();
        s.model.setMonth(End::End, 12);
        QVERIFY(s.dialogs.shown().isEmpty());
        QVERIFY(s.model.result().startsWith(
            QStringLiteral("Nel periodo da novembre 2004 a dicembre 2004 le fatture emesse")));
        // A change reruns the option last chosen.
        s.model.setMonth(End::End, 10);
        QCOMPARE(s.dialogs.lastText(), StatisticsModel::sequenceMessage());
    }

    void equalVatGivesNoBalance()
    {
        Studio s;
        s.names(NameKind::Customer, {"Bianchi Anna"});
        s.names(NameKind::Supplier, {"Geo Srl"});
        s.income("Bianchi Anna", 1, {payment("122,00", "15/01/05", "1/05", "22,00")});
        s.outgoings("Geo Srl", 1, {expense("122,00", "16/01/05", "F1", "22,00", "")});
        s.period(1, 2005, 12, 2005);
        s.model.choose(VatBalance);
        QVERIFY(s.model.result().endsWith(QStringLiteral("è stata di euro 22,00_  ")));
        QVERIFY(!s.model.result().contains(QStringLiteral("versare")));
        QVERIFY(!s.model.result().contains(QStringLiteral("credito")));
        s.outgoings("Geo Srl", 1, {expense("122,00", "16/01/05", "F1", "30,00", "")});
        s.model.choose(VatBalance);
        QVERIFY(
            s.model.result().endsWith(QStringLiteral("Esiste un credito di iva di euro 8,00_")));
    }

    void statisticFiveCountsTheCurrentYearsCards()
    {
        Studio s;
        s.names(NameKind::Customer, {"Bianchi Anna", "Rezev Uroze", "Neri Ugo"});
        s.names(NameKind::Supplier, {"Geo Srl"});
        s.card(NameKind::Customer, "Bianchi Anna", 1, "03/02/26");
        s.card(NameKind::Customer, "Bianchi Anna", 2, "03/02/05");
        // Counted beyond a card without fee: the archive sees every number.
        s.card(NameKind::Customer, "Rezev Uroze", 4, "30/11/26");
        s.card(NameKind::Supplier, "Geo Srl", 1, "01/01/26");
        s.period(1, 2005, 3, 2005);
        s.model.choose(Counts);
        QCOMPARE(s.model.result(),
                 QStringLiteral("Il numero totale di clienti archiviati è  3; il numero totale "
                                "di fornitori è  1; il numero totale delle schede è  3_"));
        QVERIFY(!s.model.isPeriodEnabled());
    }

    void aPeriodInTheFuture()
    {
        Studio s;
        s.names(NameKind::Customer, {"Bianchi Anna"});
        s.names(NameKind::Supplier, {});
        s.income("Bianchi Anna", 1, {payment("10,00", "05/06/27", "1/27")});
        s.period(1, 2027, 12, 2027);
        s.model.choose(InvoicesIssued);
        QCOMPARE(s.model.result(),
                 QStringLiteral("Nel periodo da gennaio 2027 a dicembre 2027 le fatture emesse "
                                "sono state  1_"));
    }

    void theCertifications()
    {
        Studio s;
        QStringList keys;
        for (int i = 1; i <= 7; ++i)
            keys.append(QStringLiteral("Fornitore %1").arg(i));
        s.names(NameKind::Customer, {});
        s.names(NameKind::Supplier, keys);
        // Withholding 0,00 is no withholding.
        s.outgoings("Fornitore 1", 1, {expense("100,00", "10/03/05", "A1", "", "0,00")});
        s.outgoings("Fornitore 6", 1,
                    {expense("1.000,00", "10/03/05", "B1", "", "200,00"),
                     expense("50,00", "11/03/05", "B2", "", ""),
                     expense("500,00", "12/12/05", "B3", "", "100,00"),
                     expense("500,00", "12/12/04", "B0", "", "100,00")});
        s.outgoings("Fornitore 7", 1, {expense("300,00", "01/06/05", "C1", "", "60,00")});

        // No withholding in the year: no document, and the user is told.
        s.period(1, 2003, 12, 2003);
        s.model.choose(Certifications);
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Nessuna ritenuta operata sulle fatture dei fornitori nell'anno "
                                "2003: non ci sono dichiarazioni da scrivere."));
        QVERIFY(s.documents().isEmpty());
        s.model.choose(Totals);

        // Only a whole year.
        s.period(2, 2005, 12, 2005);
        s.model.choose(Certifications);
        QCOMPARE(s.dialogs.lastText(), StatisticsModel::wholeYearMessage());
        QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
        QVERIFY(s.documents().isEmpty());

        // A valid change runs the certifications again.
        s.dialogs.clear();
        s.model.setMonth(End::Start, 1);
        const QStringList written = s.documents();
        QCOMPARE(written, (QStringList{"dichiarazione ritenute 2005 Fornitore 6.docx",
                                       "dichiarazione ritenute 2005 Fornitore 7.docx"}));
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Documenti scritti: 2, nella cartella \"%1\".")
                     .arg(QDir::toNativeSeparators(s.dir->filePath(QStringLiteral("documenti")))));
        QVERIFY(s.opener.opened().isEmpty());
        QVERIFY(s.model.result().isEmpty());
        // Busy while gathering and writing, and no longer once it is told.
        QVERIFY(!s.busy.isEmpty());
        QCOMPARE(s.busy.count(true), s.busy.count(false));
        QCOMPARE(s.busy.last(), false);

        const DocxBody six = s.document(written.at(0));
        QCOMPARE(six.tables.size(), 1);
        QCOMPARE(six.tables[0].texts(),
                 (QList<QStringList>{
                     {"numero fattura", "data fattura", "lordo", "imponibile", "non soggetto",
                      "iva", "ritenuta", "netto corrisposto"},
                     {"B1", "10/03/05", "1.000,00", "100,00", "5,00", "", "200,00", "800,00"},
                     {"B3", "12/12/05", "500,00", "100,00", "5,00", "", "100,00", "400,00"},
                     {"totali", "", "1.500,00", "200,00", "10,00", "0,00", "300,00", "1.200,00"}}));
        QCOMPARE(six.tables[0].rows[1][7].alignment, QStringLiteral("right"));
        const QString text = six.texts().join(u'\n');
        QVERIFY(
            text.contains(QStringLiteral("Certificazione dei compensi assoggettati a ritenuta.")));
        QVERIFY(text.contains(QString(80, u' ') + QStringLiteral("Fornitore 6")));
        QVERIFY(text.contains(QStringLiteral("Si certifica che durante l'anno 2005 sono stati "
                                             "corrisposti")));
        QVERIFY(text.contains(QStringLiteral("data: 10/05/2026")));
        QVERIFY(text.contains(QStringLiteral("(timbro e firma)")));
        QVERIFY(!text.contains(QStringLiteral("Fornitore 7")));
        QVERIFY(s.document(written.at(1))
                    .texts()
                    .join(u'\n')
                    .contains(QString(80, u' ') + QStringLiteral("Fornitore 7")));
    }

    void theNameLists()
    {
        Studio s;
        smallStudio(s);
        s.names(NameKind::Customer,
                {"Bianchi Anna", "Rezev Uroze", "Zeta Zoe", "Zorro Senza Scheda"});
        QVERIFY(QFile::remove(
            s.session.dataFolder().filePath(FileNames::contactCard("Zorro Senza Scheda"))));
        s.period(1, 2005, 3, 2005);
        s.model.choose(NameLists);
        QCOMPARE(s.opener.opened().size(), 2);
        QVERIFY(!s.model.isPeriodEnabled());
        const DocxBody customers = DocxBody::ofFile(s.opener.opened().at(0));
        QCOMPARE(
            customers.tables[0].texts(),
            (QList<QStringList>{
                {"numero", "nome", "codice fiscale", "partita iva", "imponibile", "iva",
                 "non imponibile"},
                {"1", "Bianchi Anna", "CF Bianchi Anna", "PI Bianchi Anna", "80,00", "22,00",
                 "2,00"},
                {"2", "Rezev Uroze", "CF Rezev Uroze", "PI Rezev Uroze", "80,00", "220,00", "2,00"},
                {"3", "Zeta Zoe", "CF Zeta Zoe", "PI Zeta Zoe", "0,00", "0,00", "0,00"},
                {"4", "Zorro Senza Scheda", "", "", "0,00", "0,00", "0,00"}}));
        QVERIFY(customers.texts().contains(QStringLiteral("Elenco clienti")));
        const DocxBody suppliers = DocxBody::ofFile(s.opener.opened().at(1));
        QCOMPARE(suppliers.tables[0].texts().at(2),
                 (QStringList{"2", "Verdi Carlo", "CF Verdi Carlo", "PI Verdi Carlo", "100,00",
                              "44,00", "5,00"}));
        QVERIFY(s.dialogs.lastText().startsWith(QStringLiteral("Documenti scritti: 2,")));
        QCOMPARE(s.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
    }

    void theResultPrint()
    {
        Studio s;
        smallStudio(s);
        s.period(1, 2005, 3, 2005);
        s.model.choose(WithholdingMade);
        s.model.printResult();
        QCOMPARE(s.opener.opened().size(), 1);
        const QStringList texts = DocxBody::ofFile(s.opener.opened().at(0)).texts();
        QCOMPARE(texts.last(), s.model.result());
        QCOMPARE(s.model.stepHint(), QStringLiteral("ho visualizzato i risultati su WORD"));
    }

    void theWebPages()
    {
        Studio s;
        s.model.choose(Laws);
        QCOMPARE(s.browser.opened(), QStringList{address(Laws)});
        QVERIFY(address(Laws).startsWith(QStringLiteral("https://www.normattiva.it")));
        QVERIFY(explanation(Laws).contains(address(Laws)));
        QVERIFY(!s.model.isPeriodEnabled());
        // A period change opens the page again.
        s.model.setMonth(End::Start, 2);
        QCOMPARE(s.browser.opened().size(), 2);
        // The studio's own address, when it gave one.
        QVERIFY(WebAddressFile::write(s.session.dataFolder(),
                                      {{"leggi", "https://example.org/leggi"}}));
        s.model.choose(Laws);
        QCOMPARE(s.browser.opened().last(), QStringLiteral("https://example.org/leggi"));
        s.model.explain(Laws);
        QVERIFY(
            s.model.explained().endsWith(QStringLiteral("Indirizzo: https://example.org/leggi")));
        s.browser.succeeds = false;
        s.model.choose(Software);
        QVERIFY(s.dialogs.lastText().contains(address(Software)));
        QCOMPARE(s.dialogs.shown().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
