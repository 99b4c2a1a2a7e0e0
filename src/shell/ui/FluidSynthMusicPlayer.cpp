#include "shell/ui/FluidSynthMusicPlayer.h"

#include <QFile>
#include <QFileInfo>

#include <alsa/error.h>
#include <fluidsynth.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The synthesizer side, run on a thread of its own. Commands are queued and
// carried out in order; the synthesizer is made on the first file opened.
class FluidSynthMusicPlayer::Worker
{
public:
    Worker(QStringList soundFonts, QStringList audioDrivers)
        : m_soundFonts(std::move(soundFonts)), m_audioDrivers(std::move(audioDrivers))
    {}

    ~Worker()
    {
        closeFile();
        releaseSynthesizer();
    }

    void post(std::function<void(Worker &)> command)
    {
        {
            std::lock_guard lock(m_mutex);
            m_queue.push_back(std::move(command));
        }
        m_wake.notify_all();
    }

    void run()
    {
        for (;;) {
            std::function<void(Worker &)> command;
            {
                std::unique_lock lock(m_mutex);
                m_wake.wait(lock, [this] { return !m_queue.empty() || m_quitting; });
                if (m_queue.empty()) {
                    m_finished = true;
                    m_wake.notify_all();
                    return;
                }
                command = std::move(m_queue.front());
                m_queue.pop_front();
                m_busy = true;
            }
            command(*this);
            {
                std::lock_guard lock(m_mutex);
                m_busy = false;
            }
            m_wake.notify_all();
        }
    }

    void quit()
    {
        {
            std::lock_guard lock(m_mutex);
            m_quitting = true;
        }
        m_wake.notify_all();
    }

    // True when the thread ended within the time given.
    bool waitForEnd(std::chrono::milliseconds limit)
    {
        std::unique_lock lock(m_mutex);
        return m_wake.wait_for(lock, limit, [this] { return m_finished; });
    }

    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [this] { return (m_queue.empty() && !m_busy) || m_finished; });
    }

    bool isSounding()
    {
        std::lock_guard lock(m_mutex);
        return m_sounding;
    }

    void openFile(const QString &filePath)
    {
        closeFile();
        // The player reads the file only once playing, on its own thread:
        // what is not music is turned away here.
        if (!isMidiFile(filePath) || !makeSynthesizer())
            return;
        m_player = new_fluid_player(m_synth);
        if (!m_player)
            return;
        m_filePath = filePath;
        m_paused = false;
        if (fluid_player_add(m_player, QFile::encodeName(filePath).constData()) != FLUID_OK ||
            !startDriver()) {
            delete_fluid_player(m_player);
            m_player = nullptr;
        }
    }

    void playFile()
    {
        if (!m_player)
            return;
        // Played to its end (as by the closing splash): again from the start.
        if (!m_paused && isOver()) {
            openFile(QString(m_filePath));
            if (!m_player)
                return;
        }
        m_paused = false;
        setSounding(fluid_player_play(m_player) == FLUID_OK);
    }

    void pauseFile()
    {
        if (!m_player)
            return;
        // Stopping keeps the place; a tune already over stays over.
        m_paused = !isOver();
        fluid_player_stop(m_player);
        fluid_synth_all_notes_off(m_synth, -1);
        setSounding(false);
    }

    void closeFile()
    {
        if (!m_player)
            return;
        // The driver's thread renders through the player: it goes first.
        stopDriver();
        fluid_player_stop(m_player);
        delete_fluid_player(m_player);
        m_player = nullptr;
        fluid_synth_all_sounds_off(m_synth, -1);
        setSounding(false);
    }

private:
    // The tune has been played to its end. The player still reports itself
    // playing then, only past its last tick.
    bool isOver() const
    {
        const int total = fluid_player_get_total_ticks(m_player);
        return fluid_player_get_status(m_player) == FLUID_PLAYER_DONE ||
               (total > 0 && fluid_player_get_current_tick(m_player) >= total);
    }

    void setSounding(bool sounding)
    {
        std::lock_guard lock(m_mutex);
        m_sounding = sounding;
    }

    // The synthesizer with its sound font, made once and kept.
    bool makeSynthesizer()
    {
        if (m_failed)
            return false;
        if (m_synth)
            return true;
        m_failed = true; // until everything below is in place
        QString font;
        for (const QString &candidate : std::as_const(m_soundFonts)) {
            if (QFileInfo(candidate).isFile()) {
                font = candidate;
                break;
            }
        }
        if (font.isEmpty())
            return false;
        m_settings = new_fluid_settings();
        if (!m_settings)
            return false;
        fluid_settings_setint(m_settings, "synth.reverb.active", 1);
        fluid_settings_setnum(m_settings, "synth.gain", 0.5);
        m_synth = new_fluid_synth(m_settings);
        if (!m_synth ||
            fluid_synth_sfload(m_synth, QFile::encodeName(font).constData(), 1) == FLUID_FAILED) {
            releaseSynthesizer();
            return false;
        }
        m_failed = false;
        return true;
    }

    // The audio driver renders on a thread of its own from the moment it
    // exists, so it lives only while a player does: made after it, ended
    // before it. A computer where no driver opens is not tried again.
    bool startDriver()
    {
        for (const QString &driver : std::as_const(m_audioDrivers)) {
            // A driver this FluidSynth lacks is refused here, not replaced
            // by its default one.
            if (fluid_settings_setstr(m_settings, "audio.driver", driver.toLatin1().constData()) !=
                FLUID_OK)
                continue;
            m_driver = new_fluid_audio_driver(m_settings, m_synth);
            if (m_driver)
                return true;
        }
        m_failed = true;
        return false;
    }

    void stopDriver()
    {
        if (m_driver)
            delete_fluid_audio_driver(m_driver);
        m_driver = nullptr;
    }

    void releaseSynthesizer()
    {
        stopDriver();
        if (m_synth)
            delete_fluid_synth(m_synth);
        if (m_settings)
            delete_fluid_settings(m_settings);
        m_synth = nullptr;
        m_settings = nullptr;
    }

    const QStringList m_soundFonts;
    const QStringList m_audioDrivers;
    fluid_settings_t *m_settings = nullptr;
    fluid_synth_t *m_synth = nullptr;
    fluid_audio_driver_t *m_driver = nullptr;
    fluid_player_t *m_player = nullptr;
    QString m_filePath;
    bool m_paused = false;
    bool m_failed = false;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<std::function<void(Worker &)>> m_queue;
    bool m_busy = false;
    bool m_quitting = false;
    bool m_finished = false;
    bool m_sounding = false;
};

namespace {

void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

// A computer without a sound card is no error of ours: neither FluidSynth
// nor the ALSA library below it prints anything.
void silenceFluidSynth()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, nullptr, nullptr);
        snd_lib_error_set_handler(ignoreAlsaError);
    });
}

} // namespace

FluidSynthMusicPlayer::FluidSynthMusicPlayer(const QStringList &soundFonts,
                                             const QStringList &audioDrivers)
    : m_worker(std::make_shared<Worker>(soundFonts, audioDrivers))
{
    silenceFluidSynth();
    // A JACK client must not try to start a sound server of its own.
    qputenv("JACK_NO_START_SERVER", "1");
    std::thread([worker = m_worker] { worker->run(); }).detach();
}

FluidSynthMusicPlayer::~FluidSynthMusicPlayer()
{
    SilentMusicPlayer::close();
    m_worker->post([](Worker &w) { w.closeFile(); });
    m_worker->quit();
    // An audio device that hangs must not hold the program's end: after a
    // short while the thread is left to end with the process.
    m_worker->waitForEnd(std::chrono::seconds(2));
}

void FluidSynthMusicPlayer::open(const QString &filePath)
{
    SilentMusicPlayer::open(filePath); // closes the open file first
    if (state() != State::Closed)
        m_worker->post([filePath](Worker &w) { w.openFile(filePath); });
}

void FluidSynthMusicPlayer::play()
{
    SilentMusicPlayer::play();
    if (state() == State::Playing)
        m_worker->post([](Worker &w) { w.playFile(); });
}

void FluidSynthMusicPlayer::pause()
{
    const bool wasPlaying = state() == State::Playing;
    SilentMusicPlayer::pause();
    if (wasPlaying)
        m_worker->post([](Worker &w) { w.pauseFile(); });
}

void FluidSynthMusicPlayer::close()
{
    const bool wasOpen = state() != State::Closed;
    SilentMusicPlayer::close();
    if (wasOpen)
        m_worker->post([](Worker &w) { w.closeFile(); });
}

QStringList FluidSynthMusicPlayer::installedSoundFonts()
{
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf3/MuseScore_General.sf3")};
}

QStringList FluidSynthMusicPlayer::desktopAudioDrivers()
{
    // PulseAudio also reaches PipeWire; ALSA for desktops without either.
    return {QStringLiteral("pulseaudio"), QStringLiteral("alsa")};
}

bool FluidSynthMusicPlayer::isMidiFile(const QString &filePath)
{
    silenceFluidSynth();
    if (!fluid_is_midifile(QFile::encodeName(filePath).constData()))
        return false;
    // FluidSynth looks at the first four bytes only: the header must also
    // have its length and be followed by a track.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray start = file.read(18);
    return start.size() == 18 && start.mid(4, 4) == QByteArray("\0\0\0\6", 4) &&
           start.mid(14, 4) == "MTrk";
}

void FluidSynthMusicPlayer::waitUntilIdle() const
{
    m_worker->waitUntilIdle();
}

bool FluidSynthMusicPlayer::isSounding() const
{
    return m_worker->isSounding();
}
