#pragma once

#include "shell/StartupValues.h"
#include "store/DataFolder.h"

#include <memory>

class Dialogs;
class RegistryModel;

// The program-wide state of one run, handed to whoever needs it: the data
// folder, the start-up values, the dialogs every message goes through and
// the program-wide state of the subsystems.
class Session
{
public:
    Session(const QString &dataFolderPath, Dialogs &dialogs);
    ~Session();

    const DataFolder &dataFolder() const { return m_dataFolder; }
    const StartupValues &values() const { return m_values; }
    Dialogs &dialogs() const { return m_dialogs; }
    RegistryModel &registry() const { return *m_registry; }

private:
    DataFolder m_dataFolder;
    StartupValues m_values;
    Dialogs &m_dialogs;
    std::unique_ptr<RegistryModel> m_registry;
};
