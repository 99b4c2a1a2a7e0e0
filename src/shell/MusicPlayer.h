#pragma once

#include <QString>

// The player of the splash music, driven by four commands. Every command is
// accepted in every state and never fails or blocks: music is only an
// embellishment, so a missing file or device leaves the program silent.
class MusicPlayer
{
public:
    enum class State
    {
        Closed,
        Stopped,
        Playing,
        Paused
    };

    virtual ~MusicPlayer() = default;

    // The music file, looked for in the data folder.
    static QString splashMusicFileName() { return QStringLiteral("Internet.mid"); }

    // Opens a file (closing the one open); stays closed when it cannot.
    virtual void open(const QString &filePath) = 0;
    // Starts, or resumes after a pause; nothing when closed.
    virtual void play() = 0;
    virtual void pause() = 0;
    virtual void close() = 0;

    virtual State state() const = 0;
    // The open file; empty when closed.
    virtual QString fileName() const = 0;
};
