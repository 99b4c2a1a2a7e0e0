#include "app/ui/WindowCatalogue.h"

#include "accounts/ui/LedgerWindow.h"
#include "app/Session.h"
#include "archive/ArchiveFolderCheck.h"
#include "archive/ui/ArchiveWindow.h"
#include "invoices/ui/InvoiceRegisterWindow.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "settings/ui/StudioSettingsWindow.h"
#include "shell/ui/BusyCursor.h"
#include "shell/ui/WindowManager.h"

namespace WindowCatalogue {

QList<WindowId> built()
{
    return {WindowId::Studio, WindowId::Registry, WindowId::Ledger, WindowId::Invoices,
            WindowId::Archive};
}

void registerWindows(WindowManager &windows, Session &session, const QList<WindowId> &which)
{
    // Every window is unloaded by the exit: the session starts over with them.
    QObject::connect(&windows, &WindowManager::exitConfirmed, &windows,
                     [&session] { session.startOver(); });
    for (WindowId id : which) {
        switch (id) {
        case WindowId::Studio:
            windows.registerWindow(id, [&windows, &session] {
                return new StudioSettingsWindow(windows, session.studioSettings());
            });
            break;
        case WindowId::Registry:
            windows.setRegistryGate(&session.registry());
            windows.registerWindow(id, [&windows, &session, which] {
                auto *window = new RegistryWindow(windows, session.registry());
                if (which.contains(WindowId::Archive))
                    window->setFolderCheck([&session] {
                        ArchiveFolderCheck::run(session, session.registry(), &BusyCursor::show);
                    });
                session.openRegistry();
                return window;
            });
            break;
        case WindowId::Ledger:
            windows.registerWindow(
                id, [&windows, &session] { return new LedgerWindow(windows, session.ledger()); });
            break;
        case WindowId::Invoices:
            windows.registerWindow(id, [&windows, &session] {
                return new InvoiceRegisterWindow(windows, session.registry());
            });
            break;
        case WindowId::Archive:
            windows.registerWindow(id, [&windows, &session] {
                return new ArchiveWindow(windows, session.registry());
            });
            break;
        default:
            break;
        }
    }
}

} // namespace WindowCatalogue
