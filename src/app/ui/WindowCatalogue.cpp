#include "app/ui/WindowCatalogue.h"

#include "accounts/ui/LedgerWindow.h"
#include "app/Session.h"
#include "archive/ArchiveFolderCheck.h"
#include "archive/ui/ArchiveWindow.h"
#include "help/ui/HelpWindows.h"
#include "invoices/ui/InvoiceRegisterWindow.h"
#include "letters/ui/LetterBookWindow.h"
#include "library/TemplatesModel.h"
#include "library/ui/MaximsWindow.h"
#include "library/ui/TemplatesWindow.h"
#include "phases/ui/PhaseSheetWindow.h"
#include "registry/RegistryModel.h"
#include "registry/ui/RegistryWindow.h"
#include "settings/ui/StudioSettingsWindow.h"
#include "shell/ui/BusyCursor.h"
#include "shell/ui/WindowManager.h"
#include "stats/ui/StatisticsWindow.h"

namespace WindowCatalogue {

QList<WindowId> built()
{
    return {WindowId::Studio, WindowId::Registry, WindowId::Phases,  WindowId::Letters,
            WindowId::Ledger, WindowId::Invoices, WindowId::Archive, WindowId::Statistics,
            WindowId::Maxims, WindowId::Templates};
}

void registerWindows(WindowManager &windows, Session &session, const QList<WindowId> &which)
{
    // Every window is unloaded by the exit: the session starts over with them.
    QObject::connect(&windows, &WindowManager::exitConfirmed, &windows,
                     [&session] { session.startOver(); });
    QObject::connect(&windows, &WindowManager::unloaded, &windows, [&session](const QString &name) {
        if (const auto window = FrameTable::windowNamed(name))
            session.unloaded(*window);
    });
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
        case WindowId::Phases:
            windows.registerWindow(id, [&windows, &session] {
                return new PhaseSheetWindow(windows, session.phases());
            });
            break;
        case WindowId::Letters:
            windows.registerWindow(id, [&windows, &session] {
                return new LetterBookWindow(windows, session.letterBook());
            });
            break;
        case WindowId::Ledger:
            windows.registerWindow(id, [&windows, &session] {
                return new LedgerWindow(windows, session.ledger(), session.letterBook());
            });
            break;
        case WindowId::Maxims:
            windows.registerWindow(id, [&windows] { return new MaximsWindow(windows); });
            break;
        case WindowId::Templates:
            windows.registerWindow(id, [&windows, &session] {
                auto *model = new TemplatesModel(session);
                auto *window = new TemplatesWindow(windows, *model);
                model->setParent(window);
                return window;
            });
            break;
        case WindowId::Statistics:
            windows.registerWindow(id, [&windows, &session] {
                return new StatisticsWindow(windows, session.registry());
            });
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

void registerHelp(WindowManager &windows, Session &session, const QString &installationFolder,
                  const QString &tipsPath)
{
    HelpWindows::registerWindows(windows, session.opener(), installationFolder, tipsPath);
}

} // namespace WindowCatalogue
