#pragma once

#include <QObject>

#include <memory>

class MusicPlayer;
class Workspace;
class SplashWindow;
class WindowManager;

// The run of the program from the splash to its end: the music, the click
// that opens the registry, the key press that ends the run, and the closing
// splash after the exit procedure.
class ApplicationShell : public QObject
{
    Q_OBJECT

public:
    ApplicationShell(Workspace &workspace, WindowManager &windows, MusicPlayer &music);
    ~ApplicationShell() override;

    SplashWindow *splash() const { return m_splash.get(); }
    // The program's own tune, played when the data folder has no music.
    void setProgramTune(const QString &filePath) { m_programTune = filePath; }
    void start();

signals:
    // The run is over: the program may quit.
    void finished();

private:
    void openRegistry();
    // A key press on the splash, or the window manager closing it.
    void leaveFromSplash();
    void exitConfirmed();

    Workspace &m_workspace;
    WindowManager &m_windows;
    MusicPlayer &m_music;
    std::unique_ptr<SplashWindow> m_splash;
    QString m_programTune;
};
