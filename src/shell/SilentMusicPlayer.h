#pragma once

#include "shell/MusicPlayer.h"

// A player that makes no sound but keeps the state a real one would: a file
// counts as open only when it exists.
class SilentMusicPlayer : public MusicPlayer
{
public:
    void open(const QString &filePath) override;
    void play() override;
    void pause() override;
    void close() override;

    State state() const override { return m_state; }
    QString fileName() const override { return m_fileName; }

private:
    State m_state = State::Closed;
    QString m_fileName;
};
