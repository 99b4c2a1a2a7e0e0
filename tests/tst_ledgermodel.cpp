#include "Fixtures.h"
#include "TestStudio.h"

#include "accounts/ExpenseTypes.h"
#include "accounts/LedgerAmount.h"
#include "accounts/LedgerModel.h"
#include "registry/RegistryModel.h"
#include "store/StudioSettings.h"

#include <QTest>

namespace {

using Table = LedgerModel::Table;
using Icon = Dialogs::Icon;

const QString customerFile = QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate");

// The fixture folder has the customers Bianchi Anna and Rezev Uroze (rows 1
// and 2 once sorted) and the supplier Tipografia Neri.
struct Studio : TestStudio
{
    Studio() : TestStudio(QStringLiteral("accounts-numbering")) { session.registry().load(); }
    LedgerModel &ledger() { return session.ledger(); }
    void open(NameKind kind, int row, int job = 1)
    {
        session.registry().select(kind, row);
        session.registry().setJobNumber(job);
        ledger().fill();
    }
    // The income or the outgoings file of Rezev Uroze's job card 1, as stored.
    QByteArray ledgerFile(bool income) const
    {
        return Fixtures::readBytes(dir->filePath(
            income ? customerFile : QStringLiteral("Gestrum-Rezev Uroze-schedaC 1uscite")));
    }
    QList<QByteArray> lines(const QString &name) const
    {
        QList<QByteArray> out = Fixtures::readBytes(dir->filePath(name)).split('\n');
        out.removeLast();
        return out;
    }
};

} // namespace

class TestLedgerModel : public QObject
{
    Q_OBJECT

private slots:
    void fillsACustomersLedgerFromTheRegistry()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        QCOMPARE(l.caption(Table::Income),
                 QStringLiteral("Rezev Uroze: cliente - scheda lavoro n. 1 - entrate"));
        QCOMPARE(l.caption(Table::Outgoings),
                 QStringLiteral("Rezev Uroze: cliente - scheda lavoro n. 1 - uscite"));
        QVERIFY(l.isIncomeEnabled());
        QCOMPARE(l.incomeRow(1).nf, QStringLiteral("1/07"));
        QCOMPARE(l.incomeRow(1).notes, QStringLiteral("acconto, bonifico €"));
        QCOMPARE(l.outgoingRow(1).tiposp, QStringLiteral("copie"));
        QCOMPARE(l.onorario(), QStringLiteral("1.500,00"));
        QCOMPARE(l.resto(), QStringLiteral("-220,00"));
        QCOMPARE(l.difference(Table::Income, 1), std::optional<qint64>(-1));
        // Parts not yet computed count 0.
        QCOMPARE(l.difference(Table::Income, 2), std::optional<qint64>(-50000));
        QCOMPARE(l.difference(Table::Income, 3), std::nullopt);
        QCOMPARE(l.incomeTotals().differences, -50001);
        QCOMPARE(l.difference(Table::Outgoings, 1), std::optional<qint64>(0));
        QCOMPARE(l.notePosition(), 1);
        QVERIFY(s.session.registry().returnPoint().recorded);
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void aSuppliersLedgerHasNoIncome()
    {
        Studio s;
        s.open(NameKind::Supplier, 1);
        LedgerModel &l = s.ledger();
        QVERIFY(!l.isIncomeEnabled());
        QCOMPARE(l.caption(Table::Income), QStringLiteral("dati non applicabili"));
        QCOMPARE(l.caption(Table::Outgoings),
                 QStringLiteral("Tipografia Neri: fornitore - scheda lavoro n. 1 - uscite"));
        // Even a stray income file of the supplier is not read.
        QVERIFY(l.incomeRow(1).acc.isEmpty());
        QCOMPARE(l.outgoingRow(1).sp, QStringLiteral("122,00"));
        QVERIFY(!l.saveIncome());
        l.computeInvoice(1);
        QVERIFY(s.dialogs.shown().isEmpty());

        // The check looks at the outgoings only.
        l.setOutgoingValue(1, LedgerModel::Ivsp, QString());
        l.check();
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("Digitare il valore dell'iva della spesa n. 1"));
    }

    void anIncomeAmountWithLeadingZeroIsLeftOutOfTheTotal()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        l.setIncomeValue(3, LedgerModel::Acc, QStringLiteral("0,50"));
        QCOMPARE(l.incomeTotals().amounts, 172000);
        QCOMPARE(l.difference(Table::Income, 3), std::nullopt);
        l.setOutgoingValue(2, LedgerModel::Sp, QStringLiteral("0,50"));
        QCOMPARE(l.outgoingTotals().amounts, 6150);
        QCOMPARE(l.difference(Table::Outgoings, 2), std::optional<qint64>(-50));
    }

    void aWrongCharacterLocksItsTableUntilCorrected()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        l.setIncomeValue(3, LedgerModel::Acc, QStringLiteral("12a"));
        QCOMPARE(s.dialogs.texts(),
                 QStringList{"Correggere i dati numerici della riga n. 3 delle entrate: digitare "
                             "solo numeri e la virgola per i decimali."});
        QCOMPARE(s.dialogs.shown().last().title,
                 QStringLiteral("Gestrum: controllo dati immessi nella finestra attiva"));
        QVERIFY(l.isLocked(Table::Income));
        QVERIFY(!l.isLocked(Table::Outgoings));
        // Until corrected it counts 0, and the row shows no difference.
        QCOMPARE(l.incomeTotals().amounts, 172000);
        QCOMPARE(l.difference(Table::Income, 3), std::nullopt);

        // A correct edit elsewhere does not let the wrong text be saved.
        l.setOutgoingValue(2, LedgerModel::Sp, QStringLiteral("10"));
        QVERIFY(l.isLocked(Table::Income));
        s.dialogs.clear();
        QVERIFY(!l.saveIncome());
        QCOMPARE(s.dialogs.texts().size(), 1);

        l.setIncomeValue(3, LedgerModel::Acc, QStringLiteral("12"));
        QVERIFY(!l.isLocked(Table::Income));
        s.dialogs.clear();
        l.setOutgoingValue(2, LedgerModel::Impsp, QStringLiteral("1x2y"));
        QCOMPARE(s.dialogs.texts().size(), 2);
        QVERIFY(s.dialogs.lastText().contains(QStringLiteral("riga n. 2 delle uscite")));
        QVERIFY(l.isLocked(Table::Outgoings));
    }

    void savingFormatsTheAmountsUpToTheFirstEmptyRow()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        l.setIncomeValue(3, LedgerModel::Acc, QStringLiteral("1220"));
        l.setIncomeValue(3, LedgerModel::Datacc, QStringLiteral("15/03/07"));
        l.setIncomeValue(5, LedgerModel::Acc, QStringLiteral("1220"));
        l.setIncomeValue(5, LedgerModel::Datacc, QStringLiteral("bad"));
        QVERIFY(l.saveIncome());
        QVERIFY(s.dialogs.shown().isEmpty());
        const QList<QByteArray> lines = s.lines(customerFile);
        QCOMPARE(lines.size(), 100);
        QCOMPARE(lines[2],
                 QByteArray("\"1.220,00\",\"15/03/07\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));
        // After the gap of row 4, row 5 is neither checked nor formatted.
        QCOMPARE(lines[4], QByteArray("\"1220\",\"bad\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));
        QCOMPARE(lines[99], QByteArray("\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r"));
        QCOMPARE(l.incomeRow(3).acc, QStringLiteral("1.220,00"));
    }

    void savingIsRefusedWholeByADateOrAnAmountThatIsNoNumber_data()
    {
        QTest::addColumn<bool>("income");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("text"); // typed in the note or the type of row 3
        QTest::newRow("income date") << true << "1220"
                                     << "5/3/07"
                                     << "Correggere la data dell'acconto n. 3: usare il formato "
                                        "gg/mm/aa."
                                     << QString();
        QTest::newRow("income empty date") << true << "1220"
                                           << ""
                                           << "Correggere la data dell'acconto n. 3: usare il "
                                              "formato gg/mm/aa."
                                           << QString();
        QTest::newRow("income two commas")
            << true << "1,2,3"
            << "15/03/07"
            << "Correggere i dati numerici della riga n. 3 delle entrate: digitare solo numeri e "
               "la virgola per i decimali."
            << QString();
        // Beyond 999.999.999.999,99 an amount would be stored as another number.
        QTest::newRow("income beyond the largest amount")
            << true << "1000000000000"
            << "15/03/07"
            << "Correggere i dati numerici della riga n. 3 delle entrate: digitare solo numeri e "
               "la virgola per i decimali."
            << QString();
        QTest::newRow("income of 18 digits")
            << true << "123456789012345678"
            << "15/03/07"
            << "Correggere i dati numerici della riga n. 3 delle entrate: digitare solo numeri e "
               "la virgola per i decimali."
            << QString();
        QTest::newRow("outgoing of 22 digits")
            << false << "1000000000000000000000"
            << "15/03/07"
            << "Correggere i dati numerici della riga n. 3 delle uscite: digitare solo numeri e "
               "la virgola per i decimali."
            << QString();
        QTest::newRow("outgoing date") << false << "100"
                                       << "31/04/07"
                                       << "Giorni e mese incompatibili nella data dell'uscita n. "
                                          "3: usare il formato gg/mm/aa."
                                       << QString();
        // A character the files cannot hold would be stored as "?".
        const QString unstorable = QStringLiteral(
            "\" contiene il carattere \"☎\", che non può essere archiviato: sostituirlo o "
            "toglierlo e archiviare di nuovo.");
        QTest::newRow("income note")
            << true << "100"
            << "15/03/07"
            << "Il campo \"note dell'entrata n. 3" + unstorable << "telefonata ☎";
        QTest::newRow("expense type")
            << false << "100"
            << "15/03/07"
            << "Il campo \"tipologia dell'uscita n. 3" + unstorable << "telefonata ☎";
    }

    void savingIsRefusedWholeByADateOrAnAmountThatIsNoNumber()
    {
        QFETCH(bool, income);
        QFETCH(QString, amount);
        QFETCH(QString, date);
        QFETCH(QString, message);
        QFETCH(QString, text);
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        const QByteArray before = s.ledgerFile(income);
        if (income) {
            l.setIncomeValue(2, LedgerModel::Acc, QStringLiteral("500"));
            l.setIncomeValue(3, LedgerModel::Acc, amount);
            l.setIncomeValue(3, LedgerModel::Datacc, date);
            l.setNotePosition(3);
            l.setNote(text);
            QVERIFY(!l.saveIncome());
        } else {
            l.setOutgoingValue(2, LedgerModel::Sp, QStringLiteral("10"));
            l.setOutgoingValue(2, LedgerModel::Datsp, QStringLiteral("01/04/07"));
            l.setOutgoingValue(3, LedgerModel::Sp, amount);
            l.setOutgoingValue(3, LedgerModel::Datsp, date);
            l.setOutgoingValue(3, LedgerModel::Tiposp, text);
            QVERIFY(!l.saveOutgoings());
        }
        QCOMPARE(s.dialogs.lastText(), message);
        QCOMPARE(s.ledgerFile(income), before);
        // Nothing typed is changed by a refused save.
        if (income)
            QCOMPARE(l.incomeRow(2).acc, QStringLiteral("500"));
        else
            QCOMPARE(l.outgoingRow(2).sp, QStringLiteral("10"));
    }

    // The largest amount, 999.999.999.999,99, is stored as typed, and every
    // sum over the 100 rows still holds to the cent.
    void amountsUpToTheLargestAreKeptAndSummedToTheCent()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        l.clear();
        const QString largest = QStringLiteral("999.999.999.999,99");
        for (int j = 1; j <= LedgerModel::rowCount; ++j) {
            l.setIncomeValue(j, LedgerModel::Acc, QStringLiteral("999999999999,99"));
            l.setIncomeValue(j, LedgerModel::Datacc, QStringLiteral("15/03/07"));
            for (const auto part :
                 {LedgerModel::Impon, LedgerModel::Spe, LedgerModel::Cass, LedgerModel::Iv})
                l.setIncomeValue(j, part, largest);
        }
        QVERIFY(s.dialogs.shown().isEmpty());
        QVERIFY(l.saveIncome());
        QCOMPARE(s.lines(customerFile).first().left(21), QByteArray("\"999.999.999.999,99\","));
        const qint64 largestCents = 99999999999999;
        QCOMPARE(l.difference(Table::Income, 1), std::optional<qint64>(3 * largestCents));
        QCOMPARE(l.incomeTotals().differences, 300 * largestCents);
        QCOMPARE(l.resto(), QStringLiteral("-99.999.999.998.499,00"));
    }

    // An amount beyond the largest, found in a file, is read like any
    // unreadable amount: kept as it stands, counted 0, never wrapped round.
    void anAmountBeyondTheLargestInAFileCountsAsUnreadable()
    {
        Studio s;
        Fixtures::writeBytes(s.dir->filePath(QStringLiteral("Gestrum-Rezev Uroze-schedaC 1uscite")),
                             "\"555555555555555555\",\"20/03/07\",\"FT 12\",\"copie\",\"50,00\","
                             "\"\",\"11,00\",\"\"\r\n");
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        QCOMPARE(l.outgoingRow(1).sp, QStringLiteral("555555555555555555"));
        QVERIFY(!LedgerAmount::isReadable(l.outgoingRow(1).sp));
        QCOMPARE(l.difference(Table::Outgoings, 1), std::nullopt);
        QCOMPARE(l.outgoingTotals().differences, 0);
    }

    void clearEmptiesTheTablesWithoutWriting()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        const QByteArray before = Fixtures::readBytes(s.dir->filePath(customerFile));
        s.ledger().clear();
        QCOMPARE(s.ledger().income(), IncomeTable{});
        QCOMPARE(s.ledger().outgoings(), OutgoingTable{});
        QVERIFY(s.ledger().note().isEmpty());
        QCOMPARE(s.ledger().resto(), QStringLiteral("1.500,00"));
        QCOMPARE(Fixtures::readBytes(s.dir->filePath(customerFile)), before);
    }

    void deletingAnInvoiceNumberSavesTheIncome()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        QVERIFY(!s.ledger().canInvoice(1));
        s.ledger().deleteInvoiceNumber(1);
        QVERIFY(s.ledger().canInvoice(1));
        QVERIFY(s.lines(customerFile)[0].startsWith("\"1.220,00\",\"15/03/07\",\"\","));
    }

    void notesFollowTheirSelector()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        LedgerModel &l = s.ledger();
        l.setScrollPosition(Table::Income, 4);
        l.setNotePosition(2);
        QCOMPARE(l.note(), QStringLiteral("saldo"));
        l.setNote(QStringLiteral("saldo finale"));
        QCOMPARE(l.incomeRow(2).notes, QStringLiteral("saldo finale"));
        l.setScrollPosition(Table::Income, 500);
        QCOMPARE(l.shownRow(Table::Income, 5), 100);
    }

    void checkAndStepHintFindTheSameFirstProblem_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("row1");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("hint");
        const int customer = int(NameKind::Customer);
        const int supplier = int(NameKind::Supplier);
        // Income: acc, datacc, nf, impon, spe, cass, iv, rit, notes.
        QTest::newRow("no income") << customer << QStringList(9, QString()) << int(Icon::Critical)
                                   << "Immettere almeno un importo per le entrate."
                                   << "immettere almeno un importo per le entrate";
        QTest::newRow("no date") << customer << QStringList{"100", "", "", "", "", "", "", "", ""}
                                 << int(Icon::Information) << "Digitare la data dell'entrata n. 1"
                                 << "digitare la data dell'entrata n. 1";
        QTest::newRow("no taxable")
            << customer << QStringList{"100", "01/01/07", "", "", "", "", "", "", ""}
            << int(Icon::Information)
            << "Digitare il valore dell'imponibile dell'entrata n. 1 (puoi farlo in un secondo "
               "momento)."
            << "digitare il valore dell'imponibile dell'entrata n. 1 (puoi farlo in un secondo "
               "momento)";
        QTest::newRow("no VAT") << customer
                                << QStringList{"100", "01/01/07", "", "80", "", "", "", "", ""}
                                << int(Icon::Information)
                                << "Digitare il valore dell'iva dell'entrata n. 1 (puoi farlo in "
                                   "un secondo momento o puoi usare il tasto 'C')."
                                << "digitare il valore dell'iva dell'entrata n. 1 (usa il tasto "
                                   "'C')";
        QTest::newRow("no expenses, fund, withholding")
            << customer << QStringList{"100", "01/01/07", "", "80", "", "", "20", "", ""}
            << int(Icon::Information)
            << "Digitare il valore delle spese, la percentuale della cassa nazionale e il valore "
               "della ritenuta, se ricorrono per l'entrata n. 1"
            << "digitare le spese, la cassa nazionale e la ritenuta, se ricorrono per l'entrata "
               "n. 1";
        QTest::newRow("no invoice")
            << customer << QStringList{"100", "01/01/07", "", "80", "0", "", "20", "", ""}
            << int(Icon::Information)
            << "Calcola automaticamente i dati della fattura dell'entrata n. 1 (puoi farlo in un "
               "secondo momento usando il tasto 'fattura')."
            << "calcola automaticamente i dati della fattura dell'entrata n. 1 (usa il tasto "
               "'fattura')";
        // Outgoings: sp, datsp, nfspe, tiposp, impsp, spesp, ivsp, ritsp.
        QTest::newRow("no outgoing") << supplier << QStringList(8, QString()) << int(Icon::Critical)
                                     << "Digitare almeno un importo per le uscite."
                                     << "digitare almeno un importo per le uscite";
        QTest::newRow("no supplier invoice")
            << supplier << QStringList{"10", "01/01/07", "", "", "", "", "", ""}
            << int(Icon::Critical)
            << "Digitare il numero della fattura (rilevante per il saldo dell'iva e per le "
               "statistiche)."
            << "digitare il numero della fattura (rilevante per il saldo dell'iva e per le "
               "statistiche)";
        QTest::newRow("no type") << supplier
                                 << QStringList{"10", "01/01/07", "FT 1", "", "", "", "", ""}
                                 << int(Icon::Information)
                                 << "Scegliere o digitare la tipologia della spesa n. 1"
                                 << "scegliere o digitare la tipologia della spesa n. 1";
    }

    void checkAndStepHintFindTheSameFirstProblem()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, row1);
        QFETCH(int, icon);
        QFETCH(QString, message);
        QFETCH(QString, hint);
        Studio s;
        s.open(NameKind(kind), kind == int(NameKind::Customer) ? 2 : 1);
        LedgerModel &l = s.ledger();
        l.clear();
        for (int f = 0; f < row1.size(); ++f) {
            if (kind == int(NameKind::Customer))
                l.setIncomeValue(1, LedgerModel::IncomeField(f), row1[f]);
            else
                l.setOutgoingValue(1, LedgerModel::OutgoingField(f), row1[f]);
        }
        s.dialogs.clear();
        l.check();
        QCOMPARE(s.dialogs.texts(), QStringList{message});
        QCOMPARE(int(s.dialogs.shown().last().icon), icon);
        l.updateStepHint();
        QCOMPARE(l.stepHint(), hint);
    }

    void aCompleteLedgerPassesTheCheckSilently()
    {
        Studio s;
        s.open(NameKind::Customer, 2);
        s.ledger().setIncomeValue(2, LedgerModel::Acc, QString());
        s.ledger().check();
        QVERIFY(s.dialogs.shown().isEmpty());
    }

    void expenseTypesAreTheBuiltInOnesThenThePresets()
    {
        StudioSettings studio;
        studio.tipispesa = {QStringLiteral("plotter"), QStringLiteral("rilegature")};
        const QStringList offered = ExpenseTypes::offered(studio);
        QCOMPARE(offered.size(), 18);
        QCOMPARE(offered.first(), QStringLiteral("valori bollati"));
        QCOMPARE(offered[15], QStringLiteral("spese legali"));
        QCOMPARE(offered.mid(16), (QStringList{"plotter", "rilegature"}));
    }
};

QTEST_GUILESS_MAIN(TestLedgerModel)
#include "tst_ledgermodel.moc"
