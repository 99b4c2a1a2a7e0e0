#include "shell/Session.h"

#include "accounts/LedgerModel.h"
#include "docout/DocumentComposer.h"
#include "docout/DocumentOutput.h"
#include "registry/RegistryModel.h"
#include "shell/Dialogs.h"

Session::Session(const QString &dataFolderPath, Dialogs &dialogs, DocumentOpener &opener)
    : m_dataFolder(dataFolderPath), m_values(StartupValues::withMessageTitles()),
      m_dialogs(dialogs), m_output(std::make_unique<DocumentOutput>(m_dataFolder.path(), opener,
                                                                    dialogs, m_values.helpTitle)),
      m_composer(std::make_unique<DocumentComposer>(*m_output)),
      m_registry(std::make_unique<RegistryModel>(*this)),
      m_ledger(std::make_unique<LedgerModel>(*this))
{}

Session::~Session() = default;

DocumentBuilder &Session::documents() const
{
    return *m_composer;
}

void Session::startOver()
{
    m_studio = {};
    m_registry->reset();
    m_ledger->reset();
}

bool Session::reportWrite(bool written) const
{
    if (!written) {
        m_dialogs.message(Dialogs::Icon::Critical, m_values.helpTitle,
                          QStringLiteral("Non è stato possibile archiviare i dati: verificare lo "
                                         "spazio su disco e i permessi della cartella dei dati."));
    }
    return written;
}
