#include "shell/Workspace.h"

#include "shell/Dialogs.h"
#include "shell/WebAddresses.h"
#include "shell/WebBrowser.h"
#include "store/FolderIndex.h"
#include "store/WebAddressFile.h"

QString Workspace::failedFile(const DataFolder &folder)
{
    const DataFolder::WriteFailure &failure = folder.lastWriteFailure();
    if (failure.fileName.isEmpty())
        return QString();
    return QStringLiteral(" nel file \"%1\" (%2)").arg(failure.fileName, failure.error);
}

Workspace::Workspace(const QString &dataFolderPath, Dialogs &dialogs, DocumentBuilder &documents,
                     WebBrowser &browser)
    : m_dataFolder(dataFolderPath), m_values(StartupValues::withMessageTitles()),
      m_dialogs(dialogs), m_documents(documents), m_browser(browser)
{
    // Ten minutes is far beyond any save, so no workstation's save in
    // progress is taken for one abandoned. Listing a large folder takes a
    // while: the start does not wait for it, and the listing then serves the
    // first gathering across every job card.
    std::promise<FolderListing> listed;
    m_dataFolder.index().expectListing(listed.get_future());
    m_tidying = std::async(std::launch::async, [path = m_dataFolder.path(),
                                                before = QDateTime::currentDateTime().addSecs(-600),
                                                listed = std::move(listed)]() mutable {
                    return DataFolder::removeAbandonedSaves(
                        path, before, [&listed](FolderListing &&listing) {
                            listed.set_value(std::move(listing));
                        });
                }).share();
    // Two workstations may work on one shared folder.
    m_dataFolder.setOverwriteCheck([this](const QString &fileName) {
        return m_dialogs.ask(Dialogs::Icon::Question, m_values.helpTitle,
                             QStringLiteral("Il file \"%1\" è stato modificato da un'altra "
                                            "postazione dopo che questa lo ha letto: "
                                            "sovrascriverlo con i dati di questa postazione?")
                                 .arg(fileName),
                             Dialogs::Buttons::YesNo, Dialogs::Answer::No) == Dialogs::Answer::Yes;
    });
}

Workspace::~Workspace()
{
    m_tidying.wait();
}

int Workspace::abandonedSavesRemoved() const
{
    return m_tidying.get();
}

bool Workspace::reportWrite(bool written) const
{
    // Declining to overwrite another workstation's change was the user's own answer.
    if (!written && !m_dataFolder.lastWriteFailure().declined) {
        m_dialogs.message(Dialogs::Icon::Critical, m_values.helpTitle,
                          QStringLiteral("Non è stato possibile archiviare i dati") +
                              failedFile(m_dataFolder) +
                              QStringLiteral(": verificare lo spazio su disco e i permessi della "
                                             "cartella dei dati."));
    }
    return written;
}

QString Workspace::webAddress(const QString &key) const
{
    for (const WebAddresses::Page &page : WebAddresses::pages) {
        if (key == QLatin1String(page.key))
            return WebAddressFile::read(m_dataFolder).value(key, QString::fromLatin1(page.address));
    }
    return QString();
}

void Workspace::openWebPage(const QString &key) const
{
    const QString address = webAddress(key);
    if (!m_browser.open(address))
        m_dialogs.message(Dialogs::Icon::Exclamation, m_values.helpTitle,
                          QStringLiteral("Non è stato possibile aprire la pagina \"%1\": "
                                         "verificare che nel computer sia impostato un browser "
                                         "predefinito.")
                              .arg(address));
}
