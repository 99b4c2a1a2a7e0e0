#include "shell/Session.h"

#include "registry/RegistryModel.h"

Session::Session(const QString &dataFolderPath, Dialogs &dialogs)
    : m_dataFolder(dataFolderPath), m_values(StartupValues::withMessageTitles()),
      m_dialogs(dialogs), m_registry(std::make_unique<RegistryModel>(*this))
{}

Session::~Session() = default;
