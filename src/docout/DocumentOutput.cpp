#include "docout/DocumentOutput.h"

#include "docout/DocumentFileName.h"
#include "docout/DocumentOpener.h"
#include "docout/DocxWriter.h"
#include "shell/Dialogs.h"

#include <QDir>

DocumentOutput::DocumentOutput(const QString &dataFolderPath, DocumentOpener &opener,
                               Dialogs &dialogs, const QString &messageTitle)
    : m_dataFolderPath(dataFolderPath), m_opener(opener), m_dialogs(dialogs), m_title(messageTitle)
{}

QString DocumentOutput::folderPath() const
{
    return QDir(m_dataFolderPath).absoluteFilePath(QStringLiteral("documenti"));
}

OutputResult DocumentOutput::deliver(const Document &document, const QString &name)
{
    const QDir folder(folderPath());
    const QString path = folder.absoluteFilePath(DocumentFileName::unused(folder, name));
    if (!QDir().mkpath(folder.path()) || !DocxWriter::write(document, path)) {
        m_dialogs.message(Dialogs::Icon::Exclamation, m_title,
                          QStringLiteral("Non è stato possibile salvare il documento \"%1\": "
                                         "verificare lo spazio su disco e i permessi della "
                                         "cartella documenti.")
                              .arg(QDir::toNativeSeparators(path)));
        return {OutputResult::Status::NotSaved, QString()};
    }
    if (!m_opener.open(path)) {
        m_dialogs.message(Dialogs::Icon::Exclamation, m_title,
                          QStringLiteral("Il documento è stato salvato in \"%1\" ma non è stato "
                                         "possibile aprirlo: aprirlo con il programma di "
                                         "videoscrittura.")
                              .arg(QDir::toNativeSeparators(path)));
        return {OutputResult::Status::SavedNotOpened, path};
    }
    return {OutputResult::Status::Opened, path};
}
