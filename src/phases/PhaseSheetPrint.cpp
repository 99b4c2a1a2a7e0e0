#include "phases/PhaseSheetPrint.h"

#include "docout/BaseFont.h"
#include "docout/DocumentBuilder.h"
#include "settings/StudioLetterhead.h"
#include "shell/Money.h"

namespace {

QString yesNo(bool set)
{
    return set ? QStringLiteral("sì") : QStringLiteral("no");
}

// "0.00": 3,5 prints as 3,50; a text that is no number stays as typed.
QString hoursShown(const QString &hours)
{
    const auto value = Money::parse(hours);
    return value ? Money::format(*value, Money::Grouping::None) : hours;
}

} // namespace

namespace PhaseSheetPrint {

int lastNamed(const PhaseTable &entries)
{
    for (int i = int(entries.size()); i >= 1; --i) {
        if (!entries[i - 1].phase.isEmpty())
            return i;
    }
    return 0;
}

void compose(DocumentBuilder &document, const StudioSettings &studio, const Sheet &sheet)
{
    document.start(QStringLiteral("fasi lavorative ") + sheet.customer);
    document.setFont(BaseFont::name(), 12);
    StudioLetterhead::type(document, studio);
    document.type(QStringLiteral("\r\r"));
    document.appendParagraph();
    document.setParagraphFontSize(12);
    document.setParagraphText(sheet.caption);

    const int n = lastNamed(sheet.entries);
    document.appendParagraph();
    document.addTable(n + 6, 6);
    document.setTableFontSize(8);
    const QStringList headings = {"n.d'ordine", "iniziata",      "fase lavorativa",
                                  "note",       "ore impiegate", "finita"};
    for (int c = 0; c < headings.size(); ++c)
        document.setCell(1, c + 1, headings.at(c));
    for (int i = 1; i <= n; ++i) {
        const PhaseEntry &e = sheet.entries[i - 1];
        const QStringList cells = {
            u' ' + QString::number(i), yesNo(e.hasStarted()), e.phase, e.notes,
            hoursShown(e.hours),       yesNo(e.isFinished())};
        for (int c = 0; c < cells.size(); ++c)
            document.setCell(i + 1, c + 1, cells.at(c));
    }
    const QString closing[5][2] = {{"totale ore", sheet.totals.htot},
                                   {"costo orario", sheet.hourlyCost},
                                   {"totale costi", sheet.totals.costtot},
                                   {"onorario", sheet.totals.onor},
                                   {"resto", sheet.totals.rest}};
    for (int r = 0; r < 5; ++r) {
        document.setCell(n + 2 + r, 4, closing[r][0]);
        document.setCell(n + 2 + r, 5, closing[r][1]);
    }
    document.applyTableFormat(TableFormat::Grid);
    document.setParagraphFontSize(12);
    document.setParagraphText(QStringLiteral("\r") + sheet.totals.att);
    document.selectTable(1);
    document.alignColumn(5, Alignment::Right);
}

} // namespace PhaseSheetPrint
