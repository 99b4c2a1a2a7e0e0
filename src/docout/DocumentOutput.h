#pragma once

#include "docout/DocumentSink.h"

#include <QString>

class Dialogs;
class DocumentOpener;

// Gives finished documents to the user: each is saved as a new .docx file in
// the folder "documenti" of the data folder (created when first needed),
// named after what it is, and opened with the desktop's word processor. When
// it cannot be saved or opened the user is told why, with an exclamation
// icon and the given title; nothing else changes.
class DocumentOutput : public DocumentSink
{
public:
    DocumentOutput(const QString &dataFolderPath, DocumentOpener &opener, Dialogs &dialogs,
                   const QString &messageTitle);

    QString folderPath() const;

    OutputResult deliver(const Document &document, const QString &name) override;

private:
    QString m_dataFolderPath;
    DocumentOpener &m_opener;
    Dialogs &m_dialogs;
    QString m_title;
};
