#include "app/Session.h"
#include "app/ui/WindowCatalogue.h"
#include "docout/ui/DesktopDocumentOpener.h"
#include "help/TipList.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/DesktopWebBrowser.h"
#include "shell/ui/QtDialogs.h"
#include "shell/ui/QtTranslations.h"
#include "shell/ui/WindowManager.h"

#include <QApplication>
#include <QDir>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QtTranslations::installItalian(app);
    QtDialogs dialogs;
    DesktopDocumentOpener opener;
    DesktopWebBrowser browser;
    Session session(QDir::currentPath(), dialogs, opener, browser);
    WindowManager windows(session);
    WindowCatalogue::registerWindows(windows, session);
    WindowCatalogue::registerHelp(windows, session, QCoreApplication::applicationDirPath(),
                                  TipList::locate());

    SilentMusicPlayer music;
    ApplicationShell shell(session, windows, music);
    QObject::connect(&shell, &ApplicationShell::finished, &app, &QApplication::quit);
    shell.start();
    return app.exec();
}
