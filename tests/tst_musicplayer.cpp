#include "Fixtures.h"

#include "shell/SilentMusicPlayer.h"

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

        SilentMusicPlayer player;
        for (const QString &command : commands.split(u' ')) {
            if (command == QLatin1String("open"))
                player.open(music);
            else if (command == QLatin1String("play"))
                player.play();
            else if (command == QLatin1String("pause"))
                player.pause();
            else
                player.close();
        }
        QCOMPARE(player.state(), expected);
        QCOMPARE(player.fileName(), expected == MusicPlayer::State::Closed ? QString() : music);
    }

    void opensNoFolderAsMusic()
    {
        const auto dir = Fixtures::copyOf();
        SilentMusicPlayer player;
        player.open(dir->path());
        QCOMPARE(player.state(), MusicPlayer::State::Closed);
    }
};

QTEST_GUILESS_MAIN(TestMusicPlayer)
#include "tst_musicplayer.moc"
