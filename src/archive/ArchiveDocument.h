#pragma once

#include "archive/ArchiveEntry.h"
#include "docout/OutputResult.h"

#include <QList>
#include <QStringList>

class DocumentBuilder;
struct StudioSettings;

// The archive printed on the studio letterhead: the comment, the table of
// the cards in the order shown, and the summary.
namespace ArchiveDocument {

struct Content
{
    const QList<ArchiveEntry> &cards;
    QString comment;
    QStringList summaryCaptions;
    QStringList summary;
};

OutputResult compose(DocumentBuilder &document, const StudioSettings &studio,
                     const Content &content);

} // namespace ArchiveDocument
