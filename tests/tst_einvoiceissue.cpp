#include "DocumentOutline.h"
#include "DocumentParts.h"
#include "ExchangeChecks.h"
#include "Fixtures.h"
#include "TestStudio.h"
#include "XmlTree.h"

#include "accounts/LedgerModel.h"
#include "docout/DocumentComposer.h"
#include "registry/RegistryModel.h"
#include "store/FiscalFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

const QString rezevCard1 = QStringLiteral("Gestrum-Rezev Uroze-schedaC 1entrate");
const QString firstFile = QStringLiteral("IT01234567897_00001.xml");

// The fixture "accounts-numbering" holds the studio's and Rezev Uroze's
// electronic invoice data (Rezev: a business with the recipient code
// ABC1234); a test changes Rezev's as it needs.
struct Studio : TestStudio
{
    Studio() : TestStudio(QStringLiteral("accounts-numbering"))
    {
        StudioSettings &studio = session.studio();
        studio.nom = QStringLiteral("Bianchi Mario");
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
    LedgerModel &ledger() { return session.ledger(); }
    void setRezev(CustomerKind kind, const QString &code)
    {
        QVERIFY(FiscalFiles::writeCustomer(
            session.dataFolder(), QStringLiteral("Rezev Uroze"),
            {kind, code, QString(), QStringLiteral("06012"), QStringLiteral("PG")}));
    }
    void openRezev()
    {
        session.registry().select(NameKind::Customer, 2);
        session.registry().setJobNumber(1);
        ledger().fill();
    }
    void issue(int row)
    {
        ledger().setIncomeValue(row, LedgerModel::Acc, QStringLiteral("1220"));
        ledger().setIncomeValue(row, LedgerModel::Datacc, QStringLiteral("10/05/07"));
        ledger().issueInvoice(row);
    }
    QStringList electronic() const
    {
        return QDir(dir->filePath(QStringLiteral("fatture elettroniche"))).entryList(QDir::Files);
    }
    QByteArray electronicFile(const QString &name) const
    {
        return Fixtures::readBytes(dir->filePath(QStringLiteral("fatture elettroniche/") + name));
    }
    QStringList documents() const
    {
        return QDir(dir->filePath(QStringLiteral("documenti"))).entryList(QDir::Files);
    }
};

bool validates(const QString &file)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                QStringLiteral(GESTRUM_FIXTURES "/fatturapa/Schema_VFPR12_v1.2.3-local.xsd"),
                file});
    return lint.waitForFinished(60000) && lint.exitCode() == 0;
}

const QString document = QStringLiteral("FatturaElettronica/FatturaElettronicaBody/DatiGenerali/"
                                        "DatiGeneraliDocumento/");

} // namespace

class TestEInvoiceIssue : public QObject
{
    Q_OBJECT

private slots:
    void theInvoiceButtonWritesTheElectronicInvoice()
    {
        Studio s;
        s.openRezev();
        s.issue(3);

        QCOMPARE(s.ledger().incomeRow(3).nf, QStringLiteral("3/07"));
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        QCOMPARE(s.electronic(), QStringList{firstFile});
        QCOMPARE(s.documents().size(), 1);
        QCOMPARE(s.ledger().stepHint(), QStringLiteral("la fattura n.3/07 è stata archiviata"));
        QVERIFY(validates(s.dir->filePath(QStringLiteral("fatture elettroniche/") + firstFile)));
        const QByteArray xml = s.electronicFile(firstFile);
        QCOMPARE(ExchangeChecks::findings(xml), QStringList());
        const auto tree = XmlTree::parse(xml);
        QCOMPARE(tree->value(document + "Numero"), QStringLiteral("3/07"));
        QCOMPARE(tree->value(document + "Data"), QStringLiteral("2007-05-10"));
        QCOMPARE(tree->value(document + "ImportoTotaleDocumento"), QStringLiteral("1220.00"));
        // 996,73 + 0,00 + 19,93 + 203,33 is a cent short of the total.
        QCOMPARE(tree->value(document + "Arrotondamento"), QStringLiteral("0.01"));
        QCOMPARE(tree->value(document + "DatiRitenuta/ImportoRitenuta"), QStringLiteral("199.35"));
        QCOMPARE(tree->value(document + "DatiRitenuta/TipoRitenuta"), QStringLiteral("RT01"));
        QCOMPARE(tree->value("FatturaElettronica/FatturaElettronicaBody/DatiPagamento/"
                             "DettaglioPagamento/ImportoPagamento"),
                 QStringLiteral("1020.65"));
    }

    void aPrivateConsumerWithholdsNothing()
    {
        Studio s;
        s.setRezev(CustomerKind::Consumer, QString());
        s.openRezev();
        s.issue(3);

        const IncomeRow &row = s.ledger().incomeRow(3);
        QCOMPARE(row.rit, QStringLiteral("0,00"));
        QCOMPARE(row.impon, QStringLiteral("996,73"));
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));

        // The courtesy document: no withholding line, no net amount.
        const Document &d = s.session.composer().document();
        const QStringList outline = DocumentOutline::of(d);
        const qsizetype table = outline.indexOf(QStringLiteral("[table 7x2]"));
        const Table &lines = std::get<Table>(d.blocks().at(table));
        QCOMPARE(DocumentParts::column(lines, 1).at(5), QString());
        QCOMPARE(DocumentParts::column(lines, 2).at(5), QString());
        QVERIFY(!outline.join(u'\n').contains(QStringLiteral("Netto da pagare")));
        QVERIFY(!outline.join(u'\n').contains(QStringLiteral("ritenuta")));

        const QByteArray xml = s.electronicFile(firstFile);
        QCOMPARE(ExchangeChecks::findings(xml), QStringList());
        const auto tree = XmlTree::parse(xml);
        QVERIFY(!tree->has(document + "DatiRitenuta"));
        QCOMPARE(tree->value("FatturaElettronica/FatturaElettronicaHeader/DatiTrasmissione/"
                             "CodiceDestinatario"),
                 QStringLiteral("0000000"));
        QCOMPARE(tree->value("FatturaElettronica/FatturaElettronicaBody/DatiPagamento/"
                             "DettaglioPagamento/ImportoPagamento"),
                 QStringLiteral("1220.00"));
    }

    void aRefusedElectronicInvoiceLeavesTheNumberAndTheDocument()
    {
        Studio s;
        s.setRezev(CustomerKind::Business, QString());
        s.openRezev();
        s.issue(3);

        QCOMPARE(s.ledger().incomeRow(3).nf, QStringLiteral("3/07"));
        QVERIFY(Fixtures::readBytes(s.dir->filePath(rezevCard1)).contains("\"3/07\""));
        QCOMPARE(s.documents().size(), 1);
        QCOMPARE(s.electronic(), QStringList());
        QCOMPARE(s.dialogs.shown().size(), 1);
        QCOMPARE(s.dialogs.shown().first().icon, Dialogs::Icon::Critical);
        QVERIFY(s.dialogs.lastText().startsWith(
            QStringLiteral("La fattura elettronica n. 3/07 non è stata scritta.")));
        QVERIFY(s.dialogs.lastText().contains(
            QStringLiteral("codice destinatario o indirizzo PEC del cliente mancante")));
        QCOMPARE(s.ledger().stepHint(), QStringLiteral("la fattura n.3/07 è stata archiviata"));
    }

    void aNumberedPaymentGetsItsElectronicInvoiceOnRequest()
    {
        Studio s;
        s.openRezev();
        // Row 1 holds invoice 1/07, row 2 a payment not invoiced.
        s.ledger().writeElectronicInvoice(2);
        QCOMPARE(s.electronic(), QStringList());
        QVERIFY(
            s.dialogs.lastText().contains(QStringLiteral("non ha ancora un numero di fattura")));

        // Asked again, the second copy is written only when the user says so.
        s.dialogs.clear();
        s.ledger().writeElectronicInvoice(1);
        QVERIFY2(s.dialogs.shown().isEmpty(), qPrintable(s.dialogs.lastText()));
        s.ledger().writeElectronicInvoice(1);
        QCOMPARE(s.dialogs.lastText(),
                 QStringLiteral("La fattura elettronica n. 1/07 è già stata scritta nel file \"") +
                     firstFile +
                     QStringLiteral("\". Scriverne un'altra con un nuovo progressivo (per "
                                    "inviarla di nuovo dopo uno scarto)?"));
        QCOMPARE(s.electronic(), QStringList{firstFile});
        s.dialogs.answerNext(Dialogs::Answer::Yes);
        s.ledger().writeElectronicInvoice(1);
        QCOMPARE(s.electronic(),
                 (QStringList{firstFile, QStringLiteral("IT01234567897_00002.xml")}));
        QCOMPARE(s.ledger().stepHint(),
                 QStringLiteral("la fattura elettronica n.1/07 è stata scritta in "
                                "IT01234567897_00002.xml"));
        const auto tree = XmlTree::parse(s.electronicFile(firstFile));
        QCOMPARE(tree->value(document + "Numero"), QStringLiteral("1/07"));
        QCOMPARE(tree->value(document + "Data"), QStringLiteral("2007-03-15"));
    }
};

QTEST_GUILESS_MAIN(TestEInvoiceIssue)
#include "tst_einvoiceissue.moc"
