#include "DocxBody.h"
#include "PrintingStudio.h"

#include "accounts/LedgerDocuments.h"
#include "accounts/LedgerModel.h"
#include "registry/RegistryModel.h"

#include <QTest>

namespace {

const QDate today(2007, 3, 15);
using Rows = QList<QStringList>;

// The studio of "job-windows" with the ledger of a job card filled as the
// registry fills it, and payments or outgoings typed into its rows.
struct Ledger : PrintingStudio
{
    explicit Ledger(NameKind kind = NameKind::Customer,
                    const QString &name = QStringLiteral("Rezev Uroze"), int job = 1)
        : PrintingStudio(QStringLiteral("job-windows")), model(session.ledger()),
          documents(session, model)
    {
        open(kind, name);
        session.registry().setJobNumber(job);
        model.fill();
    }
    void pay(int row, const QString &amount, const QString &date)
    {
        model.setIncomeValue(row, LedgerModel::Acc, amount);
        model.setIncomeValue(row, LedgerModel::Datacc, date);
    }
    void spend(int row, const QString &amount, const QString &type)
    {
        model.setOutgoingValue(row, LedgerModel::Sp, amount);
        model.setOutgoingValue(row, LedgerModel::Datsp, QStringLiteral("10/03/07"));
        model.setOutgoingValue(row, LedgerModel::Tiposp, type);
        model.setOutgoingValue(row, LedgerModel::Impsp, amount);
    }
    DocxBody written() const { return DocxBody::ofFile(opener.opened().last()); }

    LedgerModel &model;
    LedgerDocuments documents;
};

// The first text after the letterhead and the blank lines under it.
QString firstAfterLetterhead(const QStringList &texts)
{
    const int letterhead = int(PrintingStudio::letterhead.size());
    if (texts.mid(0, letterhead) != PrintingStudio::letterhead)
        return QStringLiteral("(no letterhead)");
    for (int i = letterhead; i < texts.size(); ++i) {
        if (!texts.at(i).isEmpty())
            return texts.at(i);
    }
    return QString();
}

} // namespace

class TestLedgerDocuments : public QObject
{
    Q_OBJECT

private slots:
    void reminderLetterNamesFeeReceivedAndBalance()
    {
        Ledger l;
        l.pay(1, QStringLiteral("500,00"), QStringLiteral("01/02/07"));
        l.pay(2, QStringLiteral("220,00"), QStringLiteral("01/03/07"));
        const Letter letter = l.documents.reminderLetter(today);
        QCOMPARE(letter.date, QStringLiteral("15/03/07"));
        QCOMPARE(letter.subject, QStringLiteral("sollecito di pagamento - rilievo topografico"));
        QCOMPARE(letter.text,
                 QStringLiteral("Spett/le Rezev Uroze\r\ncon la presente si sollecita la S/V di "
                                "provvedere al saldo dell'onorario previsto in euro 1.500,00 per "
                                "il lavoro 'rilievo topografico' di cui all'incarico del "
                                "01/02/07. A tutt'oggi sono stati versati acconti per un totale "
                                "di euro 720,00 e resta, pertanto, da pagare la somma a saldo di "
                                "euro 780,00.\r\nIn attesa di una cortese risposta."));
        QCOMPARE(letter.greetings, QStringLiteral("Distinti saluti"));
        QCOMPARE(letter.signature, QStringLiteral("Studio Tecnico Rossi"));
    }

    // Every payment the total counts is listed under its own row number, in
    // the printed form, so the rows add up to the total under them.
    void wordReminderListsEveryPayment_data()
    {
        QTest::addColumn<QStringList>("amounts"); // rows 1, 2, 3
        QTest::addColumn<Rows>("table");
        QTest::addColumn<QString>("balance");
        QTest::newRow("rows 1 and 2") << QStringList{"500,00", "220,00", ""}
                                      << Rows{{"numero", "data del pagamento", "acconto in euro"},
                                              {" 1", "01/02/07", "500,00"},
                                              {" 2", "01/03/07", "220,00"},
                                              {"totale", "", "720,00"}}
                                      << "780,00";
        QTest::newRow("rows 1 and 3") << QStringList{"500,00", "", "220"}
                                      << Rows{{"numero", "data del pagamento", "acconto in euro"},
                                              {" 1", "01/02/07", "500,00"},
                                              {" 3", "01/04/07", "220,00"},
                                              {"totale", "", "720,00"}}
                                      << "780,00";
        // The total leaves out an amount whose leading number is 0: so does the list.
        QTest::newRow("row 2 under one euro")
            << QStringList{"500,00", "0,50", "220"}
            << Rows{{"numero", "data del pagamento", "acconto in euro"},
                    {" 1", "01/02/07", "500,00"},
                    {" 3", "01/04/07", "220,00"},
                    {"totale", "", "720,00"}}
            << "780,00";
        QTest::newRow("typed as 1220") << QStringList{"", "", "1220"}
                                       << Rows{{"numero", "data del pagamento", "acconto in euro"},
                                               {" 3", "01/04/07", "1.220,00"},
                                               {"totale", "", "1.220,00"}}
                                       << "280,00";
    }
    void wordReminderListsEveryPayment()
    {
        QFETCH(QStringList, amounts);
        QFETCH(Rows, table);
        QFETCH(QString, balance);
        Ledger l;
        const QString dates[3] = {"01/02/07", "01/03/07", "01/04/07"};
        for (int r = 0; r < 3; ++r) {
            if (!amounts.at(r).isEmpty())
                l.pay(r + 1, amounts.at(r), dates[r]);
        }
        QCOMPARE(l.documents.remindInWord(today).status, OutputResult::Status::Opened);
        QCOMPARE(l.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
        const DocxBody body = l.written();
        QCOMPARE(body.tables.size(), 1);
        QCOMPARE(body.tables[0].texts(), table);
        QCOMPARE(body.tables[0].rows.at(1).at(2).alignment, QStringLiteral("right"));
        const QString indent(80, u' ');
        QStringList expected = PrintingStudio::letterhead;
        expected << "" << indent + "data 15/03/2007"
                 << "" << indent + "Spett/le sig." << indent + "Rezev Uroze" << indent + "via Po 3"
                 << indent + "Città di Castello" << indent + "c.f.: RZVRZU70A01C745X"
                 << indent + "p.iva: 01234567890"
                 << ""
                 << "Oggetto: sollecito di pagamento"
                 << ""
                 << "Con la presente si sollecita la S/V di provvedere al saldo dell'onorario "
                    "previsto in euro 1.500,00 per il lavoro 'rilievo topografico' di cui "
                    "all'incarico del 01/02/07."
                 << "A tutt'oggi sono stati versati i seguenti acconti:"
                 << ""
                 << ""
                 << "Resta, pertanto, da pagare la somma a saldo di euro " + balance + "."
                 << ""
                 << "Distinti saluti"
                 << "Studio Tecnico Rossi"
                 << "";
        QCOMPARE(body.texts(), expected);
    }

    void ledgerPrintOfACustomer()
    {
        Ledger l;
        l.pay(1, QStringLiteral("500,00"), QStringLiteral("01/02/07"));
        l.model.setNotePosition(1);
        l.model.setNote(QStringLiteral("bonifico"));
        l.pay(3, QStringLiteral("220,00"), QStringLiteral("01/04/07"));
        l.spend(1, QStringLiteral("30,00"), QStringLiteral("copie"));
        QCOMPARE(l.documents.print().status, OutputResult::Status::Opened);
        QCOMPARE(l.model.stepHint(), QStringLiteral("ho visualizzato i dati su WORD"));
        const DocxBody body = l.written();
        const QStringList texts = body.texts();
        QCOMPARE(firstAfterLetterhead(texts),
                 QStringLiteral("Rezev Uroze: cliente - scheda lavoro n. 1 - entrate"));
        QVERIFY(
            texts.contains(QStringLiteral("Rezev Uroze: cliente - scheda lavoro n. 1 - uscite")));
        QCOMPARE(body.tables.size(), 3);
        QCOMPARE(body.tables[0].size, 8.0);
        QCOMPARE(body.tables[0].texts(),
                 (Rows{{"n.d'ordine", "importo", "data", "n.fattura", "imponibile", "spese",
                        "cassa nazionale", "iva", "ritenute", "+/-"},
                       {" 1", "500,00", "01/02/07", "", "", "", "", "", "", "-50000"},
                       {" 2", "", "", "", "", "", "", "", "", ""},
                       {" 3", "220,00", "01/04/07", "", "", "", "", "", "", "-22000"},
                       {"totali euro", "720,00", "", "", "0,00", "0,00", "0,00", "0,00", "0,00",
                        "-72000"},
                       {"onorario", "1.500,00", "", "", "", "", "", "", "", ""},
                       {"resto", "780,00", "", "", "", "", "", "", "", ""}}));
        QCOMPARE(body.tables[1].texts(),
                 (Rows{{"n.d'ordine", "note"}, {" 1", "bonifico"}, {" 2", ""}, {" 3", ""}}));
        QCOMPARE(body.tables[2].texts(),
                 (Rows{{"n.d'ordine", "importo", "data", "tipologia di spesa", "imponibile",
                        "non imponibile", "iva", "ritenute", "+/-"},
                       {" 1", "30,00", "10/03/07", "copie", "30,00", "", "", "", "0"},
                       {"totali euro", "30,00", "", "", "30,00", "0,00", "0,00", "0,00", "0"}}));
        for (int c = 0; c < 10; ++c)
            QCOMPARE(body.tables[0].rows.at(1).at(c).alignment,
                     c == 0 ? QString() : QStringLiteral("right"));
        for (int c = 0; c < 9; ++c)
            QCOMPARE(body.tables[2].rows.at(1).at(c).alignment,
                     c == 0 ? QString() : QStringLiteral("right"));
    }

    void ledgerPrintOfACustomerWithOutgoingsOnly()
    {
        Ledger l(NameKind::Customer, QStringLiteral("Rezev Uroze"), 2);
        l.spend(1, QStringLiteral("80,00"), QStringLiteral("plotter"));
        l.documents.print();
        const DocxBody body = l.written();
        QCOMPARE(body.tables.size(), 3);
        QCOMPARE(body.tables[0].texts(),
                 (Rows{{"n.d'ordine", "importo", "data", "n.fattura", "imponibile", "spese",
                        "cassa nazionale", "iva", "ritenute", "+/-"},
                       {"totali euro", "0,00", "", "", "0,00", "0,00", "0,00", "0,00", "0,00", "0"},
                       {"onorario", "8.200,00", "", "", "", "", "", "", "", ""},
                       {"resto", "8.200,00", "", "", "", "", "", "", "", ""}}));
        QCOMPARE(body.tables[1].texts(), (Rows{{"n.d'ordine", "note"}}));
        QCOMPARE(body.tables[2].rows.size(), 3);
    }

    void ledgerPrintOfASupplierHasNoIncomeSection()
    {
        Ledger l(NameKind::Supplier, QStringLiteral("Verdi, Luigi"));
        l.spend(1, QStringLiteral("120,00"), QStringLiteral("stampe"));
        l.spend(2, QStringLiteral("30,00"), QStringLiteral("copie"));
        l.documents.print();
        const DocxBody body = l.written();
        QCOMPARE(firstAfterLetterhead(body.texts()),
                 QStringLiteral("Verdi, Luigi: fornitore - scheda lavoro n. 1 - uscite"));
        QCOMPARE(body.tables.size(), 1);
        QCOMPARE(body.tables[0].rows.size(), 4);
        QCOMPARE(
            body.tables[0].texts().last(),
            (QStringList{"totali euro", "150,00", "", "", "150,00", "0,00", "0,00", "0,00", "0"}));
        for (int c = 1; c < 9; ++c)
            QCOMPARE(body.tables[0].rows.at(3).at(c).alignment, QStringLiteral("right"));
    }

    // With outgoing row 1 empty the outgoings are left out, even with later rows.
    void outgoingsLeftOutWithoutTheFirstRow()
    {
        Ledger l;
        l.pay(1, QStringLiteral("500,00"), QStringLiteral("01/02/07"));
        l.spend(2, QStringLiteral("30,00"), QStringLiteral("copie"));
        l.documents.print();
        QCOMPARE(l.written().tables.size(), 2);
    }

    void nothingToPrint()
    {
        Ledger l;
        l.pay(2, QStringLiteral("500,00"), QStringLiteral("01/02/07"));
        QCOMPARE(l.documents.print().status, OutputResult::Status::NotSaved);
        QCOMPARE(l.dialogs.texts(), QStringList{QStringLiteral("Non vi sono dati da stampare.")});
        QCOMPARE(l.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QCOMPARE(l.dialogs.shown().first().title,
                 QStringLiteral("Gestrum: controllo dati immessi nella finestra attiva"));
        QVERIFY(l.opener.opened().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLedgerDocuments)
#include "tst_ledgerdocuments.moc"
