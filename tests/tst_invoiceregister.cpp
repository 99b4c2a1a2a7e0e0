#include "DocxBody.h"
#include "TestStudio.h"

#include "invoices/InvoiceLedgerReader.h"
#include "invoices/InvoiceRegisterModel.h"
#include "invoices/InvoiceRegisterRules.h"
#include "registry/RegistryModel.h"
#include "shell/YearRange.h"
#include "store/FileNames.h"
#include "store/LedgerFiles.h"
#include "store/RegistryFiles.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

namespace {

using Table = InvoiceRegisterModel::Table;

QStringList numbers(const QList<IssuedInvoice> &invoices)
{
    QStringList shown;
    for (const IssuedInvoice &invoice : invoices)
        shown.append(invoice.customer + u' ' + invoice.number);
    return shown;
}

// The registers on the "accounts-numbering" folder: Rezev Uroze has job
// cards 1 to 4 with card 3 without fee, Bianchi Anna card 1, the supplier
// Tipografia Neri card 1 with an outgoings file.
struct Registers : TestStudio
{
    Registers()
        : TestStudio(QStringLiteral("accounts-numbering")), model(session, session.registry())
    {
        session.registry().load();
    }
    const DataFolder &folder() const { return session.dataFolder(); }
    InvoiceRegisterModel model;
};

CardFields jobWithFee(const QString &job, const QString &date)
{
    CardFields card;
    card[RegistryModel::Lav] = job;
    card[RegistryModel::Dat] = date;
    card[RegistryModel::Onor] = QStringLiteral("100,00");
    return card;
}

} // namespace

class TestInvoiceRegister : public QObject
{
    Q_OBJECT

private slots:
    void issuedYear_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("issued");
        QTest::newRow("3/04 in 2004") << "3/04" << 2004 << true;
        QTest::newRow("3/04 not in 2005") << "3/04" << 2005 << false;
        QTest::newRow("bare 12 in 2012") << "12" << 2012 << true;
        QTest::newRow("no number") << "" << 2000 << false;
        QTest::newRow("past 2020") << "4/31" << 2031 << true;
    }
    void issuedYear()
    {
        QFETCH(QString, number);
        QFETCH(int, year);
        QFETCH(bool, issued);
        QCOMPARE(InvoiceRegisterRules::isIssuedIn(number, year), issued);
    }

    void paidYear_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("paid");
        QTest::newRow("15/01/05 in 2005") << "FT 3"
                                          << "15/01/05" << 2005 << true;
        QTest::newRow("15/01/05 not in 2006") << "FT 3"
                                              << "15/01/05" << 2006 << false;
        QTest::newRow("no purchase-invoice number") << ""
                                                    << "15/01/05" << 2005 << false;
        QTest::newRow("no date") << "FT 3"
                                 << "" << 2000 << false;
    }
    void paidYear()
    {
        QFETCH(QString, number);
        QFETCH(QString, date);
        QFETCH(int, year);
        QFETCH(bool, paid);
        QCOMPARE(InvoiceRegisterRules::isPaidIn(number, date, year), paid);
    }

    void rounding_data()
    {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("parts");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("nothing") << "" << QStringList{} << qint64(0);
        QTest::newRow("exact") << "1.220,00" << QStringList{"996,73", "0,00", "19,94", "203,33"}
                               << qint64(0);
        QTest::newRow("one cent") << "100,00" << QStringList{"81,96", "18,03"} << qint64(1);
        QTest::newRow("empty parts count 0")
            << "12,50" << QStringList{"", "", "12,50"} << qint64(0);
        QTest::newRow("half a cent up") << "10,005" << QStringList{"10,00"} << qint64(1);
        QTest::newRow("minus half a cent up") << "9,995" << QStringList{"10,00"} << qint64(0);
        QTest::newRow("short by a cent") << "99,99" << QStringList{"81,96", "18,04"} << qint64(-1);
    }
    void rounding()
    {
        QFETCH(QString, total);
        QFETCH(QStringList, parts);
        QFETCH(qint64, cents);
        QCOMPARE(InvoiceRegisterRules::roundingCents(total, parts), cents);
    }

    void vatBalance_data()
    {
        QTest::addColumn<qint64>("paid");
        QTest::addColumn<qint64>("issued");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("caption");
        QTest::newRow("debt") << qint64(10000) << qint64(22000) << "-120,00"
                              << "Iva a debito euro";
        QTest::newRow("credit") << qint64(22000) << qint64(10000) << "120,00"
                                << "Iva a credito euro";
        QTest::newRow("zero") << qint64(0) << qint64(0) << "0,00"
                              << "Iva a credito euro";
        QTest::newRow("thousands") << qint64(0) << qint64(123456789) << "-1.234.567,89"
                                   << "Iva a debito euro";
    }
    void vatBalance()
    {
        QFETCH(qint64, paid);
        QFETCH(qint64, issued);
        QFETCH(QString, amount);
        QFETCH(QString, caption);
        const auto balance = InvoiceRegisterRules::vatBalance(paid, issued);
        QCOMPARE(balance.amount, amount);
        QCOMPARE(balance.caption, caption);
    }

    // The registers read the ledgers with their own scanner: it must find
    // the rows the ledger's reader finds.
    void ledgerScanAgreesWithTheLedgerReader_data()
    {
        QTest::addColumn<QByteArray>("income");
        QTest::addColumn<QByteArray>("outgoings");
        const QByteArray empty9 = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        const QByteArray empty8 = "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
        QTest::newRow("as written")
            << "\"1.220,00\",\"15/03/07\",\"1/07\",\"996,73\",\"0,00\",\"19,93\",\"203,33\","
               "\"199,35\",\"acconto, bonifico "
               "\x80\"\r\n\"500,00\",\"02/04/07\",\"\",\"\",\"\",\"\","
               "\"\",\"\",\"saldo\"\r\n" +
                   empty9.repeated(98)
            << "\"61,00\",\"20/03/07\",\"FT 12\",\"copie\",\"50,00\",\"\",\"11,00\",\"\"\r\n" +
                   empty8.repeated(99);
        QTest::newRow("unquoted values, blanks, bare line feeds")
            << QByteArray("  100 ,01/01/07,3/07 ,,,,,,\n\"200\" , \"02/02/07\",\"4/07\",,,,,,\n")
            << QByteArray("10,\"01/01/07\",FT 1,x,,,,\n") + empty8 + "20,02/02/07,FT 2,y,,,,\n";
        QTest::newRow("short file") << QByteArray("\"100,00\",\"01/01/07\",\"3/07\",\"\"")
                                    << QByteArray("\"10,00\",\"01/01/07\",\"FT 1\"");
        QTest::newRow("invoice after a row without amount")
            << empty9 + "\"100,00\",\"01/01/07\",\"3/07\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
            << empty8.repeated(99) + "\"10,00\",\"01/01/07\",\"FT 9\",\"\",\"\",\"\",\"\",\"\"\r\n";
        QTest::newRow("empty") << QByteArray() << QByteArray();
    }
    void ledgerScanAgreesWithTheLedgerReader()
    {
        QFETCH(QByteArray, income);
        QFETCH(QByteArray, outgoings);
        TestStudio studio;
        const QString card = FileNames::jobCard(QStringLiteral("Rossi-schedaC"), 1);
        QVERIFY(studio.session.dataFolder().writeBytes(FileNames::income(card), income));
        QVERIFY(studio.session.dataFolder().writeBytes(FileNames::outgoings(card), outgoings));
        QList<IncomeRow> expectedIncome;
        for (const IncomeRow &row : LedgerFiles::readIncome(studio.session.dataFolder(), card)) {
            if (!row.isPayment())
                break;
            if (row.isInvoiced())
                expectedIncome.append(row);
        }
        QList<OutgoingRow> expectedOutgoings;
        for (const OutgoingRow &row : LedgerFiles::readOutgoings(studio.session.dataFolder(), card))
            if (!row.nfspe.isEmpty())
                expectedOutgoings.append(row);
        QCOMPARE(InvoiceLedgerReader::invoiced(studio.session.dataFolder(), card), expectedIncome);
        QCOMPARE(InvoiceLedgerReader::purchaseInvoices(studio.session.dataFolder(), card),
                 expectedOutgoings);
    }

    void yearsReachPastTheCurrentOne()
    {
        QCOMPARE(YearRange::first, 2001);
        QCOMPARE(YearRange::last(), QDate::currentDate().year() + 10);
        QCOMPARE(YearRange::clamped(1999), 2001);
        QCOMPARE(YearRange::clamped(3000), YearRange::last());
    }

    // Issued invoices by their number, with each name's walk ending at its
    // first job card without fee (Rezev Uroze's card 4 holds 7/07, unseen).
    void issuedInvoicesOfAYear()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(numbers(r.model.issued()), (QStringList{"Rezev Uroze 1/07", "Rezev Uroze 2/07"}));
        const IssuedInvoice &first = r.model.issued().first();
        QCOMPARE(first.date, QStringLiteral("15/03/07"));
        QCOMPARE(first.withholding, QStringLiteral("199,35"));
        QCOMPARE(first.rounding, qint64(1)); // 1.220,00 - 996,73 - 0 - 19,93 - 203,33
        QCOMPARE(r.model.caption(Table::Issued), QStringLiteral("fatture emesse nell'anno 2007"));
        QCOMPARE(r.model.totals(Table::Issued),
                 (QStringList{"2.444,00", "1.996,73", "0,00", "39,93", "407,33", "399,35", "1"}));

        r.model.setYear(Table::Issued, 2031); // numbered 1/31 and 2/31, dated in other years
        QCOMPARE(numbers(r.model.issued()), (QStringList{"Bianchi Anna 2/31", "Rezev Uroze 1/31"}));
        // An invoice without figures shows its withholding as 0,00.
        QCOMPARE(r.model.issued().first().withholding, QStringLiteral("0,00"));
        QCOMPARE(r.model.issued().first().rounding, qint64(40000));
    }

    void paidInvoicesAndTheBalance()
    {
        Registers r;
        r.model.setYear(Table::Paid, 2007);
        r.model.setYear(Table::Issued, 2007);
        // Only the suppliers' outgoings: the customer's "FT 12" is not a purchase paid.
        QCOMPARE(r.model.count(Table::Paid), 1);
        const PaidInvoice &paid = r.model.paid().first();
        QCOMPARE(paid.supplier, QStringLiteral("Tipografia Neri"));
        QCOMPARE(paid.number, QStringLiteral("FT 7"));
        QCOMPARE(paid.type, QStringLiteral("copie"));
        QCOMPARE(paid.rounding, std::optional<qint64>(0));
        QCOMPARE(r.model.totals(Table::Paid),
                 (QStringList{"122,00", "100,00", "0,00", "22,00", "0,00", "0"}));
        QCOMPARE(r.model.comment(), QStringLiteral("dati archiviati relativi a tutto l'anno "));
        QCOMPARE(r.model.balance(), QStringLiteral("-385,33"));
        QCOMPARE(r.model.balanceCaption(), QStringLiteral("Iva a debito euro"));

        // A change of the issued year alone updates the balance too.
        r.model.setYear(Table::Issued, 2006);
        QCOMPARE(r.model.balance(), QStringLiteral("22,00"));
        QCOMPARE(r.model.balanceCaption(), QStringLiteral("Iva a credito euro"));
    }

    void emptyYear()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2019);
        r.model.setYear(Table::Paid, 2019);
        QCOMPARE(r.model.count(Table::Issued), 0);
        QCOMPARE(r.model.totals(Table::Issued),
                 (QStringList{"0,00", "0,00", "0,00", "0,00", "0,00", "0,00", "0"}));
        QCOMPARE(r.model.balance(), QStringLiteral("0,00"));
        QCOMPARE(r.model.balanceCaption(), QStringLiteral("Iva a credito euro"));
    }

    // The year changed back reads the ledgers again once something was
    // written, and only then.
    void ledgersWrittenAreReadAgain()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(r.model.count(Table::Issued), 2);
        const QString card = FileNames::jobCard(QStringLiteral("Bianchi Anna-schedaC"), 1);
        IncomeTable rows = LedgerFiles::readIncome(r.folder(), card);
        rows[2] = {"50,00", "01/09/07", "9/07", "", "", "", "", "", ""};
        QVERIFY(LedgerFiles::writeIncome(r.folder(), card, rows));
        r.model.setYear(Table::Issued, 2006);
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(numbers(r.model.issued()),
                 (QStringList{"Bianchi Anna 9/07", "Rezev Uroze 1/07", "Rezev Uroze 2/07"}));
    }

    // Changing the year back and forth reads nothing again while no file of
    // the folder was replaced (every save replaces its file whole); opening
    // the window always reads afresh.
    void unchangedLedgersAreNotReadAgain()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2007);
        const QString income = r.folder().filePath(
            FileNames::income(FileNames::jobCard(QStringLiteral("Bianchi Anna-schedaC"), 1)));
        QFile inPlace(income);
        // The first row's invoice 5/06 becomes 5/07, the file rewritten in place.
        QVERIFY(inPlace.open(QIODevice::ReadWrite));
        QVERIFY(inPlace.readLine().startsWith("\"400,00\",\"12/12/06\",\"5/06\""));
        QVERIFY(inPlace.seek(0));
        inPlace.write("\"400,00\",\"12/12/07\",\"5/07\"");
        inPlace.close();
        r.model.setYear(Table::Issued, 2006);
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(r.model.count(Table::Issued), 2);
        r.model.open();
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(r.model.count(Table::Issued), 3);
    }

    // The walk stops at a payment without amount: what follows is not read.
    void incomeRowsEndAtTheFirstWithoutAmount()
    {
        Registers r;
        const QString card = FileNames::jobCard(QStringLiteral("Bianchi Anna-schedaC"), 1);
        IncomeTable rows = LedgerFiles::readIncome(r.folder(), card);
        rows[3] = {"50,00", "01/09/07", "9/07", "", "", "", "", "", ""};
        QVERIFY(LedgerFiles::writeIncome(r.folder(), card, rows));
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(r.model.count(Table::Issued), 2);
    }

    void theRegistryIsBroughtBack()
    {
        Registers r;
        RegistryModel &registry = r.session.registry();
        registry.select(NameKind::Customer, 2);
        registry.setJobNumber(1);
        registry.setJobField(RegistryModel::Coll, QStringLiteral("typed, not saved"));
        r.model.open();
        QCOMPARE(registry.currentPosition(), 2);
        QCOMPARE(registry.job()[RegistryModel::Coll], QStringLiteral("typed, not saved"));
        QCOMPARE(r.model.year(Table::Issued), QDate::currentDate().year());
        QCOMPARE(r.model.year(Table::Paid), QDate::currentDate().year());
    }

    // Past 2000 invoices in a year the list stops and the step hint says so.
    void moreInvoicesThanTheListHolds()
    {
        Registers r;
        const QString key = QStringLiteral("Bianchi Anna-schedaC");
        int number = 0;
        for (int n = 1; n <= 21; ++n) {
            QVERIFY(RegistryFiles::writeJobCard(r.folder(), key, n,
                                                jobWithFee(QStringLiteral("lavoro"), "01/01/09")));
            IncomeTable rows;
            for (IncomeRow &row : rows)
                row = {"10,00", "01/01/09", QString::number(++number) + "/09", "", "", "", "",
                       "",      ""};
            QVERIFY(LedgerFiles::writeIncome(r.folder(), FileNames::jobCard(key, n), rows));
        }
        r.model.setYear(Table::Issued, 2009);
        QCOMPARE(r.model.count(Table::Issued), InvoiceRegisterModel::issuedCapacity);
        QCOMPARE(r.model.issued().last().number, QStringLiteral("2000/09"));
        QVERIFY(r.model.stepHint().contains(QStringLiteral("2000 fatture emesse")));
        r.model.setYear(Table::Issued, 2007);
        QCOMPARE(r.model.stepHint(), InvoiceRegisterModel::idleHint());
    }

    void printedTables()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2007);
        r.model.setYear(Table::Paid, 2007);
        r.model.print();
        QCOMPARE(r.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
        QCOMPARE(r.opener.opened().size(), 1);
        const DocxBody docx = DocxBody::ofFile(r.opener.opened().first());
        QCOMPARE(docx.tables.size(), 2);
        const QList<QStringList> issued = docx.tables[0].texts();
        QCOMPARE(issued.size(), 4);
        QCOMPARE(issued[0],
                 (QStringList{"n.d'ordine", "cliente", "data", "n.fattura", "totale fattura",
                              "imponibile", "spese", "cassa nazionale", "iva", "ritenute", "+/-"}));
        QCOMPARE(issued[1], (QStringList{"1", "Rezev Uroze", "15/03/07", "1/07", "1.220,00",
                                         "996,73", "0,00", "19,93", "203,33", "199,35", "1"}));
        QCOMPARE(issued[3], (QStringList{"totali euro", "", "", "", "2.444,00", "1.996,73", "0,00",
                                         "39,93", "407,33", "399,35", "1"}));
        QCOMPARE(docx.tables[0].rows[1][4].alignment, QStringLiteral("right"));
        const QList<QStringList> paid = docx.tables[1].texts();
        QCOMPARE(paid.size(), 3);
        QCOMPARE(paid[1], (QStringList{"1", "Tipografia Neri", "04/05/07", "copie", "122,00",
                                       "100,00", "", "22,00", "0,00", "0"}));
        QCOMPARE(paid[2].first(), QStringLiteral("totali euro"));
        // After a line break, below the tables.
        QCOMPARE(docx.texts().last(), QStringLiteral("\vIva a debito euro: -385,33"));
        QVERIFY(docx.texts().contains(QStringLiteral("dati archiviati relativi a tutto l'anno ")));
    }

    void emptyPrint()
    {
        Registers r;
        r.model.setYear(Table::Issued, 2019);
        r.model.setYear(Table::Paid, 2019);
        r.model.print();
        const DocxBody docx = DocxBody::ofFile(r.opener.opened().first());
        QCOMPARE(docx.tables.size(), 2);
        QCOMPARE(docx.tables[0].texts().size(), 2); // header and totals
        QCOMPARE(docx.tables[0].texts()[1].last(), QStringLiteral("0"));
        QCOMPARE(docx.tables[1].texts().size(), 2);
    }
};

QTEST_GUILESS_MAIN(TestInvoiceRegister)
#include "tst_invoiceregister.moc"
