#include "stats/StatisticsDocuments.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "registry/RegistryModel.h"
#include "settings/StudioLetterhead.h"
#include "shell/Money.h"
#include "store/StudioSettings.h"

namespace {

const QString indent(80, u' ');
const QChar cr(u'\r');
using F = RegistryModel::ContactField;

qint64 cents(const QString &text)
{
    return Money::parseCents(text).value_or(0);
}

// The studio as the lists and certifications name it: one field a line.
QString studioLines(const StudioSettings &studio)
{
    QString lines;
    for (const QString *field :
         {&studio.rag, &studio.nom, &studio.ind, &studio.cit, &studio.cod, &studio.piv})
        lines += *field + cr;
    return lines;
}

} // namespace

namespace StatisticsDocuments {

void composeResult(DocumentBuilder &document, const StudioSettings &studio, const QString &result)
{
    document.start(QStringLiteral("risultati della richiesta"));
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, studio);
    document.type(QString(cr));
    document.setFontSize(12);
    document.type(QString(2, cr));
    document.alignParagraph(Alignment::Justified);
    document.type(result);
}

QString certificationName(int year, const CardFields &supplier)
{
    return QStringLiteral("dichiarazione ritenute %1 ").arg(year) + supplier[F::Nom];
}

void composeCertification(DocumentBuilder &document, const StudioSettings &studio,
                          const CardFields &supplier, const QList<CertificationRow> &rows, int year,
                          const QDate &today)
{
    document.start(certificationName(year, supplier));
    document.setFontName(BaseFont::name());
    QString text = QStringLiteral("Certificazione dei compensi assoggettati a ritenuta.") +
                   QString(3, cr) +
                   QStringLiteral("Dati identificativi del soggetto erogante o sostituto "
                                  "d'imposta.") +
                   QString(2, cr) + studioLines(studio);
    text += indent + QStringLiteral("Spett/le") + cr;
    for (F field : {F::Rag, F::Nom, F::Ind, F::Cit, F::Cod, F::Piv})
        text += indent + supplier[field] + cr;
    text += QString(2, cr) + QStringLiteral("Si certifica che durante l'anno %1").arg(year) +
            QStringLiteral(" sono stati corrisposti i seguenti compensi lordi sui quali è stata "
                           "operata la ritenuta a fianco di ciascuno indicata:") +
            cr;
    document.appendParagraph();
    document.setParagraphFontSize(10);
    document.setParagraphText(text);

    // The date and signature go into this paragraph, after the table.
    document.appendParagraph();
    const int count = int(rows.size());
    document.addTable(count + 2, 8);
    document.setTableFontSize(8);
    const QStringList headings = {
        QStringLiteral("numero fattura"), QStringLiteral("data fattura"),
        QStringLiteral("lordo"),          QStringLiteral("imponibile"),
        QStringLiteral("non soggetto"),   QStringLiteral("iva"),
        QStringLiteral("ritenuta"),       QStringLiteral("netto corrisposto")};
    for (int c = 0; c < 8; ++c)
        document.setCell(1, c + 1, headings.at(c));
    qint64 totals[5] = {};
    for (int r = 0; r < count; ++r) {
        const CertificationRow &row = rows.at(r);
        const QString values[7] = {row.invoiceNumber, row.date, row.amount,     row.taxable,
                                   row.nonTaxable,    row.vat,  row.withholding};
        for (int c = 0; c < 7; ++c)
            document.setCell(r + 2, c + 1, values[c]);
        document.setCell(r + 2, 8, Money::formatCents(cents(row.amount) - cents(row.withholding)));
        for (int t = 0; t < 5; ++t)
            totals[t] += cents(values[t + 2]);
    }
    document.setCell(count + 2, 1, QStringLiteral("totali"));
    for (int t = 0; t < 5; ++t)
        document.setCell(count + 2, t + 3, Money::formatCents(totals[t]));
    document.setCell(count + 2, 8, Money::formatCents(totals[0] - totals[4]));
    document.applyTableFormat(TableFormat::Grid);

    document.setParagraphFontSize(10);
    document.setParagraphText(QString(2, cr) + QStringLiteral("data: ") +
                              today.toString(QStringLiteral("dd/MM/yyyy")) + QString(3, cr) +
                              indent + QStringLiteral("(timbro e firma)"));
    for (int c = 1; c <= 8; ++c)
        document.alignColumn(c, Alignment::Right);
}

void composeNameList(DocumentBuilder &document, const StudioSettings &studio, const QString &kind,
                     const QList<NameSums> &names)
{
    document.start(QStringLiteral("elenco ") + kind);
    document.setFontName(BaseFont::name());
    document.appendParagraph();
    document.setParagraphFontSize(12);
    document.setParagraphText(QStringLiteral("Elenco ") + kind + QString(3, cr) +
                              studioLines(studio));
    document.appendParagraph();
    const int count = int(names.size());
    document.addTable(count + 1, 7);
    document.setTableFontSize(10);
    const QStringList headings = {QStringLiteral("numero"),         QStringLiteral("nome"),
                                  QStringLiteral("codice fiscale"), QStringLiteral("partita iva"),
                                  QStringLiteral("imponibile"),     QStringLiteral("iva"),
                                  QStringLiteral("non imponibile")};
    for (int c = 0; c < 7; ++c)
        document.setCell(1, c + 1, headings.at(c));
    for (int r = 1; r <= count; ++r) {
        const NameSums &sums = names.at(r - 1);
        document.setCell(r + 1, 1, QString::number(r));
        document.setCell(r + 1, 2, sums.contact[F::Nom]);
        document.setCell(r + 1, 3, sums.contact[F::Cod]);
        document.setCell(r + 1, 4, sums.contact[F::Piv]);
        document.setCell(r + 1, 5, Money::formatCents(sums.taxable));
        document.setCell(r + 1, 6, Money::formatCents(sums.vat));
        document.setCell(r + 1, 7, Money::formatCents(sums.nonTaxable));
    }
    document.applyTableFormat(TableFormat::Grid);
    for (int c = 3; c <= 7; ++c)
        document.alignColumn(c, Alignment::Right);
}

} // namespace StatisticsDocuments
