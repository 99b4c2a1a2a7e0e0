#include "ExchangeChecks.h"
#include "XmlTree.h"

#include "accounts/InvoiceComputation.h"
#include "accounts/LedgerAmount.h"
#include "einvoice/EInvoiceFolder.h"
#include "einvoice/ElectronicInvoice.h"
#include "einvoice/PersonName.h"
#include "einvoice/TaxIds.h"
#include "registry/RegistryModel.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using F = RegistryModel::ContactField;

// Tax identifiers with their right check characters.
const QString studioPersonCode = QStringLiteral("BNCMRA68D21G482U");
const QString studioVat = QStringLiteral("01234567897");
const QString companyVat = QStringLiteral("09876543217");
const QString customerCompanyVat = QStringLiteral("12345678903");
const QString consumerCode = QStringLiteral("RZVRZU70A01C745B");

struct Case
{
    QString forma = QStringLiteral("persona");
    QString regime = QStringLiteral("RF01");
    QString fund = QStringLiteral("4");
    QString vat = QStringLiteral("22");
    QString withholding = QStringLiteral("20");
    CustomerKind kind = CustomerKind::Business;
    QString code = QStringLiteral("ABC1234");
    QString pec;
    QString total = QStringLiteral("1.268,80");
    QString expenses;
};

EInvoiceRequest requestOf(const Case &c)
{
    EInvoiceRequest r;
    r.studio.rag = QStringLiteral("ing.");
    r.studio.ind = QStringLiteral("via Nazionale 12");
    r.studio.cit = QStringLiteral("Pescara");
    if (c.forma == QStringLiteral("societa")) {
        r.studio.nom = QStringLiteral("Studio Tecnico Bianchi s.r.l.");
        r.studio.cod = companyVat;
        r.studio.piv = companyVat;
    } else {
        r.studio.nom = QStringLiteral("Bianchi Mario");
        r.studio.cod = studioPersonCode;
        r.studio.piv = studioVat;
    }
    r.studio.den = QStringLiteral("Inarcassa");
    r.studio.percassa = c.fund;
    r.studio.periva = c.vat;
    r.studio.perrit = c.withholding;
    r.studioFiscal = {
        c.regime, QStringLiteral("65121"), QStringLiteral("PE"), QStringLiteral("TC04"),
        c.forma,  QStringLiteral("MP05")};
    if (c.kind == CustomerKind::Consumer) {
        r.customer[F::Nom] = QStringLiteral("Rezev Uroze");
        r.customer[F::Cod] = consumerCode;
    } else {
        r.customer[F::Nom] = QStringLiteral("Edilizia Rossi s.p.a.");
        r.customer[F::Cod] = customerCompanyVat;
        r.customer[F::Piv] = customerCompanyVat;
    }
    r.customer[F::Ind] = QStringLiteral("via Po 3");
    r.customer[F::Cit] = QStringLiteral("Città di Castello");
    r.customerFiscal = {c.kind, c.code, c.pec, QStringLiteral("06012"), QStringLiteral("pg")};
    r.work = QStringLiteral("Progetto strutturale dell’ampliamento – lotto 2");
    r.number = QStringLiteral("3/25");
    r.date = QDate(2025, 3, 15);
    return r;
}

// The invoice figures as the program computes them from the payment.
InvoiceSplit computed(const Case &c, const EInvoiceRequest &r)
{
    const InvoicePercentages rates = InvoicePercentages::of(r.studio, r.studioFiscal, c.kind);
    return InvoiceComputation::split(*LedgerAmount::value(c.total),
                                     LedgerAmount::valueOrZero(c.expenses), rates);
}

qint64 cents(const QString &amount)
{
    return LedgerAmount::cents(amount).value_or(0);
}

void fillFigures(EInvoiceRequest &r, const Case &c, const InvoiceSplit &s)
{
    r.figures = {cents(c.total), cents(s.impon), cents(s.spe),
                 cents(s.cass),  cents(s.iv),    cents(s.rit)};
    const InvoicePercentages rates = InvoicePercentages::of(r.studio, r.studioFiscal, c.kind);
    r.rates = {rates.fund, rates.vat, rates.withholding};
}

qint64 xmlCents(const QString &text)
{
    return qint64(std::llround(text.toDouble() * 100));
}

// xmllint's verdict against the official schema, offline.
QString schemaErrors(const QString &file)
{
    QProcess lint;
    lint.start(QStringLiteral("xmllint"),
               {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                QStringLiteral(GESTRUM_FIXTURES "/fatturapa/Schema_VFPR12_v1.2.3-local.xsd"),
                file});
    if (!lint.waitForFinished(60000))
        return QStringLiteral("xmllint did not run");
    return lint.exitCode() == 0 ? QString() : QString::fromUtf8(lint.readAllStandardError());
}

QStringList filesIn(const QTemporaryDir &dir)
{
    return QDir(dir.filePath(QStringLiteral("fatture elettroniche"))).entryList(QDir::Files);
}

} // namespace

Q_DECLARE_METATYPE(Case)

class TestEInvoice : public QObject
{
    Q_OBJECT

private slots:
    void producedFilesValidateAndReconcile_data()
    {
        QTest::addColumn<Case>("invoice");
        QTest::addColumn<QString>("tipoRitenuta"); // empty: no withholding data
        QTest::addColumn<bool>("stamp");
        QTest::addColumn<QString>("recipient");

        Case c;
        QTest::newRow("ordinary, professional, fund and withholding, company customer")
            << c << "RT01" << false << "ABC1234";
        Case company;
        company.forma = QStringLiteral("societa");
        QTest::newRow("a studio that is a company") << company << "RT02" << false << "ABC1234";
        Case association;
        association.forma = QStringLiteral("associazione");
        association.total = QStringLiteral("1.000,00");
        QTest::newRow("an association of professionals, figures off by a cent")
            << association << "RT01" << false << "ABC1234";
        Case consumer;
        consumer.kind = CustomerKind::Consumer;
        consumer.code.clear();
        QTest::newRow("private consumer, no channel") << consumer << "" << false << "0000000";
        Case unmarked;
        unmarked.kind = CustomerKind::Unmarked;
        QTest::newRow("customer not marked keeps the withholding")
            << unmarked << "RT01" << false << "ABC1234";
        Case expenses;
        expenses.total = QStringLiteral("1.500,00");
        expenses.expenses = QStringLiteral("100");
        QTest::newRow("expenses outside VAT above 77,47")
            << expenses << "RT01" << true << "ABC1234";
        Case fewExpenses = expenses;
        fewExpenses.expenses = QStringLiteral("77,47");
        QTest::newRow("expenses outside VAT of exactly 77,47")
            << fewExpenses << "RT01" << false << "ABC1234";
        Case flat;
        flat.regime = QStringLiteral("RF19");
        flat.total = QStringLiteral("1.040,00");
        QTest::newRow("flat-rate studio") << flat << "" << true << "ABC1234";
        Case pec;
        pec.code.clear();
        pec.pec = QStringLiteral("amministrazione@pec.edilizia-rossi.it");
        QTest::newRow("certified e-mail and no recipient code")
            << pec << "RT01" << false << "0000000";
        Case old;
        old.fund = QStringLiteral("2");
        old.vat = QStringLiteral("20");
        old.total = QStringLiteral("1.220,00");
        QTest::newRow("the old percentages, a cent of rounding")
            << old << "RT01" << false << "ABC1234";
    }

    void producedFilesValidateAndReconcile()
    {
        QFETCH(Case, invoice);
        QFETCH(QString, tipoRitenuta);
        QFETCH(bool, stamp);
        QFETCH(QString, recipient);
        QTemporaryDir dir;
        EInvoiceRequest request = requestOf(invoice);
        const InvoiceSplit split = computed(invoice, request);
        fillFigures(request, invoice, split);

        const ElectronicInvoice::Outcome outcome = ElectronicInvoice::write(request, dir.path());
        QVERIFY2(outcome.written, qPrintable(outcome.message));
        const QString vat = request.studio.piv;
        QCOMPARE(QFileInfo(outcome.path).fileName(), QStringLiteral("IT") + vat + "_00001.xml");
        QCOMPARE(schemaErrors(outcome.path), QString());
        QFile file(outcome.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray xml = file.readAll();
        QCOMPARE(ExchangeChecks::findings(xml), QStringList());

        const auto tree = XmlTree::parse(xml);
        const XmlTree &e = *tree->find(QStringLiteral("FatturaElettronica"));
        const QString head = QStringLiteral("FatturaElettronicaHeader/");
        const QString doc =
            QStringLiteral("FatturaElettronicaBody/DatiGenerali/DatiGeneraliDocumento/");
        const QString goods = QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/");
        QCOMPARE(e.value(head + "DatiTrasmissione/ProgressivoInvio"), QStringLiteral("00001"));
        QCOMPARE(e.value(head + "DatiTrasmissione/CodiceDestinatario"), recipient);
        QCOMPARE(e.value(head + "DatiTrasmissione/PECDestinatario"), invoice.pec);
        QCOMPARE(e.value(head + "CedentePrestatore/DatiAnagrafici/RegimeFiscale"), invoice.regime);
        QCOMPARE(e.value(doc + "TipoDocumento"), QStringLiteral("TD01"));
        QCOMPARE(e.value(doc + "Numero"), QStringLiteral("3/25"));
        QCOMPARE(e.value(doc + "Data"), QStringLiteral("2025-03-15"));

        // The amounts are the invoice's own, to the cent.
        const qint64 total = cents(invoice.total);
        QCOMPARE(xmlCents(e.value(doc + "ImportoTotaleDocumento")), total);
        const QList<const XmlTree *> lines = e.all(goods + "DettaglioLinee");
        QCOMPARE(xmlCents(lines.at(0)->value("PrezzoTotale")), cents(split.impon));
        QCOMPARE(lines.size(), cents(split.spe) != 0 ? 2 : 1);
        if (lines.size() == 2) {
            QCOMPARE(xmlCents(lines.at(1)->value("PrezzoTotale")), cents(split.spe));
            QCOMPARE(lines.at(1)->value("Natura"), QStringLiteral("N1"));
        }
        QCOMPARE(xmlCents(e.value(doc + "DatiCassaPrevidenziale/ImportoContributoCassa")),
                 cents(split.cass));
        QCOMPARE(e.value(doc + "DatiCassaPrevidenziale/TipoCassa"), QStringLiteral("TC04"));
        qint64 vatTotal = 0;
        for (const XmlTree *summary : e.all(goods + "DatiRiepilogo"))
            vatTotal += xmlCents(summary->value("Imposta"));
        QCOMPARE(vatTotal, cents(split.iv));
        const qint64 parts =
            cents(split.impon) + cents(split.spe) + cents(split.cass) + cents(split.iv);
        QCOMPARE(xmlCents(e.value(doc + "Arrotondamento")), total - parts);
        QCOMPARE(e.has(doc + "Arrotondamento"), total != parts);

        QCOMPARE(e.value(doc + "DatiRitenuta/TipoRitenuta"), tipoRitenuta);
        if (!tipoRitenuta.isEmpty()) {
            QCOMPARE(xmlCents(e.value(doc + "DatiRitenuta/ImportoRitenuta")), cents(split.rit));
            QCOMPARE(e.value(doc + "DatiRitenuta/CausalePagamento"), QStringLiteral("A"));
            QVERIFY(cents(split.rit) > 0);
        } else {
            QCOMPARE(split.rit, QStringLiteral("0,00"));
        }
        QCOMPARE(xmlCents(e.value("FatturaElettronicaBody/DatiPagamento/DettaglioPagamento/"
                                  "ImportoPagamento")),
                 total - cents(split.rit));
        QCOMPARE(e.has(doc + "DatiBollo"), stamp);
        if (stamp)
            QCOMPARE(e.value(doc + "DatiBollo/ImportoBollo"), QStringLiteral("2.00"));

        if (invoice.regime == QStringLiteral("RF19")) {
            QCOMPARE(split.iv, QStringLiteral("0,00"));
            QCOMPARE(lines.at(0)->value("Natura"), QStringLiteral("N2.2"));
            QVERIFY(e.value(doc + "Causale").contains(QStringLiteral("L. 190/2014")));
        }
    }

    // The checker itself: a produced file, spoiled in one place, is caught
    // by the control that guards that place.
    void theCheckerCatchesWhatTheSystemRejects_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("control");
        QTest::newRow("VAT not taxable x rate") << "<Imposta>252.46<"
                                                << "<Imposta>252.56<"
                                                << "00421";
        QTest::newRow("summary not the lines") << "<ImponibileImporto>100.00<"
                                               << "<ImponibileImporto>101.00<"
                                               << "00422";
        QTest::newRow("line total not unit price") << "<PrezzoTotale>100.00<"
                                                   << "<PrezzoTotale>100.50<"
                                                   << "00423";
        QTest::newRow("rate 0 without nature") << "<Natura>N1</Natura>"
                                               << ""
                                               << "00400";
        QTest::newRow("withholding data missing") << "<CausalePagamento>A</CausalePagamento>"
                                                  << ""
                                                  << "";
        QTest::newRow("recipient code of six") << ">ABC1234<"
                                               << ">ABC123<"
                                               << "00427";
        QTest::newRow("buyer VAT check digit") << "<IdCodice>12345678903<"
                                               << "<IdCodice>12345678901<"
                                               << "00305";
    }

    void theCheckerCatchesWhatTheSystemRejects()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, control);
        QTemporaryDir dir;
        Case c;
        c.total = QStringLiteral("1.500,00");
        c.expenses = QStringLiteral("100");
        EInvoiceRequest request = requestOf(c);
        fillFigures(request, c, computed(c, request));
        const auto outcome = ElectronicInvoice::write(request, dir.path());
        QFile file(outcome.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(file.readAll());
        QVERIFY(xml.contains(from));
        if (control.isEmpty()) {
            // Without its cause the withholding block is not valid: drop it whole.
            const qsizetype start = xml.indexOf(QStringLiteral("<DatiRitenuta>"));
            const qsizetype end = xml.indexOf(QStringLiteral("</DatiRitenuta>")) + 15;
            xml.remove(start, end - start);
            control = QStringLiteral("00411");
        } else {
            xml.replace(from, to);
        }
        const QStringList found = ExchangeChecks::findings(xml.toUtf8());
        QVERIFY2(!found.filter(control).isEmpty(), qPrintable(found.join(u'\n')));
    }

    void aPersonIsNamedBySurnameAndFirstName()
    {
        QTemporaryDir dir;
        Case c;
        c.kind = CustomerKind::Consumer;
        EInvoiceRequest request = requestOf(c);
        request.customer[F::Nom] = QStringLiteral("De Luca Maria Grazia");
        fillFigures(request, c, computed(c, request));
        const ElectronicInvoice::Outcome outcome = ElectronicInvoice::write(request, dir.path());
        QVERIFY2(outcome.written, qPrintable(outcome.message));
        QFile file(outcome.path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const auto tree = XmlTree::parse(file.readAll());
        const QString buyer = QStringLiteral("FatturaElettronica/FatturaElettronicaHeader/"
                                             "CessionarioCommittente/");
        QCOMPARE(tree->value(buyer + "DatiAnagrafici/Anagrafica/Cognome"),
                 QStringLiteral("De Luca"));
        QCOMPARE(tree->value(buyer + "DatiAnagrafici/Anagrafica/Nome"),
                 QStringLiteral("Maria Grazia"));
        QCOMPARE(tree->value(buyer + "Sede/Provincia"), QStringLiteral("PG"));
        QCOMPARE(tree->value("FatturaElettronica/FatturaElettronicaHeader/CedentePrestatore/"
                             "DatiAnagrafici/Anagrafica/Cognome"),
                 QStringLiteral("Bianchi"));
    }

    void refusalsNameTheDataAndWriteNothing_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("named");

        QTest::newRow("no recipient code nor e-mail")
            << "code"
            << ""
            << "codice destinatario o indirizzo PEC del cliente mancante";
        QTest::newRow("customer VAT number failing its check digit")
            << "customerVat"
            << "12345678901"
            << "partita IVA del cliente \"12345678901\" non valida";
        QTest::newRow("studio VAT number failing its check digit")
            << "studioVat"
            << "01234567890"
            << "partita IVA dello studio \"01234567890\" non valida";
        QTest::newRow("tax code of the wrong form")
            << "customerCode"
            << "RZVRZU70A01C745"
            << "codice fiscale del cliente \"RZVRZU70A01C745\"";
        QTest::newRow("tax code with a wrong check letter")
            << "customerCode"
            << "RZVRZU70A01C745X"
            << "codice fiscale del cliente \"RZVRZU70A01C745X\"";
        QTest::newRow("postal code of four digits")
            << "cap"
            << "6012"
            << "CAP del cliente mancante o non di cinque cifre";
        QTest::newRow("no fiscal regime") << "regime"
                                          << ""
                                          << "regime fiscale dello studio non indicato";
        QTest::newRow("recipient code of six characters")
            << "code"
            << "ABC123"
            << "codice destinatario del cliente \"ABC123\" non valido";
    }

    void refusalsNameTheDataAndWriteNothing()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, named);
        QTemporaryDir dir;
        Case c;
        EInvoiceRequest request = requestOf(c);
        if (field == QStringLiteral("code"))
            request.customerFiscal.codiceDestinatario = value;
        else if (field == QStringLiteral("customerVat"))
            request.customer[F::Piv] = value;
        else if (field == QStringLiteral("studioVat"))
            request.studio.piv = value;
        else if (field == QStringLiteral("customerCode"))
            request.customer[F::Cod] = value;
        else if (field == QStringLiteral("cap"))
            request.customerFiscal.cap = value;
        else if (field == QStringLiteral("regime"))
            request.studioFiscal.regime = value;
        fillFigures(request, c, computed(c, request));

        const ElectronicInvoice::Outcome outcome = ElectronicInvoice::write(request, dir.path());
        QVERIFY(!outcome.written);
        QVERIFY2(outcome.message.contains(named), qPrintable(outcome.message));
        QVERIFY(outcome.message.startsWith(QStringLiteral("La fattura elettronica n. 3/25 non è "
                                                          "stata scritta.")));
        QCOMPARE(filesIn(dir), QStringList());
    }

    void figuresThatDoNotFitThePercentagesAreRefused()
    {
        QTemporaryDir dir;
        Case c;
        EInvoiceRequest request = requestOf(c);
        fillFigures(request, c, computed(c, request));
        request.figures.vat += 5; // typed by hand
        const ElectronicInvoice::Outcome outcome = ElectronicInvoice::write(request, dir.path());
        QVERIFY(!outcome.written);
        QVERIFY(outcome.message.contains(QStringLiteral("ricalcolarla con il tasto 'C'")));
        QCOMPARE(filesIn(dir), QStringList());
    }

    void filesAreNeverOverwritten()
    {
        QTemporaryDir dir;
        Case c;
        EInvoiceRequest request = requestOf(c);
        fillFigures(request, c, computed(c, request));
        const EInvoiceFolder folder(dir.path());
        QVERIFY(QDir().mkpath(folder.path()));
        const QString earlier = folder.path() + QStringLiteral("/IT") + studioVat + "_00007.xml";
        QFile kept(earlier);
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.write("earlier");
        kept.close();

        const auto first = ElectronicInvoice::write(request, dir.path());
        const auto second = ElectronicInvoice::write(request, dir.path());
        QCOMPARE(QFileInfo(first.path).fileName(), QStringLiteral("IT") + studioVat + "_00008.xml");
        QCOMPARE(QFileInfo(second.path).fileName(),
                 QStringLiteral("IT") + studioVat + "_00009.xml");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier"));
        QVERIFY(!folder.write(QFileInfo(first.path).fileName(), "again"));
    }

    void taxIdentifiersAndTheirCheckCharacters_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("vatNumber");
        QTest::addColumn<bool>("taxCode");
        QTest::newRow("VAT number") << "01234567897" << true << true;
        QTest::newRow("VAT number, wrong check digit") << "01234567890" << false << false;
        QTest::newRow("VAT number, ten digits") << "0123456789" << false << false;
        QTest::newRow("person") << "BNCMRA68D21G482U" << false << true;
        QTest::newRow("person, wrong check letter") << "BNCMRA68D21G482X" << false << false;
        QTest::newRow("person, homocode letters") << "BNCMRA68D21G48NJ" << false << true;
        QTest::newRow("person, lower case") << "bncmra68d21g482u" << false << false;
        QTest::newRow("person, month letter F") << "BNCMRA68F21G482A" << false << false;
    }

    void taxIdentifiersAndTheirCheckCharacters()
    {
        QFETCH(QString, id);
        QFETCH(bool, vatNumber);
        QFETCH(bool, taxCode);
        QCOMPARE(TaxIds::isVatNumber(id), vatNumber);
        QCOMPARE(TaxIds::isTaxCode(id), taxCode);
    }

    void namesPartIntoSurnameAndFirstName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("surname");
        QTest::addColumn<QString>("firstName");
        QTest::newRow("plain") << "Bianchi Mario"
                               << "Bianchi"
                               << "Mario";
        QTest::newRow("two first names") << "Rossi Maria Grazia"
                                         << "Rossi"
                                         << "Maria Grazia";
        QTest::newRow("particle") << "De Luca Mario"
                                  << "De Luca"
                                  << "Mario";
        QTest::newRow("two particles") << "De La Cruz Ana"
                                       << "De La Cruz"
                                       << "Ana";
        QTest::newRow("one word") << "Rossi"
                                  << "Rossi"
                                  << "";
        QTest::newRow("a particle alone before the name") << "Di Mario"
                                                          << "Di"
                                                          << "Mario";
    }

    void namesPartIntoSurnameAndFirstName()
    {
        QFETCH(QString, name);
        QFETCH(QString, surname);
        QFETCH(QString, firstName);
        const PersonName parted = PersonName::split(name);
        QCOMPARE(parted.surname, surname);
        QCOMPARE(parted.firstName, firstName);
    }
};

QTEST_GUILESS_MAIN(TestEInvoice)
#include "tst_einvoice.moc"
