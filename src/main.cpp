#include "app/Session.h"
#include "app/ui/WindowCatalogue.h"
#include "docout/ui/DesktopDocumentOpener.h"
#include "help/TipList.h"
#include "shell/MusicPlayer.h"
#include "shell/ProgramFiles.h"
#include "shell/StartFolder.h"
#include "shell/ui/ApplicationShell.h"
#include "shell/ui/DesktopWebBrowser.h"
#include "shell/ui/FluidSynthMusicPlayer.h"
#include "shell/ui/QtDialogs.h"
#include "shell/ui/QtTranslations.h"
#include "shell/ui/WindowManager.h"
#include "shell/ui/WorkingWindow.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QSettings>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    QApplication::setStyle(QStringLiteral("Fusion"));
    QGuiApplication::setDesktopFileName(QStringLiteral("it.gestrum.Gestrum"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("it.gestrum.Gestrum")));
    QtTranslations::installItalian(app);
    QtDialogs dialogs;
    DesktopDocumentOpener opener;
    // The data folder is the working folder at start-up (from the menu, the
    // documents folder's Gestrum, which then becomes the working folder).
    const QString dataFolder = StartFolder::choose(QCoreApplication::arguments());
    QDir::setCurrent(dataFolder);
    DesktopWebBrowser browser;
    Session session(dataFolder, dialogs, opener, browser);
    // Each window's size and place, from one run to the next.
    QSettings places(QStringLiteral("Gestrum"), QStringLiteral("gestrum"));
    WorkingWindow::rememberPlacesIn(&places);
    WindowManager windows(session);
    WindowCatalogue::registerWindows(windows, session);
    WindowCatalogue::registerHelp(windows, session, QCoreApplication::applicationDirPath(),
                                  TipList::locate());

    FluidSynthMusicPlayer music;
    ApplicationShell shell(session, windows, music);
    shell.setProgramTune(
        ProgramFiles::ofRunningProgram().existingFile(MusicPlayer::splashMusicFileName()));
    QObject::connect(&shell, &ApplicationShell::finished, &app, &QApplication::quit);
    shell.start();
    return app.exec();
}
