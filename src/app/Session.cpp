#include "app/Session.h"

#include "accounts/LedgerModel.h"
#include "docout/DocumentComposer.h"
#include "docout/DocumentOutput.h"
#include "letters/LetterBookModel.h"
#include "phases/PhaseSheetModel.h"
#include "registry/RegistryModel.h"
#include "settings/StudioSettingsModel.h"

SessionParts::Documents::Documents(const QString &dataFolderPath, DocumentOpener &opener,
                                   Dialogs &dialogs)
    : output(std::make_unique<DocumentOutput>(dataFolderPath, opener, dialogs,
                                              StartupValues::withMessageTitles().helpTitle)),
      composer(std::make_unique<DocumentComposer>(*output))
{}

SessionParts::Documents::~Documents() = default;

Session::Session(const QString &dataFolderPath, Dialogs &dialogs, DocumentOpener &opener,
                 WebBrowser &browser)
    : Documents(dataFolderPath, opener, dialogs),
      Workspace(dataFolderPath, dialogs, *Documents::composer, browser),
      m_registry(std::make_unique<RegistryModel>(*this)),
      m_studioSettings(std::make_unique<StudioSettingsModel>(*this)),
      m_ledger(std::make_unique<LedgerModel>(*this, *m_registry)),
      m_phases(std::make_unique<PhaseSheetModel>(*this, *m_registry)),
      m_letterBook(std::make_unique<LetterBookModel>(*this, *m_registry))
{}

Session::~Session() = default;

void Session::openRegistry()
{
    m_registry->load();
    m_studioSettings->load();
    m_registry->updateStepHint();
}

void Session::startOver()
{
    studio() = {};
    m_studioSettings->reset();
    m_registry->reset();
    m_ledger->reset();
    m_phases->reset();
    m_letterBook->reset();
}

void Session::unloaded(WindowId window)
{
    switch (window) {
    case WindowId::Studio:
        studio() = {};
        m_studioSettings->reset();
        m_studioSettings->load();
        break;
    case WindowId::Phases:
        m_phases->reset();
        break;
    case WindowId::Letters:
        m_letterBook->reset();
        break;
    case WindowId::Ledger:
        m_ledger->reset();
        break;
    default:
        break;
    }
}
