#pragma once

#include "docout/Document.h"
#include "docout/DocumentSink.h"

#include <QList>

// Keeps every finished document and its name instead of saving it, so tests
// of the printing windows look at what was composed. Pass it to a
// DocumentComposer.
class DocumentRecorder : public DocumentSink
{
public:
    struct Finished
    {
        QString name;
        Document document;
    };

    OutputResult deliver(const Document &document, const QString &name) override;

    const QList<Finished> &finished() const { return m_finished; }
    // The last finished document; an empty one when none was finished.
    Document last() const;

private:
    QList<Finished> m_finished;
};
