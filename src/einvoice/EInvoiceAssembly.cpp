#include "einvoice/EInvoiceAssembly.h"

#include "einvoice/LatinText.h"
#include "einvoice/PersonName.h"
#include "einvoice/TaxIds.h"
#include "registry/RegistryModel.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using F = RegistryModel::ContactField;

const QString flatRate = QStringLiteral("RF19");
const QString advancedExpensesNature = QStringLiteral("N1");
const QString flatRateNature = QStringLiteral("N2.2");

// A tax identifier as typed: upper case, no blanks; a VAT number may carry
// the country code in front.
QString taxId(const QString &typed)
{
    return typed.simplified().remove(u' ').toUpper();
}

QString vatNumber(const QString &typed)
{
    QString id = taxId(typed);
    if (id.startsWith(QStringLiteral("IT")))
        id.remove(0, 2);
    return id;
}

bool isCap(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[0-9]{5}$"));
    return form.match(text.trimmed()).hasMatch();
}

bool isProvince(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^[A-Za-z]{2}$"));
    return text.trimmed().isEmpty() || form.match(text.trimmed()).hasMatch();
}

QString quoted(const QString &text)
{
    return QStringLiteral(" \"") + text + u'"';
}

qint64 centsOf(double value)
{
    return qint64(std::llround(value));
}

} // namespace

EInvoiceAssembly::EInvoiceAssembly(const EInvoiceRequest &request) : m_request(request)
{
    checkStudio();
    checkCustomer();
    checkFigures();
    if (m_problems.isEmpty())
        assemble();
}

void EInvoiceAssembly::checkStudio()
{
    const StudioSettings &s = m_request.studio;
    const StudioFiscalData &f = m_request.studioFiscal;
    const QString piv = vatNumber(s.piv);
    const QString cod = taxId(s.cod);
    if (s.nom.trimmed().isEmpty())
        m_problems << QStringLiteral("cognome e nome o denominazione dello studio mancante");
    if (piv.isEmpty())
        m_problems << QStringLiteral("partita IVA dello studio mancante");
    else if (!TaxIds::isVatNumber(piv))
        m_problems << QStringLiteral("partita IVA dello studio") + quoted(s.piv) +
                          QStringLiteral(" non valida (undici cifre con la cifra di controllo)");
    if (f.forma.isEmpty())
        m_problems << QStringLiteral("forma dello studio (professionista, associazione "
                                     "professionale o società) non indicata");
    if (cod.isEmpty())
        m_problems << QStringLiteral("codice fiscale dello studio mancante");
    else if (f.forma == QStringLiteral("persona") ? !TaxIds::isPersonTaxCode(cod)
                                                  : !TaxIds::isTaxCode(cod))
        m_problems << QStringLiteral("codice fiscale dello studio") + quoted(s.cod) +
                          QStringLiteral(" non valido");
    if (f.regime.isEmpty())
        m_problems << QStringLiteral("regime fiscale dello studio non indicato");
    if (s.ind.trimmed().isEmpty() || s.cit.trimmed().isEmpty())
        m_problems << QStringLiteral("indirizzo o città dello studio mancante");
    if (!isCap(f.cap))
        m_problems << QStringLiteral("CAP dello studio mancante o non di cinque cifre");
    if (!isProvince(f.provincia))
        m_problems << QStringLiteral("sigla della provincia dello studio") + quoted(f.provincia) +
                          QStringLiteral(" non valida (due lettere)");
    if (m_request.figures.fund != 0 && f.cassa.isEmpty())
        m_problems << QStringLiteral("tipo della cassa previdenziale dello studio non indicato");
    if (f.pagamento.isEmpty())
        m_problems << QStringLiteral("modalità di pagamento dello studio non indicata");
}

void EInvoiceAssembly::checkCustomer()
{
    const CardFields &c = m_request.customer;
    const CustomerFiscalData &f = m_request.customerFiscal;
    const QString piv = vatNumber(c[F::Piv]);
    const QString cod = taxId(c[F::Cod]);
    if (c[F::Nom].trimmed().isEmpty())
        m_problems << QStringLiteral("cognome e nome o denominazione del cliente mancante");
    if (piv.isEmpty() && cod.isEmpty())
        m_problems << QStringLiteral("partita IVA o codice fiscale del cliente mancante");
    if (!piv.isEmpty() && !TaxIds::isVatNumber(piv))
        m_problems << QStringLiteral("partita IVA del cliente") + quoted(c[F::Piv]) +
                          QStringLiteral(" non valida (undici cifre con la cifra di controllo)");
    if (!cod.isEmpty() && !TaxIds::isTaxCode(cod))
        m_problems << QStringLiteral("codice fiscale del cliente") + quoted(c[F::Cod]) +
                          QStringLiteral(" non valido");
    if (f.kind == CustomerKind::Consumer && cod.isEmpty())
        m_problems << QStringLiteral("codice fiscale del cliente (consumatore privato) mancante");
    if (c[F::Ind].trimmed().isEmpty() || c[F::Cit].trimmed().isEmpty())
        m_problems << QStringLiteral("indirizzo o città del cliente mancante");
    if (!isCap(f.cap))
        m_problems << QStringLiteral("CAP del cliente mancante o non di cinque cifre");
    if (!isProvince(f.provincia))
        m_problems << QStringLiteral("sigla della provincia del cliente") + quoted(f.provincia) +
                          QStringLiteral(" non valida (due lettere)");
    static const QRegularExpression codeForm(QStringLiteral("^[A-Z0-9]{7}$"));
    static const QRegularExpression pecForm(QStringLiteral("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$"));
    const QString code = f.codiceDestinatario.trimmed().toUpper();
    const QString pec = f.pec.trimmed();
    if (!code.isEmpty() && !codeForm.match(code).hasMatch())
        m_problems << QStringLiteral("codice destinatario del cliente") +
                          quoted(f.codiceDestinatario) +
                          QStringLiteral(" non valido (sette lettere o cifre)");
    if (!pec.isEmpty() && (!pecForm.match(pec).hasMatch() || pec.size() < 7 || pec.size() > 256))
        m_problems << QStringLiteral("indirizzo PEC del cliente") + quoted(f.pec) +
                          QStringLiteral(" non valido");
    // A private consumer may have no channel: the invoice then waits in the
    // consumer's own area of the revenue agency's site.
    if (code.isEmpty() && pec.isEmpty() && f.kind != CustomerKind::Consumer)
        m_problems << QStringLiteral("codice destinatario o indirizzo PEC del cliente mancante");
}

void EInvoiceAssembly::checkFigures()
{
    const EInvoiceFigures &n = m_request.figures;
    const EInvoiceRates &r = m_request.rates;
    const bool flat = m_request.studioFiscal.regime == flatRate;
    if (flat && (n.vat != 0 || n.withholding != 0))
        m_problems << QStringLiteral("con il regime forfettario la fattura non ha IVA né "
                                     "ritenuta: ricalcolare la riga con il tasto 'C'");
    if (!flat && !m_request.studioFiscal.regime.isEmpty() && r.vat == 0)
        m_problems << QStringLiteral("IVA allo 0% con un regime diverso dal forfettario: "
                                     "controllare la percentuale IVA e il regime fiscale");
    if (m_request.customerFiscal.kind == CustomerKind::Consumer && n.withholding != 0)
        m_problems << QStringLiteral("il cliente è un consumatore privato e non opera la "
                                     "ritenuta: ricalcolare la riga con il tasto 'C'");
    const bool fundFits = std::llabs(n.fund - centsOf(n.taxable * r.fund / 100)) <= 1;
    const bool vatFits = std::llabs(n.vat - centsOf((n.taxable + n.fund) * r.vat / 100)) <= 1;
    const bool withholdingFits =
        n.withholding == 0 ||
        std::llabs(n.withholding - centsOf(n.taxable * r.withholding / 100)) <= 1;
    const qint64 rounding = n.total - (n.taxable + n.expenses + n.fund + n.vat);
    if (!fundFits || !vatFits || !withholdingFits || std::llabs(rounding) > 2 || n.taxable < 0 ||
        n.expenses < 0)
        m_problems << QStringLiteral("gli importi della riga non corrispondono al totale e alle "
                                     "percentuali dello studio: ricalcolarla con il tasto 'C'");
}

EInvoiceParty EInvoiceAssembly::seller() const
{
    const StudioSettings &s = m_request.studio;
    const StudioFiscalData &f = m_request.studioFiscal;
    EInvoiceParty p;
    p.vatNumber = vatNumber(s.piv);
    p.taxCode = taxId(s.cod);
    const PersonName name = PersonName::split(s.nom);
    if (f.forma == QStringLiteral("persona") && !name.firstName.isEmpty()) {
        p.surname = LatinText::of(name.surname, 60);
        p.firstName = LatinText::of(name.firstName, 60);
    } else {
        p.denomination = LatinText::of(s.nom, 80);
    }
    p.address = LatinText::of(s.ind, 60);
    p.cap = f.cap.trimmed();
    p.town = LatinText::of(s.cit, 60);
    p.province = f.provincia.trimmed().toUpper();
    return p;
}

EInvoiceParty EInvoiceAssembly::buyer() const
{
    const CardFields &c = m_request.customer;
    const CustomerFiscalData &f = m_request.customerFiscal;
    EInvoiceParty p;
    p.vatNumber = vatNumber(c[F::Piv]);
    p.taxCode = taxId(c[F::Cod]);
    // A natural person is known by the form of the tax code.
    const PersonName name = PersonName::split(c[F::Nom]);
    if (TaxIds::isPersonTaxCode(p.taxCode) && !name.firstName.isEmpty()) {
        p.surname = LatinText::of(name.surname, 60);
        p.firstName = LatinText::of(name.firstName, 60);
    } else {
        p.denomination = LatinText::of(c[F::Nom], 80);
    }
    p.address = LatinText::of(c[F::Ind], 60);
    p.cap = f.cap.trimmed();
    p.town = LatinText::of(c[F::Cit], 60);
    p.province = f.provincia.trimmed().toUpper();
    return p;
}

void EInvoiceAssembly::assemble()
{
    const EInvoiceRequest &q = m_request;
    const EInvoiceFigures &n = q.figures;
    const bool flat = q.studioFiscal.regime == flatRate;
    EInvoiceContent &c = m_content;

    const QString code = q.customerFiscal.codiceDestinatario.trimmed().toUpper();
    c.recipientCode = code.isEmpty() ? QStringLiteral("0000000") : code;
    c.recipientPec = q.customerFiscal.pec.trimmed();
    c.seller = seller();
    c.regime = q.studioFiscal.regime;
    c.buyer = buyer();
    c.date = q.date;
    c.number = LatinText::of(q.number, 20);

    const double vatRate = flat ? 0 : q.rates.vat;
    const QString workNature = flat ? flatRateNature : QString();
    const QString work = LatinText::of(q.work, 1000);
    c.lines.append({work.isEmpty() ? QStringLiteral("Prestazione professionale") : work, n.taxable,
                    vatRate, workNature, n.withholding != 0});
    if (n.expenses != 0)
        c.lines.append({QStringLiteral("Spese anticipate in nome e per conto del cliente "
                                       "(art. 15 DPR 633/1972)"),
                        n.expenses, 0, advancedExpensesNature, false});
    if (n.fund != 0)
        c.fund = EInvoiceFund{
            q.studioFiscal.cassa, q.rates.fund, n.fund, n.taxable, vatRate, workNature};

    const QString flatReference = QStringLiteral("Regime forfettario, art. 1, commi 54-89, "
                                                 "L. 190/2014");
    c.summary.append({vatRate, workNature, n.taxable + n.fund, flat ? 0 : n.vat,
                      flat ? flatReference : QString()});
    if (n.expenses != 0)
        c.summary.append({0, advancedExpensesNature, n.expenses, 0,
                          QStringLiteral("Escluse ex art. 15 DPR 633/1972")});
    if (flat)
        c.note = QStringLiteral("Operazione in franchigia da IVA ai sensi dell'art. 1, commi "
                                "54-89, L. 190/2014; non soggetta a ritenuta d'acconto ai sensi "
                                "dell'art. 1, comma 67, L. 190/2014.");

    if (n.withholding != 0)
        c.withholding = EInvoiceWithholding{q.studioFiscal.forma == QStringLiteral("societa")
                                                ? QStringLiteral("RT02")
                                                : QStringLiteral("RT01"),
                                            n.withholding, q.rates.withholding};

    qint64 outsideVat = 0;
    for (const EInvoiceSummary &s : c.summary) {
        if (!s.nature.isEmpty())
            outsideVat += s.taxable;
    }
    c.stamp = outsideVat > stampThreshold ? stampDuty : 0;
    c.total = n.total;
    c.rounding = n.total - (n.taxable + n.expenses + n.fund + n.vat);
    c.paymentMethod = q.studioFiscal.pagamento;
    c.due = n.total - n.withholding;
}
