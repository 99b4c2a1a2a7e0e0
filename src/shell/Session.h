#pragma once

#include "shell/StartupValues.h"
#include "store/DataFolder.h"

class Dialogs;

// The program-wide state of one run, handed to whoever needs it: the data
// folder, the start-up values and the dialogs every message goes through.
// Later subsystems add their program-wide state here.
class Session
{
public:
    Session(const QString &dataFolderPath, Dialogs &dialogs);

    const DataFolder &dataFolder() const { return m_dataFolder; }
    const StartupValues &values() const { return m_values; }
    Dialogs &dialogs() const { return m_dialogs; }

private:
    DataFolder m_dataFolder;
    StartupValues m_values;
    Dialogs &m_dialogs;
};
