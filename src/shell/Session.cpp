#include "shell/Session.h"

Session::Session(const QString &dataFolderPath, Dialogs &dialogs)
    : m_dataFolder(dataFolderPath), m_values(StartupValues::withMessageTitles()), m_dialogs(dialogs)
{
}
