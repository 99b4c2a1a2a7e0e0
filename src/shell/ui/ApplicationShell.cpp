#include "shell/ui/ApplicationShell.h"

#include "shell/MusicPlayer.h"
#include "shell/Workspace.h"
#include "shell/ui/SplashWindow.h"
#include "shell/ui/WindowManager.h"

#include <QApplication>

ApplicationShell::ApplicationShell(Workspace &workspace, WindowManager &windows, MusicPlayer &music)
    : m_workspace(workspace), m_windows(windows), m_music(music),
      m_splash(std::make_unique<SplashWindow>(workspace.values()))
{
    connect(m_splash.get(), &SplashWindow::clicked, this, &ApplicationShell::openRegistry);
    connect(m_splash.get(), &SplashWindow::keyPressed, this, &ApplicationShell::leaveFromSplash);
    connect(m_splash.get(), &SplashWindow::closeRequested, this,
            &ApplicationShell::leaveFromSplash);
    connect(&m_windows, &WindowManager::exitConfirmed, this, &ApplicationShell::exitConfirmed);
}

ApplicationShell::~ApplicationShell() = default;

void ApplicationShell::start()
{
    const QString name = MusicPlayer::splashMusicFileName();
    m_music.open(m_workspace.dataFolder().exists(name) || m_programTune.isEmpty()
                     ? m_workspace.dataFolder().filePath(name)
                     : m_programTune);
    m_music.play();
    m_splash->show();
    m_splash->raise();
    m_splash->activateWindow();
}

void ApplicationShell::openRegistry()
{
    m_music.pause();
    m_windows.show(WindowId::Registry);
}

void ApplicationShell::leaveFromSplash()
{
    m_music.close();
    m_splash->hide();
    const auto windows = QApplication::topLevelWidgets();
    const bool anyOpen = std::any_of(windows.begin(), windows.end(), [](QWidget *w) {
        return w->isVisible() && !w->inherits("QMenu");
    });
    if (!anyOpen)
        emit finished();
}

void ApplicationShell::exitConfirmed()
{
    m_music.play();
    m_splash->showClosingText();
    m_splash->show();
    m_splash->raise();
    m_splash->activateWindow();
}
