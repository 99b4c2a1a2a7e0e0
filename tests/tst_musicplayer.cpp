#include "Fixtures.h"

#include "shell/ProgramFiles.h"
#include "shell/SilentMusicPlayer.h"
#include "shell/ui/FluidSynthMusicPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

Q_DECLARE_METATYPE(MusicPlayer::State)

class TestMusicPlayer : public QObject
{
    Q_OBJECT

private slots:
    void followsTheCommands_data()
    {
        using State = MusicPlayer::State;
        QTest::addColumn<bool>("musicPresent");
        QTest::addColumn<QString>("commands");
        QTest::addColumn<MusicPlayer::State>("expected");
        QTest::newRow("opened") << true << QStringLiteral("open") << State::Stopped;
        QTest::newRow("start-up") << true << QStringLiteral("open play") << State::Playing;
        QTest::newRow("splash clicked")
            << true << QStringLiteral("open play pause") << State::Paused;
        QTest::newRow("closing splash")
            << true << QStringLiteral("open play pause play") << State::Playing;
        QTest::newRow("key pressed") << true << QStringLiteral("open play close") << State::Closed;
        QTest::newRow("pause before play")
            << true << QStringLiteral("open pause") << State::Stopped;
        QTest::newRow("no music file") << false << QStringLiteral("open play") << State::Closed;
        QTest::newRow("silent splash clicked")
            << false << QStringLiteral("open play pause play close") << State::Closed;
        QTest::newRow("never opened") << true << QStringLiteral("play pause") << State::Closed;
    }

    void followsTheCommands()
    {
        QFETCH(bool, musicPresent);
        QFETCH(QString, commands);
        QFETCH(MusicPlayer::State, expected);
        const auto dir = Fixtures::copyOf();
        const QString music = dir->filePath(MusicPlayer::splashMusicFileName());
        if (musicPresent)
            Fixtures::writeBytes(music, QByteArray("MThd"));

        // The player that makes sound keeps the same state, whether or not
        // it finds a sound font (here it finds none).
        SilentMusicPlayer silent;
        FluidSynthMusicPlayer synthesizer(QStringList{});
        for (MusicPlayer *player :
             {static_cast<MusicPlayer *>(&silent), static_cast<MusicPlayer *>(&synthesizer)}) {
            for (const QString &command : commands.split(u' ')) {
                if (command == QLatin1String("open"))
                    player->open(music);
                else if (command == QLatin1String("play"))
                    player->play();
                else if (command == QLatin1String("pause"))
                    player->pause();
                else
                    player->close();
            }
            QCOMPARE(player->state(), expected);
            QCOMPARE(player->fileName(),
                     expected == MusicPlayer::State::Closed ? QString() : music);
        }
        synthesizer.waitUntilIdle();
        QVERIFY(!synthesizer.isSounding());
    }

    void opensNoFolderAsMusic()
    {
        const auto dir = Fixtures::copyOf();
        SilentMusicPlayer player;
        player.open(dir->path());
        QCOMPARE(player.state(), MusicPlayer::State::Closed);
    }

    // The tune the program ships, played when the data folder has none, is a
    // standard MIDI file of a few bars.
    void shipsATuneOfItsOwn()
    {
        const QString tune =
            ProgramFiles::ofRunningProgram().existingFile(MusicPlayer::splashMusicFileName());
        QVERIFY(!tune.isEmpty());
        QVERIFY(FluidSynthMusicPlayer::isMidiFile(tune));
        QVERIFY(!FluidSynthMusicPlayer::isMidiFile(Fixtures::path(QString())));
    }

    // With a sound font and an audio device (FluidSynth's file driver stands
    // for the sound card) the music sounds while playing and stops on pause
    // and close; a file that is no music, or a device that cannot be opened,
    // leaves it silent while the commands go on as usual.
    void soundsOnlyWithFontDeviceAndMusic_data()
    {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<bool>("realMusic");
        QTest::addColumn<bool>("sounds");
        QTest::newRow("all there") << "file" << true << true;
        QTest::newRow("no audio device") << "no-such-device" << true << false;
        QTest::newRow("not a MIDI file") << "file" << false << false;
    }

    void soundsOnlyWithFontDeviceAndMusic()
    {
        QFETCH(QString, driver);
        QFETCH(bool, realMusic);
        QFETCH(bool, sounds);
        QStringList fonts = FluidSynthMusicPlayer::installedSoundFonts();
        fonts.removeIf([](const QString &font) { return !QFileInfo(font).isFile(); });
        if (fonts.isEmpty())
            QSKIP("no General MIDI sound font installed");
        const auto dir = Fixtures::copyOf();
        const QString previous = QDir::currentPath();
        QDir::setCurrent(dir->path()); // where the file driver writes its sound
        const QString music = dir->filePath(MusicPlayer::splashMusicFileName());
        if (realMusic)
            QFile::copy(
                ProgramFiles::ofRunningProgram().existingFile(MusicPlayer::splashMusicFileName()),
                music);
        else
            Fixtures::writeBytes(music, QByteArray("MThd but no music"));

        {
            FluidSynthMusicPlayer player(fonts, {driver});
            player.open(music);
            player.play();
            player.waitUntilIdle();
            QCOMPARE(player.state(), MusicPlayer::State::Playing);
            QCOMPARE(player.isSounding(), sounds);
            player.pause();
            player.waitUntilIdle();
            QVERIFY(!player.isSounding());
            player.play();
            player.waitUntilIdle();
            QCOMPARE(player.isSounding(), sounds);
            player.close();
            player.waitUntilIdle();
            QVERIFY(!player.isSounding());
        }
        QDir::setCurrent(previous);
    }
};

QTEST_GUILESS_MAIN(TestMusicPlayer)
#include "tst_musicplayer.moc"
