#pragma once

#include "shell/StartupValues.h"
#include "store/DataFolder.h"
#include "store/StudioSettings.h"

#include <memory>

class Dialogs;
class DocumentBuilder;
class DocumentComposer;
class DocumentOpener;
class DocumentOutput;
class LedgerModel;
class RegistryModel;

// The program-wide state of one run, handed to whoever needs it: the data
// folder, the start-up values, the dialogs every message goes through, the
// document output, and the program-wide state of the subsystems (the
// registry, the studio settings, the ledger of the open job card).
class Session
{
public:
    // Documents are opened through the opener (the desktop's, or a test's).
    Session(const QString &dataFolderPath, Dialogs &dialogs, DocumentOpener &opener);
    ~Session();

    const DataFolder &dataFolder() const { return m_dataFolder; }
    const StartupValues &values() const { return m_values; }
    Dialogs &dialogs() const { return m_dialogs; }
    RegistryModel &registry() const { return *m_registry; }
    // The income and outgoings tables of the job card last opened from the registry.
    LedgerModel &ledger() const { return *m_ledger; }

    // The studio settings in effect: identity, percentages, preset lists.
    StudioSettings &studio() { return m_studio; }
    const StudioSettings &studio() const { return m_studio; }

    // Every document of the program is composed here; the last one finished
    // stays available (tests look at it).
    DocumentBuilder &documents() const;

    // The exit unloads every window: the studio settings in effect, the
    // registry and the ledger go back to how a run starts (the studio window
    // reads its file again when loaded), so nothing typed and not saved comes
    // back when a window is opened again.
    void startOver();

    // Tells the user when a data file could not be written; returns written.
    bool reportWrite(bool written) const;
    const DocumentComposer &composer() const { return *m_composer; }

private:
    DataFolder m_dataFolder;
    StartupValues m_values;
    Dialogs &m_dialogs;
    StudioSettings m_studio;
    std::unique_ptr<DocumentOutput> m_output;
    std::unique_ptr<DocumentComposer> m_composer;
    std::unique_ptr<RegistryModel> m_registry;
    std::unique_ptr<LedgerModel> m_ledger;
};
