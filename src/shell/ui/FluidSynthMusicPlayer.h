#pragma once

#include "shell/SilentMusicPlayer.h"

#include <QStringList>

#include <memory>

// Plays the splash music for real through the FluidSynth synthesizer and a
// General MIDI sound font. The commands only change the state (kept as the
// silent player keeps it) and are handed to a thread of the player's own,
// which loads the sound font, opens the audio device and plays: nothing
// ever waits for the synthesizer, and a missing file, sound font or audio
// device leaves the music silent.
class FluidSynthMusicPlayer : public SilentMusicPlayer
{
public:
    // soundFonts: the sound fonts to try, in order (the first found is used);
    // audioDrivers: FluidSynth's audio drivers to try, in order.
    explicit FluidSynthMusicPlayer(const QStringList &soundFonts = installedSoundFonts(),
                                   const QStringList &audioDrivers = desktopAudioDrivers());
    ~FluidSynthMusicPlayer() override;

    void open(const QString &filePath) override;
    void play() override;
    void pause() override;
    void close() override;

    // Where Debian's General MIDI sound font packages put their fonts.
    static QStringList installedSoundFonts();
    static QStringList desktopAudioDrivers();
    // Whether FluidSynth reads the file as a standard MIDI file.
    static bool isMidiFile(const QString &filePath);

    // Waits until the player's thread has carried out every command given
    // so far (for tests; the program never waits).
    void waitUntilIdle() const;
    // Whether music is coming out: a sound font and an audio device were
    // found and the file is playing.
    bool isSounding() const;

private:
    class Worker;
    std::shared_ptr<Worker> m_worker;
};
