#include "shell/Workspace.h"

#include "shell/Dialogs.h"

Workspace::Workspace(const QString &dataFolderPath, Dialogs &dialogs, DocumentBuilder &documents)
    : m_dataFolder(dataFolderPath), m_values(StartupValues::withMessageTitles()),
      m_dialogs(dialogs), m_documents(documents)
{}

Workspace::~Workspace() = default;

bool Workspace::reportWrite(bool written) const
{
    if (!written) {
        m_dialogs.message(Dialogs::Icon::Critical, m_values.helpTitle,
                          QStringLiteral("Non è stato possibile archiviare i dati: verificare lo "
                                         "spazio su disco e i permessi della cartella dei dati."));
    }
    return written;
}
