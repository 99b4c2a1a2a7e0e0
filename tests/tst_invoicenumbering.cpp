#include "DocxBody.h"
#include "Fixtures.h"
#include "TestStudio.h"

#include "accounts/InvoiceNumberReader.h"
#include "accounts/InvoiceNumbering.h"
#include "accounts/LedgerModel.h"
#include "registry/RegistryModel.h"
#include "shell/DateCheck.h"
#include "store/LedgerFiles.h"

#include <QDir>
#include <QTest>

namespace {

const QString rezevCard1 = QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate");

// Issued invoices stored in the fixture folder "accounts-numbering":
//   Rezev Uroze, job card 1: 1/07; job card 2: 2/07 and 1/31; job card 3 has
//   no fee, so job card 4 (7/07) is beyond the early stop;
//   Bianchi Anna, job card 1: 5/06 and 2/31;
//   the supplier Tipografia Neri: a stray income file with 3/07, never visited.
struct Studio : TestStudio
{
    explicit Studio(bool opens = true) : TestStudio(QStringLiteral("accounts-numbering"), opens)
    {
        StudioSettings &studio = session.studio();
        studio.nom = QStringLiteral("Bianchi Mario");
        // The studio's identity as the electronic invoice needs it; the rest
        // of it is in the fixture's companion files.
        studio.ind = QStringLiteral("via Nazionale 12");
        studio.cit = QStringLiteral("Pescara");
        studio.cod = QStringLiteral("BNCMRA68D21G482U");
        studio.piv = QStringLiteral("01234567897");
        studio.den = QStringLiteral("cassa di previdenza");
        studio.percassa = QStringLiteral("2");
        studio.periva = QStringLiteral("20");
        studio.perrit = QStringLiteral("20");
        session.registry().load();
    }
    RegistryModel &registry() { return session.registry(); }
    LedgerModel &ledger() { return session.ledger(); }
    // Rezev Uroze is row 2 of the sorted customer list.
    void openRezev(int job)
    {
        registry().select(NameKind::Customer, 2);
        registry().setJobNumber(job);
        ledger().fill();
    }
    void typePayment(int row, const QString &amount, const QString &date)
    {
        ledger().setIncomeValue(row, LedgerModel::Acc, amount);
        ledger().setIncomeValue(row, LedgerModel::Datacc, date);
    }
    QByteArray storedRow(int row) const
    {
        return Fixtures::readBytes(dir->filePath(rezevCard1)).split('\n').value(row - 1);
    }
    QStringList documents() const
    {
        return QDir(dir->filePath(QStringLiteral("documenti"))).entryList(QDir::Files);
    }
};

} // namespace

class TestInvoiceNumbering : public QObject
{
    Q_OBJECT

private slots:
    void paymentYearsAreReadInThisCentury_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<int>("year");
        QTest::newRow("07") << "15/03/07" << 2007;
        QTest::newRow("29") << "15/03/29" << 2029;
        QTest::newRow("30") << "15/03/30" << 2030;
        QTest::newRow("99") << "15/03/99" << 2099;
        QTest::newRow("letters") << "ab/cd/ef" << 0;
        QTest::newRow("blank in year") << "01/02/ 7" << 0;
        QTest::newRow("short") << "1/2/07" << 0;
    }

    void paymentYearsAreReadInThisCentury()
    {
        QFETCH(QString, date);
        QFETCH(int, year);
        QCOMPARE(InvoiceNumbering::paymentYear(date).value_or(0), year);
    }

    // The numbering reads only the invoice numbers of the income files; it
    // must find exactly those the ledger itself reads.
    void invoiceNumbersAreReadAsTheLedgerReadsThem_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("present");
        const QByteArray fixture =
            Fixtures::readBytes(Fixtures::path(QStringLiteral("accounts-numbering/") + rezevCard1));
        QTest::newRow("whole file") << fixture << 1;
        QTest::newRow("last record cut short")
            << QByteArray("\"1\",\"2\",\"1/07\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\"5\",\"6\",\"2/"
                          "07\",\"x\"")
            << 1; // 2/07 is in a record cut short
        QTest::newRow("junk after quotes, commas inside")
            << QByteArray("\"a,b\"junk,\"d\",\"3/07\"x,,,,,,\"note, with comma\"\r\n") << 1;
        QTest::newRow("unquoted with blanks, line feeds only")
            << QByteArray(" 1 , 2 ,  4/07  \t,,,,,,\n1,2,5/07,,,,,,\n") << 2;
        QTest::newRow("carriage returns only")
            << QByteArray("1,2,6/07,,,,,,\r1,2,7/07,,,,,,\r") << 2;
        QTest::newRow("blank line shifts the values")
            << QByteArray("1,2,8/07,,,,,,\r\n\r\n1,2,9/07,,,,,,\r\n") << 2;
        QTest::newRow("quote never closed") << QByteArray("1,2,\"10/07,,,,,,") << 0;
        QTest::newRow("code page") << QByteArray("1,2,\"11/07\x80\",,,,,,\r\n") << 1;
    }

    void invoiceNumbersAreReadAsTheLedgerReadsThem()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, present);
        const QStringList numbers = InvoiceNumberReader::readBytes(bytes);
        QCOMPARE(numbers.size(), present);

        const auto dir = Fixtures::copyOf();
        Fixtures::writeBytes(dir->filePath(QStringLiteral("Gestrum-X-schedaC 1entrate")), bytes);
        const IncomeTable rows =
            LedgerFiles::readIncome(DataFolder(dir->path()), QStringLiteral("Gestrum-X-schedaC 1"));
        QStringList expected;
        for (const IncomeRow &row : rows) {
            if (!row.nf.isEmpty())
                expected.append(row.nf);
        }
        QCOMPARE(numbers, expected);
    }

    void numbersFollowTheInvoicesOfThePaymentsYear_data()
    {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("number");
        // 7/07 beyond the early stop and the supplier's 3/07 are not counted.
        QTest::newRow("2007") << "10/05/07"
                              << "3/07";
        QTest::newRow("other years are not counted") << "15/06/06"
                                                     << "2/06";
        QTest::newRow("first of its year") << "03/01/08"
                                           << "1/08";
        QTest::newRow("2031 after 1/31 and 2/31") << "10/05/31"
                                                  << "3/31";
    }

    void numbersFollowTheInvoicesOfThePaymentsYear()
    {
        QFETCH(QString, date);
        QFETCH(QString, number);
        Studio s;
        s.openRezev(1);
        s.registry().setJobField(RegistryModel::Resp, QStringLiteral("typed, not saved"));
        s.typePayment(3, QStringLiteral("1220"), date);
        s.ledger().issueInvoice(3);

        QCOMPARE(s.ledger().incomeRow(3).nf, number);
        QVERIFY(s.storedRow(3).startsWith("\"1.220,00\",\"" + date.toLatin1() + "\",\"" +
                                          number.toLatin1() +
                                          "\",\"996,73\",\"0,00\",\"19,93\","
                                          "\"203,33\",\"199,35\""));
        QCOMPARE(s.ledger().stepHint(),
                 QStringLiteral("la fattura n.") + number + QStringLiteral(" è stata archiviata"));
        QCOMPARE(s.opener.opened().size(), 1);
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        // The registry is back on the card being invoiced, as it was shown.
        QCOMPARE(s.registry().currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));
        QCOMPARE(s.registry().jobNumber(), 1);
        QCOMPARE(s.registry().job()[RegistryModel::Resp], QStringLiteral("typed, not saved"));
    }

    void theRegistryComesBackToTheNameOpenEvenWhenScrolledAway()
    {
        Studio s;
        s.registry().select(NameKind::Customer, 1); // Bianchi Anna
        s.registry().setJobNumber(1);
        s.ledger().fill();
        s.registry().setScrollPosition(NameKind::Customer, 2);
        s.typePayment(10, QStringLiteral("1220"), QStringLiteral("15/03/07"));
        s.ledger().issueInvoice(10);
        QCOMPARE(s.ledger().incomeRow(10).nf, QStringLiteral("3/07"));
        QCOMPARE(s.registry().currentCardKey(), QStringLiteral("Bianchi Anna-schedaC"));
        QCOMPARE(s.registry().contact()[RegistryModel::Nom], QStringLiteral("Bianchi Anna"));
    }

    void numbersAreCountedNotCompared_data()
    {
        QTest::addColumn<int>("job");
        QTest::newRow("2/07 deleted, given again") << 2;
        QTest::newRow("1/07 deleted, 2/07 given twice") << 1;
    }

    void numbersAreCountedNotCompared()
    {
        QFETCH(int, job);
        Studio s;
        s.openRezev(job);
        s.ledger().deleteInvoiceNumber(1);
        s.openRezev(1);
        s.typePayment(3, QStringLiteral("1220"), QStringLiteral("10/05/07"));
        s.ledger().issueInvoice(3);
        QCOMPARE(s.ledger().incomeRow(3).nf, QStringLiteral("2/07"));
    }

    void aRefusedSaveNumbersNothing()
    {
        Studio s;
        s.openRezev(1);
        const QByteArray before = Fixtures::readBytes(s.dir->filePath(rezevCard1));
        s.ledger().setIncomeValue(2, LedgerModel::Datacc, QStringLiteral("2/4/07"));
        s.typePayment(3, QStringLiteral("1220"), QStringLiteral("10/05/07"));
        s.ledger().issueInvoice(3);

        QCOMPARE(s.dialogs.texts(), QStringList{"Correggere la data dell'acconto n. 2: usare il "
                                                "formato gg/mm/aa."});
        QVERIFY(s.ledger().incomeRow(3).nf.isEmpty());
        QVERIFY(s.opener.opened().isEmpty());
        QVERIFY(s.documents().isEmpty());
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(rezevCard1)), before);
        // The amounts just computed stay on screen.
        QCOMPARE(s.ledger().incomeRow(3).impon, QStringLiteral("996,73"));
        QCOMPARE(s.ledger().incomeRow(3).acc, QStringLiteral("1220"));
    }

    void unreadableInputsRefuseTheComputationBeforeAnyChange_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("expenses");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        const QString generic = QStringLiteral("Digitare un acconto ed una data valida.");
        QTest::newRow("no amount") << ""
                                   << ""
                                   << "10/05/07" << generic;
        QTest::newRow("no date") << "1220"
                                 << ""
                                 << "" << generic;
        QTest::newRow("letters in the amount") << "12a0"
                                               << ""
                                               << "10/05/07" << generic;
        QTest::newRow("expenses not a number")
            << "1220"
            << "1,2,3"
            << "10/05/07"
            << "Le spese della riga n. 3 non sono un numero: correggerle.";
        QTest::newRow("expenses above the amount")
            << "100"
            << "200"
            << "10/05/07"
            << "Le spese della riga n. 3 superano l'acconto: correggerle.";
    }

    void unreadableInputsRefuseTheComputationBeforeAnyChange()
    {
        QFETCH(QString, amount);
        QFETCH(QString, expenses);
        QFETCH(QString, date);
        QFETCH(QString, message);
        Studio s;
        s.openRezev(1);
        s.typePayment(3, amount, date);
        s.ledger().setIncomeValue(3, LedgerModel::Spe, expenses);
        const IncomeRow typed = s.ledger().incomeRow(3);
        for (bool issue : {false, true}) {
            s.dialogs.clear();
            if (issue)
                s.ledger().issueInvoice(3);
            else
                s.ledger().computeInvoice(3);
            QCOMPARE(s.dialogs.texts(), QStringList{message});
            QCOMPARE(s.dialogs.shown().last().icon, Dialogs::Icon::Critical);
            QCOMPARE(s.ledger().incomeRow(3), typed);
        }
        QVERIFY(s.documents().isEmpty());
    }

    // "C" needs only an amount and a date; the form of the date matters to
    // numbering, and "fattura" refuses it with the save's own date message.
    void computeNeedsADateNumberingAValidOne_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("date");
        QTest::newRow("short date in row 3") << 3 << "5/3/07";
        QTest::newRow("date without digits in row 3") << 3 << "ab/cd/ef";
        QTest::newRow("short date after empty rows") << 6 << "5/3/07";
    }
    void computeNeedsADateNumberingAValidOne()
    {
        QFETCH(int, row);
        QFETCH(QString, date);
        Studio s;
        s.openRezev(1);
        s.typePayment(row, QStringLiteral("1220"), date);
        s.ledger().computeInvoice(row);
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        QCOMPARE(s.ledger().incomeRow(row).impon, QStringLiteral("996,73"));

        s.ledger().issueInvoice(row);
        const QString dateMessage =
            DateCheck::check(date, QStringLiteral(" dell'acconto n. ") + QString::number(row))
                .message;
        QVERIFY(!dateMessage.isEmpty());
        QCOMPARE(s.dialogs.texts(), QStringList{dateMessage});
        QCOMPARE(s.ledger().incomeRow(row).nf, QString());
        QVERIFY(s.documents().isEmpty());
    }

    // A payment typed after empty rows keeps its typed form in the file, but
    // the invoice prints every amount formatted; and the registry, walked by
    // the numbering, shows the customer and job card invoiced.
    void anInvoiceAfterEmptyRowsPrintsFormattedAmountsAndShowsItsCard()
    {
        Studio s;
        s.openRezev(1);
        s.registry().select(NameKind::Customer, 1);
        QCOMPARE(s.registry().contact()[RegistryModel::Nom], QStringLiteral("Bianchi Anna"));
        s.typePayment(4, QStringLiteral("1220"), QStringLiteral("10/05/07"));
        s.ledger().issueInvoice(4);
        QCOMPARE(s.ledger().incomeRow(4).nf, QStringLiteral("3/07"));
        QVERIFY(s.storedRow(4).startsWith("\"1220\""));
        QCOMPARE(s.documents(), QStringList{"fattura 3-07 Rezev Uroze.docx"});
        const DocxBody body = DocxBody::ofFile(
            s.dir->filePath(QStringLiteral("documenti/fattura 3-07 Rezev Uroze.docx")));
        QCOMPARE(body.tables.first().texts().last(), (QStringList{"totale fattura", "1.220,00"}));
        QCOMPARE(body.tables.first().texts().at(1).last(), QStringLiteral("996,73"));
        QCOMPARE(s.registry().contact()[RegistryModel::Nom], QStringLiteral("Rezev Uroze"));
        QCOMPARE(s.registry().jobNumber(), 1);
        QCOMPARE(s.registry().currentCardKey(), QStringLiteral("Rezev Uroze-schedaC"));
    }

    void computeOnlyFillsTheFiguresAndTheStepHint()
    {
        Studio s;
        s.openRezev(1);
        s.ledger().setIncomeValue(2, LedgerModel::Acc, QStringLiteral("1.224,00"));
        s.ledger().computeInvoice(2);
        const IncomeRow &row = s.ledger().incomeRow(2);
        QCOMPARE((QStringList{row.impon, row.spe, row.cass, row.iv, row.rit}),
                 (QStringList{"1.000,00", "0,00", "20,00", "204,00", "200,00"}));
        QCOMPARE(s.ledger().difference(LedgerModel::Table::Income, 2), std::optional<qint64>(0));
        QVERIFY(row.nf.isEmpty());
        QCOMPARE(s.ledger().stepHint(),
                 QStringLiteral("calcola automaticamente i dati della fattura "
                                "dell'entrata n. 2 (usa il tasto 'fattura')"));
        QVERIFY(s.documents().isEmpty());
    }

    void aDocumentSavedButNotOpenedKeepsTheNumber()
    {
        Studio s(false);
        s.openRezev(1);
        s.typePayment(3, QStringLiteral("1220"), QStringLiteral("10/05/07"));
        s.ledger().issueInvoice(3);
        QCOMPARE(s.dialogs.texts().size(), 1);
        QVERIFY(s.dialogs.lastText().contains(QStringLiteral("fattura 3-07 Rezev Uroze.docx")));
        QCOMPARE(s.documents(), QStringList{"fattura 3-07 Rezev Uroze.docx"});
        QVERIFY(s.storedRow(3).contains("\"3/07\""));
        QCOMPARE(s.ledger().stepHint(), QStringLiteral("la fattura n.3/07 è stata archiviata"));
    }

    void aDocumentNotWrittenStillKeepsTheNumberAndSavesTheIncome()
    {
        Studio s;
        // A file where the documents folder should be: no document can be saved.
        Fixtures::writeBytes(s.dir->filePath(QStringLiteral("documenti")), "x");
        s.openRezev(1);
        s.typePayment(3, QStringLiteral("1220"), QStringLiteral("10/05/07"));
        s.ledger().issueInvoice(3);

        QVERIFY(s.storedRow(3).contains("\"3/07\""));
        QCOMPARE(s.ledger().incomeRow(3).nf, QStringLiteral("3/07"));
        const QStringList texts = s.dialogs.texts();
        QCOMPARE(texts.size(), 2);
        QVERIFY(texts[0].startsWith(QStringLiteral("Non è stato possibile salvare il documento")));
        QCOMPARE(texts[1],
                 QStringLiteral("La fattura n. 3/07 è stata registrata e archiviata nelle "
                                "entrate, ma il documento della fattura non è stato "
                                "scritto. Il numero resta assegnato a questo pagamento."));
        QCOMPARE(s.ledger().stepHint(),
                 QStringLiteral("la fattura n.3/07 è stata archiviata senza documento"));
        QVERIFY(s.opener.opened().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInvoiceNumbering)
#include "tst_invoicenumbering.moc"
