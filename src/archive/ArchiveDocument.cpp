#include "archive/ArchiveDocument.h"

#include "docout/DocumentBuilder.h"
#include "settings/StudioLetterhead.h"


namespace ArchiveDocument {

OutputResult compose(DocumentBuilder &document, const StudioSettings &studio,
                     const Content &content)
{
    StudioLetterhead::startTitled(document, studio, QStringLiteral("archivio"), content.comment);

    const int n = int(content.cards.size());
    document.addTable(n + 1, 13);
    document.setTableFontSize(7);
    const QStringList headings = {
        "n.d'ordine", "nome",     "tipo",     "lavoro",  "incarico",     "modalità",     "consegna",
        "onorario",   "cartella", "scaffale", "ripiano", "responsabile", "collaboratore"};
    for (int c = 1; c <= 13; ++c)
        document.setCell(1, c, headings.at(c - 1));
    for (int k = 1; k <= n; ++k) {
        const ArchiveEntry &card = content.cards.at(k - 1);
        document.setCell(k + 1, 1, QString::number(k));
        document.setCell(k + 1, 2, card[ArchiveEntry::Name]);
        document.setCell(
            k + 1, 3, card.isCustomers() ? QStringLiteral("cliente") : QStringLiteral("fornitore"));
        for (int t = ArchiveEntry::Job; t < ArchiveEntry::TextCount; ++t)
            document.setCell(k + 1, 2 + t, card.texts[t]);
    }
    document.alignColumn(8, Alignment::Right);

    document.appendParagraph();
    document.addTable(6, 2);
    document.setTableFontSize(10);
    document.setCell(1, 1, QStringLiteral("tipologia"));
    document.setCell(1, 2, QStringLiteral("valore"));
    for (int i = 0; i < content.summary.size(); ++i) {
        document.setCell(i + 2, 1, content.summaryCaptions.value(i));
        document.setCell(i + 2, 2, content.summary.at(i));
    }
    document.applyTableFormat(TableFormat::Grid);
    document.alignColumn(2, Alignment::Right);
    return document.finish();
}

} // namespace ArchiveDocument
