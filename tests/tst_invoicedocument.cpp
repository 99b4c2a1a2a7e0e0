#include "DocumentOutline.h"
#include "DocumentParts.h"
#include "DocumentRecorder.h"

#include "accounts/InvoiceDocument.h"
#include "docout/DocumentComposer.h"
#include "registry/RegistryModel.h"
#include "store/IncomeRow.h"
#include "store/StudioSettings.h"

#include <QTest>

namespace {

const QString indent(80, u' ');

StudioSettings studio(const QString &fund = QStringLiteral("2"))
{
    StudioSettings s;
    s.rag = QStringLiteral("ing.");
    s.nom = QStringLiteral("Bianchi Mario");
    s.ind = QStringLiteral("via Nazionale 12");
    s.cit = QStringLiteral("Pescara");
    s.cod = QStringLiteral("BNCMRA68D21G482X");
    s.piv = QStringLiteral("01234567890");
    s.den = QStringLiteral("cassa di previdenza");
    s.percassa = fund;
    s.periva = QStringLiteral("20");
    s.perrit = QStringLiteral("20");
    return s;
}

CardFields customer()
{
    CardFields c;
    c[RegistryModel::Rag] = QStringLiteral("sig.");
    c[RegistryModel::Nom] = QStringLiteral("Rezev Uroze");
    c[RegistryModel::Ind] = QStringLiteral("via Po 3");
    c[RegistryModel::Cit] = QStringLiteral("Città di Castello");
    c[RegistryModel::Cod] = QStringLiteral("RZVRZU70A01C745X");
    return c;
}

IncomeRow payment(const QString &withholding)
{
    IncomeRow row;
    row.acc = QStringLiteral("1.220,00");
    row.datacc = QStringLiteral("15/03/07");
    row.impon = QStringLiteral("996,73");
    row.spe = QStringLiteral("0,00");
    row.cass = QStringLiteral("19,93");
    row.iv = QStringLiteral("203,33");
    row.rit = withholding;
    return row;
}

struct Composed
{
    DocumentRecorder recorder;
    DocumentComposer composer{recorder};

    Composed(const StudioSettings &settings, const IncomeRow &row,
             const InvoiceTerms &terms = InvoiceTerms{})
    {
        InvoiceDocument invoice(settings, customer(), QStringLiteral("rilievo topografico"));
        invoice.setTerms(terms);
        invoice.compose(composer, row, QStringLiteral("3/07"), QDate(2007, 4, 2));
    }
    const Table &table() const
    {
        return std::get<Table>(composer.document().blocks().at(tableIndex()));
    }
    qsizetype tableIndex() const
    {
        return DocumentOutline::of(composer.document()).indexOf(QStringLiteral("[table 7x2]"));
    }
    QStringList column(int c) const { return DocumentParts::column(table(), c); }
};

} // namespace

class TestInvoiceDocument : public QObject
{
    Q_OBJECT

private slots:
    void invoiceWithWithholding()
    {
        Composed c(studio(), payment(QStringLiteral("199,35")));
        QCOMPARE(c.composer.name(), QStringLiteral("fattura 3-07 Rezev Uroze"));
        const QStringList outline = DocumentOutline::of(c.composer.document());
        const QStringList expected = {
            "ing.", "Bianchi Mario", "via Nazionale 12", "Pescara", "c.f.: BNCMRA68D21G482X",
            "p.iva: 01234567890", "tel.: ", "fax: ", "email: ", "sito: ", "",
            indent + "data 02/04/2007", "", indent + "Spett/le sig.", indent + "Rezev Uroze",
            indent + "via Po 3", indent + "Città di Castello", indent + "c.f.: RZVRZU70A01C745X",
            // No VAT number: the label alone.
            indent + "p.iva: ", "", "fattura n. 3/07", "", "", "[table 7x2]", "",
            "Netto da pagare euro 1.020,65", "",
            "Sul totale della fattura viene trattenuta, da parte del cliente, la somma della "
            "ritenuta d'acconto che egli verserà al fisco e di cui si dovrà fornire "
            "certificazione."};
        QCOMPARE(outline, expected);

        QCOMPARE(c.column(1),
                 (QStringList{"rilievo topografico", "a) imponibile" + indent, "b) spese",
                              "c) cassa di previdenza 2% su a", "d) iva 20% su a+c",
                              "e) ritenuta 20% su a", "totale fattura"}));
        QCOMPARE(c.column(2),
                 (QStringList{"euro", "996,73", "0,00", "19,93", "203,33", "199,35", "1.220,00"}));
        for (int r = 1; r <= 7; ++r) {
            QCOMPARE(c.table().cell(r, 2).alignment, Alignment::Right);
            QCOMPARE(c.table().cell(r, 1).alignment, Alignment::Left);
        }
        QCOMPARE(c.table().format(), TableFormat::Grid);
        QCOMPARE(c.table().fontSize(), 12.0);
        QCOMPARE(c.table().fontName(), QStringLiteral("Century Gothic"));

        const Document &d = c.composer.document();
        const Paragraph &net = DocumentParts::paragraph(d, c.tableIndex() + 2);
        QCOMPARE(net.runs.first().fontSize, 10.0);
        const Paragraph &number = DocumentParts::paragraph(d, c.tableIndex() - 3);
        QCOMPARE(number.runs.first().fontSize, 12.0);
        QCOMPARE(number.runs.first().fontName, QStringLiteral("Century Gothic"));
    }

    void aFlatRateStudiosInvoiceShowsNoVatNorWithholdingAndStatesTheRule()
    {
        IncomeRow row = payment(QStringLiteral("0,00"));
        row.iv = QStringLiteral("0,00");
        Composed c(studio(), row, InvoiceTerms{false, false});
        QCOMPARE(c.column(1).at(4), QStringLiteral("d) iva non applicata"));
        QCOMPARE(c.column(1).at(5), QString());
        QCOMPARE(c.column(2).at(5), QString());
        const QStringList outline = DocumentOutline::of(c.composer.document());
        QVERIFY(!outline.join(u'\n').contains(QStringLiteral("Netto da pagare")));
        QVERIFY(outline.last().startsWith(
            QStringLiteral("Operazione in franchigia da IVA ai sensi dell'art. 1, commi da 54 a "
                           "89, della legge n. 190/2014")));
    }

    void withoutWithholdingTheSixthLineAndTheClosingStayEmpty()
    {
        Composed c(studio(), payment(QString()));
        QCOMPARE(c.column(1).at(5), QString());
        QCOMPARE(c.column(2).at(5), QString());
        const QStringList outline = DocumentOutline::of(c.composer.document());
        QCOMPARE(outline.mid(c.tableIndex()), (QStringList{"[table 7x2]", ""}));
    }

    void percentagesArePrintedAsStored()
    {
        Composed c(studio(QStringLiteral("2,5")), payment(QStringLiteral("0,00")));
        QCOMPARE(c.column(1).at(3), QStringLiteral("c) cassa di previdenza 2,5% su a"));
        QCOMPARE(c.column(1).at(5), QStringLiteral("e) ritenuta 20% su a"));
        QVERIFY(DocumentOutline::of(c.composer.document())
                    .contains(QStringLiteral("Netto da pagare euro 1.220,00")));
    }
};

QTEST_APPLESS_MAIN(TestInvoiceDocument)
#include "tst_invoicedocument.moc"
