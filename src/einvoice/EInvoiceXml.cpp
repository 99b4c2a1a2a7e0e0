#include "einvoice/EInvoiceXml.h"

#include "einvoice/EInvoiceContent.h"

#include <QXmlStreamWriter>

namespace {

class Writer
{
public:
    explicit Writer(QByteArray &out) : m_xml(&out) { m_xml.setAutoFormatting(true); }

    QXmlStreamWriter &xml() { return m_xml; }
    void open(const QString &name) { m_xml.writeStartElement(name); }
    void close() { m_xml.writeEndElement(); }
    void text(const QString &name, const QString &value) { m_xml.writeTextElement(name, value); }
    void optional(const QString &name, const QString &value)
    {
        if (!value.isEmpty())
            text(name, value);
    }

    void idFiscaleIva(const QString &vatNumber)
    {
        open(QStringLiteral("IdFiscaleIVA"));
        text(QStringLiteral("IdPaese"), QStringLiteral("IT"));
        text(QStringLiteral("IdCodice"), vatNumber);
        close();
    }

    void anagrafica(const EInvoiceParty &p)
    {
        open(QStringLiteral("Anagrafica"));
        if (!p.denomination.isEmpty()) {
            text(QStringLiteral("Denominazione"), p.denomination);
        } else {
            text(QStringLiteral("Nome"), p.firstName);
            text(QStringLiteral("Cognome"), p.surname);
        }
        close();
    }

    void sede(const EInvoiceParty &p)
    {
        open(QStringLiteral("Sede"));
        text(QStringLiteral("Indirizzo"), p.address);
        text(QStringLiteral("CAP"), p.cap);
        text(QStringLiteral("Comune"), p.town);
        optional(QStringLiteral("Provincia"), p.province);
        text(QStringLiteral("Nazione"), QStringLiteral("IT"));
        close();
    }

private:
    QXmlStreamWriter m_xml;
};

void header(Writer &w, const EInvoiceContent &c, const QString &progressive)
{
    w.open(QStringLiteral("FatturaElettronicaHeader"));
    w.open(QStringLiteral("DatiTrasmissione"));
    w.open(QStringLiteral("IdTrasmittente"));
    w.text(QStringLiteral("IdPaese"), QStringLiteral("IT"));
    w.text(QStringLiteral("IdCodice"), c.seller.vatNumber);
    w.close();
    w.text(QStringLiteral("ProgressivoInvio"), progressive);
    w.text(QStringLiteral("FormatoTrasmissione"), QStringLiteral("FPR12"));
    w.text(QStringLiteral("CodiceDestinatario"), c.recipientCode);
    w.optional(QStringLiteral("PECDestinatario"), c.recipientPec);
    w.close();

    w.open(QStringLiteral("CedentePrestatore"));
    w.open(QStringLiteral("DatiAnagrafici"));
    w.idFiscaleIva(c.seller.vatNumber);
    w.optional(QStringLiteral("CodiceFiscale"), c.seller.taxCode);
    w.anagrafica(c.seller);
    w.text(QStringLiteral("RegimeFiscale"), c.regime);
    w.close();
    w.sede(c.seller);
    w.close();

    w.open(QStringLiteral("CessionarioCommittente"));
    w.open(QStringLiteral("DatiAnagrafici"));
    if (!c.buyer.vatNumber.isEmpty())
        w.idFiscaleIva(c.buyer.vatNumber);
    w.optional(QStringLiteral("CodiceFiscale"), c.buyer.taxCode);
    w.anagrafica(c.buyer);
    w.close();
    w.sede(c.buyer);
    w.close();
    w.close();
}

void generalData(Writer &w, const EInvoiceContent &c)
{
    using EInvoiceXml::amount;
    using EInvoiceXml::rate;
    w.open(QStringLiteral("DatiGenerali"));
    w.open(QStringLiteral("DatiGeneraliDocumento"));
    w.text(QStringLiteral("TipoDocumento"), QStringLiteral("TD01"));
    w.text(QStringLiteral("Divisa"), QStringLiteral("EUR"));
    w.text(QStringLiteral("Data"), c.date.toString(Qt::ISODate));
    w.text(QStringLiteral("Numero"), c.number);
    if (c.withholding) {
        w.open(QStringLiteral("DatiRitenuta"));
        w.text(QStringLiteral("TipoRitenuta"), c.withholding->type);
        w.text(QStringLiteral("ImportoRitenuta"), amount(c.withholding->amount));
        w.text(QStringLiteral("AliquotaRitenuta"), rate(c.withholding->rate));
        w.text(QStringLiteral("CausalePagamento"), QStringLiteral("A"));
        w.close();
    }
    if (c.stamp != 0) {
        w.open(QStringLiteral("DatiBollo"));
        w.text(QStringLiteral("BolloVirtuale"), QStringLiteral("SI"));
        w.text(QStringLiteral("ImportoBollo"), amount(c.stamp));
        w.close();
    }
    if (c.fund) {
        w.open(QStringLiteral("DatiCassaPrevidenziale"));
        w.text(QStringLiteral("TipoCassa"), c.fund->type);
        w.text(QStringLiteral("AlCassa"), rate(c.fund->rate));
        w.text(QStringLiteral("ImportoContributoCassa"), amount(c.fund->amount));
        w.text(QStringLiteral("ImponibileCassa"), amount(c.fund->base));
        w.text(QStringLiteral("AliquotaIVA"), rate(c.fund->vatRate));
        w.optional(QStringLiteral("Natura"), c.fund->nature);
        w.close();
    }
    w.text(QStringLiteral("ImportoTotaleDocumento"), amount(c.total));
    if (c.rounding != 0)
        w.text(QStringLiteral("Arrotondamento"), amount(c.rounding));
    w.optional(QStringLiteral("Causale"), c.note);
    w.close();
    w.close();
}

void body(Writer &w, const EInvoiceContent &c)
{
    using EInvoiceXml::amount;
    using EInvoiceXml::rate;
    w.open(QStringLiteral("FatturaElettronicaBody"));
    generalData(w, c);
    w.open(QStringLiteral("DatiBeniServizi"));
    int number = 0;
    for (const EInvoiceLine &line : c.lines) {
        w.open(QStringLiteral("DettaglioLinee"));
        w.text(QStringLiteral("NumeroLinea"), QString::number(++number));
        w.text(QStringLiteral("Descrizione"), line.description);
        w.text(QStringLiteral("PrezzoUnitario"), amount(line.amount));
        w.text(QStringLiteral("PrezzoTotale"), amount(line.amount));
        w.text(QStringLiteral("AliquotaIVA"), rate(line.vatRate));
        if (line.withheld)
            w.text(QStringLiteral("Ritenuta"), QStringLiteral("SI"));
        w.optional(QStringLiteral("Natura"), line.nature);
        w.close();
    }
    for (const EInvoiceSummary &s : c.summary) {
        w.open(QStringLiteral("DatiRiepilogo"));
        w.text(QStringLiteral("AliquotaIVA"), rate(s.vatRate));
        w.optional(QStringLiteral("Natura"), s.nature);
        w.text(QStringLiteral("ImponibileImporto"), amount(s.taxable));
        w.text(QStringLiteral("Imposta"), amount(s.tax));
        // The VAT is due at once (immediate), the rule for a professional's
        // invoice paid on issue.
        if (s.nature.isEmpty())
            w.text(QStringLiteral("EsigibilitaIVA"), QStringLiteral("I"));
        w.optional(QStringLiteral("RiferimentoNormativo"), s.reference);
        w.close();
    }
    w.close();
    w.open(QStringLiteral("DatiPagamento"));
    w.text(QStringLiteral("CondizioniPagamento"), QStringLiteral("TP02"));
    w.open(QStringLiteral("DettaglioPagamento"));
    w.text(QStringLiteral("ModalitaPagamento"), c.paymentMethod);
    w.text(QStringLiteral("ImportoPagamento"), amount(c.due));
    w.close();
    w.close();
    w.close();
}

} // namespace

namespace EInvoiceXml {

QString amount(qint64 cents)
{
    const qint64 magnitude = cents < 0 ? -cents : cents;
    return (cents < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) + u'.' +
           QStringLiteral("%1").arg(magnitude % 100, 2, 10, QChar(u'0'));
}

QString rate(double percent)
{
    return QString::number(percent, 'f', 2);
}

QByteArray write(const EInvoiceContent &content, const QString &progressive)
{
    QByteArray out;
    Writer w(out);
    QXmlStreamWriter &xml = w.xml();
    const QString ns =
        QStringLiteral("http://ivaservizi.agenziaentrate.gov.it/docs/xsd/fatture/v1.2");
    xml.writeStartDocument();
    xml.writeNamespace(ns, QStringLiteral("p"));
    xml.writeNamespace(QStringLiteral("http://www.w3.org/2000/09/xmldsig#"), QStringLiteral("ds"));
    xml.writeStartElement(ns, QStringLiteral("FatturaElettronica"));
    xml.writeAttribute(QStringLiteral("versione"), QStringLiteral("FPR12"));
    header(w, content, progressive);
    body(w, content);
    xml.writeEndElement();
    xml.writeEndDocument();
    return out;
}

} // namespace EInvoiceXml
