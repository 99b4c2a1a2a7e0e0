#pragma once

#include "shell/FrameTable.h"
#include "shell/Workspace.h"

#include <memory>

class DocumentComposer;
class DocumentOpener;
class DocumentOutput;
class LedgerModel;
class LetterBookModel;
class PhaseSheetModel;
class RegistryModel;
class StudioSettingsModel;

namespace SessionParts {
// The document output and the composer every document goes through; built
// before the workspace, which hands the composer to every subsystem.
struct Documents
{
    Documents(const QString &dataFolderPath, DocumentOpener &opener, Dialogs &dialogs);
    ~Documents();
    std::unique_ptr<DocumentOutput> output;
    std::unique_ptr<DocumentComposer> composer;
};
} // namespace SessionParts

// The program-wide state of one run, created in main and handed to whoever
// needs it: the workspace every subsystem works with, and the models other
// windows read (the registry, the studio settings window's model, the
// ledger of the open job card). There are no other globals.
class Session : private SessionParts::Documents, public Workspace
{
public:
    // Documents are opened through the opener and web pages through the
    // browser (the desktop's, or a test's).
    Session(const QString &dataFolderPath, Dialogs &dialogs, DocumentOpener &opener,
            WebBrowser &browser);
    ~Session() override;

    RegistryModel &registry() const { return *m_registry; }
    StudioSettingsModel &studioSettings() const { return *m_studioSettings; }
    // The income and outgoings tables of the job card last opened from the registry.
    LedgerModel &ledger() const { return *m_ledger; }
    // The phase sheet and the letter book of the job card last opened from
    // the registry (the ledger's reminder fills the letter book).
    PhaseSheetModel &phases() const { return *m_phases; }
    LetterBookModel &letterBook() const { return *m_letterBook; }

    // The registry opened at start-up: both lists read, then the studio
    // settings file (a first run is told once), then the registry's step hint.
    void openRegistry();

    // The exit unloads every window: the studio settings, the registry, the
    // ledger, the phase sheet and the letter book go back to how a run starts, so nothing typed and
    // not saved comes back when a window is opened again.
    void startOver();
    // A window the user closed is unloaded: its model goes back to how the
    // window loads, and the studio window's fields are read afresh from the
    // settings file, so nothing typed there and not saved stays in effect.
    void unloaded(WindowId window);

    // What opens saved documents with the desktop's word processor.
    DocumentOpener &opener() const { return m_opener; }

    // The last document composed (tests look at it).
    const DocumentComposer &composer() const { return *Documents::composer; }

private:
    DocumentOpener &m_opener;
    std::unique_ptr<RegistryModel> m_registry;
    std::unique_ptr<StudioSettingsModel> m_studioSettings;
    std::unique_ptr<LedgerModel> m_ledger;
    std::unique_ptr<PhaseSheetModel> m_phases;
    std::unique_ptr<LetterBookModel> m_letterBook;
};
