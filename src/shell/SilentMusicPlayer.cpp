#include "shell/SilentMusicPlayer.h"

#include <QFileInfo>

void SilentMusicPlayer::open(const QString &filePath)
{
    close();
    if (filePath.isEmpty() || !QFileInfo(filePath).isFile())
        return;
    m_fileName = filePath;
    m_state = State::Stopped;
}

void SilentMusicPlayer::play()
{
    if (m_state != State::Closed)
        m_state = State::Playing;
}

void SilentMusicPlayer::pause()
{
    if (m_state == State::Playing)
        m_state = State::Paused;
}

void SilentMusicPlayer::close()
{
    m_fileName.clear();
    m_state = State::Closed;
}
