#include "ExchangeChecks.h"

#include "XmlTree.h"

#include "einvoice/TaxIds.h"

#include <QRegularExpression>

#include <cmath>

namespace {

double number(const QString &text)
{
    return text.toDouble();
}

bool sameCents(double a, double b, double toleranceCents = 1)
{
    return std::llround(std::fabs(a - b) * 100) <= toleranceCents;
}

QString key(const XmlTree *node)
{
    return QString::number(number(node->value(QStringLiteral("AliquotaIVA"))), 'f', 2) + u'/' +
           node->value(QStringLiteral("Natura"));
}

// Nature present exactly when the rate is 0: 00400/00401 for a line,
// 00413/00414 for the fund, 00429/00430 for a summary.
void checkNature(const XmlTree *node, const QString &missingCode, const QString &extraCode,
                 const QString &what, QStringList &out)
{
    const bool zero = number(node->value(QStringLiteral("AliquotaIVA"))) == 0;
    const bool nature = node->has(QStringLiteral("Natura"));
    if (zero && !nature)
        out << missingCode + QStringLiteral(": ") + what + QStringLiteral(" at 0% without Natura");
    if (!zero && nature)
        out << extraCode + QStringLiteral(": ") + what + QStringLiteral(" with Natura and a rate");
}

} // namespace

namespace ExchangeChecks {

QStringList findings(const QByteArray &invoiceXml)
{
    QStringList out;
    const auto root = XmlTree::parse(invoiceXml);
    if (!root)
        return {QStringLiteral("not well-formed")};
    const XmlTree *invoice = root->find(QStringLiteral("FatturaElettronica"));
    if (!invoice)
        return {QStringLiteral("no FatturaElettronica")};
    const QString header = QStringLiteral("FatturaElettronicaHeader/");
    const QString document = QStringLiteral("FatturaElettronicaBody/DatiGenerali/"
                                            "DatiGeneraliDocumento/");
    const QString goods = QStringLiteral("FatturaElettronicaBody/DatiBeniServizi/");

    // 00427: with FPR12 the recipient code has seven characters.
    const QString code =
        invoice->value(header + QStringLiteral("DatiTrasmissione/CodiceDestinatario"));
    if (code.size() != 7)
        out << QStringLiteral("00427: CodiceDestinatario not of 7 characters");
    // 00426: a certified address goes only with the code 0000000.
    if (invoice->has(header + QStringLiteral("DatiTrasmissione/PECDestinatario")) &&
        code != QStringLiteral("0000000"))
        out << QStringLiteral("00426: PECDestinatario with a CodiceDestinatario");

    // The tax identifiers and their check characters (controls 00300-00306
    // on the seller's and the buyer's identifiers).
    for (const QString &party :
         {QStringLiteral("CedentePrestatore"), QStringLiteral("CessionarioCommittente")}) {
        const QString data = header + party + QStringLiteral("/DatiAnagrafici/");
        const QString vat = invoice->value(data + QStringLiteral("IdFiscaleIVA/IdCodice"));
        const QString cf = invoice->value(data + QStringLiteral("CodiceFiscale"));
        if (invoice->has(data + QStringLiteral("IdFiscaleIVA")) && !TaxIds::isVatNumber(vat))
            out << QStringLiteral("00301/00305: ") + party + QStringLiteral(" VAT number ") + vat;
        if (!cf.isEmpty() && !TaxIds::isTaxCode(cf))
            out << QStringLiteral("00306: ") + party + QStringLiteral(" tax code ") + cf;
    }
    // 00417: the buyer has a VAT number or a tax code.
    if (!invoice->has(header +
                      QStringLiteral("CessionarioCommittente/DatiAnagrafici/IdFiscaleIVA")) &&
        !invoice->has(header +
                      QStringLiteral("CessionarioCommittente/DatiAnagrafici/CodiceFiscale")))
        out << QStringLiteral("00417: buyer without IdFiscaleIVA and CodiceFiscale");

    // 00425: the invoice number holds at least one digit.
    if (!invoice->value(document + QStringLiteral("Numero"))
             .contains(QRegularExpression(QStringLiteral("[0-9]"))))
        out << QStringLiteral("00425: Numero without digits");

    const QList<const XmlTree *> lines = invoice->all(goods + QStringLiteral("DettaglioLinee"));
    const QList<const XmlTree *> funds =
        invoice->all(document + QStringLiteral("DatiCassaPrevidenziale"));
    const QList<const XmlTree *> summaries = invoice->all(goods + QStringLiteral("DatiRiepilogo"));
    const bool withholdingData = invoice->has(document + QStringLiteral("DatiRitenuta"));
    bool withheldLine = false;
    bool withheldFund = false;
    QHash<QString, double> expected; // taxable per rate and nature
    for (const XmlTree *line : lines) {
        // 00423: PrezzoTotale = PrezzoUnitario x Quantita (1 when absent).
        const double quantity = line->has(QStringLiteral("Quantita"))
                                    ? number(line->value(QStringLiteral("Quantita")))
                                    : 1;
        if (!sameCents(number(line->value(QStringLiteral("PrezzoUnitario"))) * quantity,
                       number(line->value(QStringLiteral("PrezzoTotale")))))
            out << QStringLiteral("00423: PrezzoTotale of line ") +
                       line->value(QStringLiteral("NumeroLinea"));
        checkNature(line, QStringLiteral("00400"), QStringLiteral("00401"), QStringLiteral("line"),
                    out);
        withheldLine |= line->value(QStringLiteral("Ritenuta")) == QStringLiteral("SI");
        expected[key(line)] += number(line->value(QStringLiteral("PrezzoTotale")));
    }
    for (const XmlTree *fund : funds) {
        checkNature(fund, QStringLiteral("00413"), QStringLiteral("00414"), QStringLiteral("fund"),
                    out);
        withheldFund |= fund->value(QStringLiteral("Ritenuta")) == QStringLiteral("SI");
        expected[key(fund)] += number(fund->value(QStringLiteral("ImportoContributoCassa")));
    }
    // 00411 and 00415: withholding data when a line or the fund is subject to
    // withholding; and, the other way round, no withholding data without one.
    if (withheldLine && !withholdingData)
        out << QStringLiteral("00411: a line subject to withholding and no DatiRitenuta");
    if (withheldFund && !withholdingData)
        out << QStringLiteral("00415: the fund subject to withholding and no DatiRitenuta");
    if (withholdingData && !withheldLine && !withheldFund)
        out << QStringLiteral("00411/00415: DatiRitenuta with nothing subject to withholding");

    QSet<QString> summarised;
    for (const XmlTree *summary : summaries) {
        checkNature(summary, QStringLiteral("00429"), QStringLiteral("00430"),
                    QStringLiteral("summary"), out);
        const double taxable = number(summary->value(QStringLiteral("ImponibileImporto")));
        const double rounding = number(summary->value(QStringLiteral("Arrotondamento")));
        // 00422: ImponibileImporto = the lines and fund of that rate and
        // nature, plus its rounding.
        if (!sameCents(expected.value(key(summary)) + rounding, taxable))
            out << QStringLiteral("00422: ImponibileImporto of ") + key(summary);
        // 00421: Imposta = ImponibileImporto x AliquotaIVA / 100.
        const double rate = number(summary->value(QStringLiteral("AliquotaIVA")));
        if (!sameCents(taxable * rate / 100, number(summary->value(QStringLiteral("Imposta")))))
            out << QStringLiteral("00421: Imposta of ") + key(summary);
        summarised.insert(key(summary));
    }
    // 00419: a summary for every rate and nature of the lines and the fund.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        if (!summarised.contains(it.key()))
            out << QStringLiteral("00419: no DatiRiepilogo for ") + it.key();
    }
    return out;
}

} // namespace ExchangeChecks
