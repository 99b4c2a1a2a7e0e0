#include "settings/StudioPrint.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "settings/StudioCaptions.h"
#include "store/StudioSettings.h"

#include <array>
#include <utility>

namespace {

// The format of every table of the studio print.
constexpr TableFormat tableFormat = TableFormat::Rules;

void addTwoColumnTable(DocumentBuilder &document, const QList<std::pair<QString, QString>> &rows)
{
    document.addTable(int(rows.size()), 2);
    for (int row = 1; row <= rows.size(); ++row) {
        document.setCell(row, 1, rows.at(row - 1).first);
        document.setCell(row, 2, rows.at(row - 1).second);
    }
    document.applyTableFormat(tableFormat);
}

void addNumberedList(DocumentBuilder &document, const QString &heading, const QStringList &entries)
{
    QList<std::pair<QString, QString>> rows = {{QStringLiteral("n."), heading}};
    for (int k = 1; k <= entries.size(); ++k)
        rows.append({QString::number(k), entries.at(k - 1)});
    addTwoColumnTable(document, rows);
}

} // namespace

namespace StudioPrint {

QString documentName(const QDateTime &when)
{
    return QStringLiteral("dati dello studio ") + when.toString(QStringLiteral("yyyy-MM-dd hh.mm"));
}

void compose(DocumentBuilder &document, const StudioSettings &shown, const QDateTime &when)
{
    document.start(documentName(when));
    document.setFontName(BaseFont::name());

    document.appendParagraph();
    document.setParagraphFontSize(20);
    document.setParagraphText(QStringLiteral("Dati dello studio\r"));
    document.setParagraphFontSize(12);
    document.setParagraphText(QStringLiteral("e preimpostazioni per la gestione\r\r"));
    document.setParagraphFontSize(10);
    document.setParagraphText(QStringLiteral("Dati anagrafici dello studio:"));
    // The twelve identity fields, then the fund name and the three percentages.
    const std::array<QString, 16> values = {
        shown.rag, shown.nom,      shown.ind,    shown.cit,   shown.reg, shown.cod,
        shown.piv, shown.tel,      shown.numfax, shown.em,    shown.sit, shown.altr,
        shown.den, shown.percassa, shown.periva, shown.perrit};
    const auto captionedRows = [&](int first, int last) {
        QList<std::pair<QString, QString>> rows = {
            {QStringLiteral("tipologie"), QStringLiteral("dati")}};
        for (int i = first; i <= last; ++i)
            rows.append({QString::fromUtf8(StudioCaptions::fields[i]), values[i]});
        return rows;
    };
    addTwoColumnTable(document, captionedRows(0, 11));

    document.appendParagraph();
    document.setParagraphText(QStringLiteral("\r\rImpostazioni generali:\r"));
    addTwoColumnTable(document, captionedRows(12, 15));

    document.appendParagraph();
    addNumberedList(document, QStringLiteral("fasi lavorative"), shown.fasi);

    document.appendParagraph();
    if (!shown.tipispesa.isEmpty())
        addNumberedList(document, QStringLiteral("tipologie di spese"), shown.tipispesa);
}

} // namespace StudioPrint
