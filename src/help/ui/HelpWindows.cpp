#include "help/ui/HelpWindows.h"

#include "help/Guides.h"
#include "help/ui/AboutBox.h"
#include "help/ui/GuideWindow.h"
#include "help/ui/SummaryWindow.h"
#include "help/ui/TipWindow.h"
#include "shell/Workspace.h"
#include "shell/ui/WindowManager.h"

namespace HelpWindows {

void registerWindows(WindowManager &windows, DocumentOpener &opener,
                     const QString &installationFolder, const QString &tipsPath)
{
    for (const Guides::Guide &guide : Guides::all()) {
        const QString name = guide.window;
        windows.registerWindow(name, [&windows, name] { return new GuideWindow(windows, name); });
    }
    windows.registerWindow(QStringLiteral("sommario"), [&windows, &opener, installationFolder] {
        return new SummaryWindow(windows, opener, installationFolder);
    });
    windows.registerWindow(QStringLiteral("frmTip"),
                           [tipsPath] { return new TipWindow(tipsPath); });
    windows.registerWindow(QStringLiteral("informa"),
                           [&windows] { return new AboutBox(windows.workspace().values()); });
}

} // namespace HelpWindows
