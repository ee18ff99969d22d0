// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"
#include "channelslot.h"
#include "failure.h"
#include "failurerecorder.h"
#include "musicslot.h"
#include "sdlmediaplayer.h"
#include "testsounds.h"

#include <SDL_mixer.h>

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtTest>

#include <unistd.h>

#include <memory>
#include <type_traits>

// A copied slot would free its sound twice; a moved one would leave the
// mixer calling back to the old address.
template <typename Slot>
constexpr bool Pinned = !std::is_copy_constructible_v<Slot> && !std::is_copy_assignable_v<Slot> &&
                        !std::is_move_constructible_v<Slot> && !std::is_move_assignable_v<Slot>;
static_assert(Pinned<ChannelSlot> && Pinned<MusicSlot>);

// The media player contract, run against SDL2_mixer (the dummy driver in the
// test run: silent, but in real time) for the music player and a sound
// player alike. The sounds are tiny MP3s made by sox at test time.
class TestMediaPlayer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase_data();
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void openFailureNamesTheReasonAndLeavesPlayerClosed_data();
    void openFailureNamesTheReasonAndLeavesPlayerClosed();
    void failedOpenHasClosedThePlayingFile();
    void hugeFileAnswersAtOnce_data();
    void hugeFileAnswersAtOnce();
    void unreadableFileIsRefused();
    void commandsNeedAnOpenPlayer_data();
    void commandsNeedAnOpenPlayer();
    void playReturnsAtOnceAndNotifiesOnUiThreadAtTheEnd();
    void playOnPlayingPlayerGoesOn();
    void stopKeepsThePosition();
    void playAtTheEndStartsAgain();
    void pauseToggleHoldsAndResumesTheSameSound();
    void pauseToggleOnStoppedPlayerDoesNothing();
    void notifyFlagDecidesForTheNextCommandOnly_data();
    void notifyFlagDecidesForTheNextCommandOnly();
    void failureInHandlerReachesTheErrorBox();
    void destroyingPlayingPlayerSendsNothingMore();
    void volumeChangesOnlyTheLoudness();

private:
    QString Path(const QString& name) const { return sounds_.Path(name); }
    std::unique_ptr<MediaPlayer> OpenPlayer(const QString& name);
    std::unique_ptr<MediaPlayer> CreatePlayer();
    void ExpectNoNotificationWithin(int ms);
    qint64 MsUntilNextNotification(int timeoutMs = 5000);

    TestSounds sounds_;
    std::unique_ptr<AudioDevice> device_;
    int notifications_ = 0;
    bool notifiedOffUiThread_ = false;
};

namespace {
const QString NotOpen = QStringLiteral("Kein MCI-Gerät geöffnet");

// Lengths as sox writes them; the MP3 encoder adds a few milliseconds.
constexpr double ShortSeconds = 0.3;
constexpr double LongSeconds = 0.8;
// How much later than its sound's end a busy machine may hand a notification
// over; a notification that waits for something else comes much later or never.
constexpr int LateMs = 1500;

QString FailureText(const std::function<void()>& command)
{
    try {
        command();
    } catch (const Failure& failure) {
        return failure.Text();
    }
    return QStringLiteral("(kein Fehler)");
}

void Run(MediaPlayer& player, const QString& command)
{
    if (command == "open")
        player.Open();
    else if (command == "play")
        player.Play();
    else if (command == "stop")
        player.Stop();
    else if (command == "pause")
        player.Pause();
    else
        QFAIL(qPrintable("unknown command " + command));
}
} // namespace

void TestMediaPlayer::initTestCase_data()
{
    QTest::addColumn<bool>("music");
    QTest::newRow("music") << true;
    QTest::newRow("sound") << false;
}

void TestMediaPlayer::initTestCase()
{
    for (const auto& [name, seconds] : {std::pair{"short.mp3", ShortSeconds}, std::pair{"long.mp3", LongSeconds}}) {
        const QString why = sounds_.Make(name, seconds);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }
    QFile text(Path("text.mp3"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("Das ist kein Ton, nur ein Text mit der Endung .mp3\n");
    text.close();
    QFile empty(Path("empty.mp3"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile zeros(Path("zeros.mp3"));
    QVERIFY(zeros.open(QIODevice::WriteOnly) && zeros.resize(1024LL * 1024 * 1024)); // sparse: no room taken
    zeros.close();
    sounds_.MakeRepeated("fifty-minutes.mp3", 3000);
    device_ = std::make_unique<AudioDevice>();
}

void TestMediaPlayer::cleanupTestCase()
{
    device_.reset();
}

void TestMediaPlayer::init()
{
    notifications_ = 0;
    notifiedOffUiThread_ = false;
}

void TestMediaPlayer::cleanup()
{
    QVERIFY(!notifiedOffUiThread_);
}

std::unique_ptr<MediaPlayer> TestMediaPlayer::CreatePlayer()
{
    QFETCH_GLOBAL(bool, music);
    auto player = music ? CreateMusicPlayer(*device_) : CreateSoundPlayer(*device_);
    player->SetOnNotify([this] {
        ++notifications_;
        notifiedOffUiThread_ = notifiedOffUiThread_ || QThread::currentThread() != qApp->thread();
    });
    return player;
}

std::unique_ptr<MediaPlayer> TestMediaPlayer::OpenPlayer(const QString& name)
{
    auto player = CreatePlayer();
    player->SetFileName(Path(name));
    player->Open();
    return player;
}

void TestMediaPlayer::ExpectNoNotificationWithin(int ms)
{
    const int before = notifications_;
    QTest::qWait(ms);
    QCOMPARE(notifications_, before);
}

// Milliseconds until the next notification, or -1 when none came in time.
qint64 TestMediaPlayer::MsUntilNextNotification(int timeoutMs)
{
    const int before = notifications_;
    QElapsedTimer clock;
    clock.start();
    if (!QTest::qWaitFor([&] { return notifications_ > before; }, timeoutMs))
        return -1;
    return clock.elapsed();
}

void TestMediaPlayer::openFailureNamesTheReasonAndLeavesPlayerClosed_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("missing") << "fehlt.mp3" << "Die Datei „%1“ wurde nicht gefunden";
    QTest::newRow("missing folder") << "Musik/fehlt.mp3" << "Die Datei „%1“ wurde nicht gefunden";
    QTest::newRow("text") << "text.mp3" << "Die Datei „%1“ ist keine abspielbare Audiodatei";
    QTest::newRow("empty") << "empty.mp3" << "Die Datei „%1“ ist keine abspielbare Audiodatei";
    QTest::newRow("folder") << "." << "Die Datei „%1“ ist keine abspielbare Audiodatei";
}

void TestMediaPlayer::openFailureNamesTheReasonAndLeavesPlayerClosed()
{
    QFETCH(QString, file);
    QFETCH(QString, text);
    auto player = OpenPlayer("short.mp3");
    player->SetFileName(Path(file));

    QCOMPARE(FailureText([&] { player->Open(); }), text.arg(Path(file)));
    QCOMPARE(FailureText([&] { player->Play(); }), NotOpen);
}

// What a decoder would read to its end (a gigabyte of zeros) or decode whole
// (fifty minutes as a crash sound) is judged from its start: a box or a song
// at once, never a window that stands still.
void TestMediaPlayer::hugeFileAnswersAtOnce_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("musicText");
    QTest::addColumn<QString>("soundText");
    const QString noSound = QStringLiteral("Die Datei „%1“ ist keine abspielbare Audiodatei");
    QTest::newRow("1 GB of zeros") << "zeros.mp3" << noSound << noSound;
    QTest::newRow("50 minutes") << "fifty-minutes.mp3" << "(kein Fehler)"
                                << "Die Datei „%1“ ist für ein Geräusch zu lang (mehr als zwei Minuten)";
}

void TestMediaPlayer::hugeFileAnswersAtOnce()
{
    QFETCH_GLOBAL(bool, music);
    QFETCH(QString, file);
    QFETCH(QString, musicText);
    QFETCH(QString, soundText);
    if (!QFile::exists(Path(file)))
        QSKIP("lame could not make the long sound");
    auto player = CreatePlayer();
    player->SetFileName(Path(file));
    QElapsedTimer clock;
    clock.start();

    const QString text = FailureText([&] { player->Open(); });

    // Decoding the whole file took 4 s and more; a loaded machine keeps this
    // limit, the quiet figure is bench/stalls'.
    QVERIFY2(clock.elapsed() < 2000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(text, (music ? musicText : soundText).arg(Path(file)));
}

// Open closes the file before it tries the new one: the playing sound ends
// (and its play is reported as ended) even when the new file fails.
void TestMediaPlayer::failedOpenHasClosedThePlayingFile()
{
    auto player = OpenPlayer("long.mp3");
    player->Play();
    QTest::qWait(100);
    player->SetFileName(Path("fehlt.mp3"));
    QVERIFY_THROWS_EXCEPTION(Failure, player->Open());
    QCOMPARE(notifications_, 0);
    QVERIFY(MsUntilNextNotification() >= 0);
    ExpectNoNotificationWithin(LongSeconds * 1000);
}

// Root reads any file whatever its mode, so the check reads as "nobody".
void TestMediaPlayer::unreadableFileIsRefused()
{
    const QString file = Path("secret.mp3");
    QVERIFY(QFile::copy(Path("short.mp3"), file));
    QVERIFY(QFile::setPermissions(file, QFileDevice::Permissions()));
    QVERIFY(QFile::setPermissions(sounds_.Folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                                   | QFileDevice::ExeOther | QFileDevice::ReadOther));
    auto player = CreatePlayer();
    player->SetFileName(file);

    const bool root = geteuid() == 0;
    if (root && seteuid(65534) != 0)
        QSKIP("running as root and cannot switch to an ordinary user, so every file is readable");
    const QString text = FailureText([&] { player->Open(); });
    if (root)
        QVERIFY(seteuid(0) == 0);
    QVERIFY(QFile::remove(file));

    QCOMPARE(text, QStringLiteral("Keine Berechtigung, die Datei „%1“ zu lesen").arg(file));
    QCOMPARE(FailureText([&] { player->Play(); }), NotOpen);
}

void TestMediaPlayer::commandsNeedAnOpenPlayer_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("play") << "play";
    QTest::newRow("stop") << "stop";
    QTest::newRow("pause") << "pause";
}

void TestMediaPlayer::commandsNeedAnOpenPlayer()
{
    QFETCH(QString, command);
    auto player = CreatePlayer();
    player->SetFileName(Path("short.mp3")); // a name alone opens nothing
    QCOMPARE(FailureText([&] { Run(*player, command); }), NotOpen);
    QCOMPARE(player->FileName(), Path("short.mp3"));
}

void TestMediaPlayer::playReturnsAtOnceAndNotifiesOnUiThreadAtTheEnd()
{
    auto player = OpenPlayer("short.mp3");
    QElapsedTimer clock;
    clock.start();
    player->Play();
    QVERIFY2(clock.elapsed() < ShortSeconds * 1000 - 50, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(notifications_, 0);

    QVERIFY(MsUntilNextNotification() >= 0);
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms >= ShortSeconds * 1000 - 50 && ms < ShortSeconds * 1000 + LateMs, qPrintable(QString::number(ms)));
    ExpectNoNotificationWithin(300);
}

// The second play neither restarts the sound nor stretches it, and its wish
// to be told of the end joins the first one's: one notification, at the end.
// A listener that plays again on every notification must not get a report
// for each of its own plays.
void TestMediaPlayer::playOnPlayingPlayerGoesOn()
{
    auto player = OpenPlayer("long.mp3");
    QElapsedTimer clock;
    clock.start();
    player->Play();
    QTest::qWait(300);
    player->Play();
    QCOMPARE(notifications_, 0);

    QVERIFY(MsUntilNextNotification() >= 0);
    const qint64 ms = clock.elapsed();
    QVERIFY2(ms >= LongSeconds * 1000 - 50 && ms < LongSeconds * 1000 + LateMs, qPrintable(QString::number(ms)));
    ExpectNoNotificationWithin(300);
}

// Stop reports the aborted play through the event loop, never inside Stop,
// and the next play goes on from where the sound stood.
void TestMediaPlayer::stopKeepsThePosition()
{
    auto player = OpenPlayer("long.mp3");
    player->Play();
    QTest::qWait(400);
    player->Stop();
    QCOMPARE(notifications_, 0);
    QVERIFY(MsUntilNextNotification() >= 0);
    ExpectNoNotificationWithin(LongSeconds * 1000);

    player->Play();
    const qint64 rest = MsUntilNextNotification();
    // A play from the start would take the whole length; a busy machine
    // stretches what is left.
    QVERIFY2(rest >= 200 && rest < LongSeconds * 1000 - 50, qPrintable(QString::number(rest)));
}

void TestMediaPlayer::playAtTheEndStartsAgain()
{
    auto player = OpenPlayer("short.mp3");
    player->Play();
    QVERIFY(MsUntilNextNotification() >= 0);

    player->Play();
    const qint64 ms = MsUntilNextNotification();
    QVERIFY2(ms >= ShortSeconds * 1000 - 50 && ms < ShortSeconds * 1000 + LateMs, qPrintable(QString::number(ms)));
}

// A pause ends no play: one notification, when the resumed sound ends.
void TestMediaPlayer::pauseToggleHoldsAndResumesTheSameSound()
{
    auto player = OpenPlayer("short.mp3");
    player->Play();
    QTest::qWait(150);
    player->Pause();
    ExpectNoNotificationWithin(ShortSeconds * 1000 + 200);

    player->Pause();
    const qint64 rest = MsUntilNextNotification();
    QVERIFY2(rest >= 50 && rest < ShortSeconds * 1000 - 50 + 100, qPrintable(QString::number(rest)));
    ExpectNoNotificationWithin(200);
}

// Stopped (opened, or stopped while playing or paused): the toggle neither
// plays nor raises, and the next play goes on from where the sound stood.
void TestMediaPlayer::pauseToggleOnStoppedPlayerDoesNothing()
{
    auto player = OpenPlayer("long.mp3");
    player->Pause();
    ExpectNoNotificationWithin(LongSeconds * 1000 + 200);

    player->Play();
    QTest::qWait(400);
    player->Pause();
    player->Stop();
    QVERIFY(MsUntilNextNotification() >= 0);
    player->Pause();
    ExpectNoNotificationWithin(LongSeconds * 1000 + 200);

    player->Play();
    const qint64 rest = MsUntilNextNotification();
    // A play from the start would take the whole length; a busy machine
    // stretches what is left.
    QVERIFY2(rest < LongSeconds * 1000 - 50, qPrintable(QString::number(rest)));
}

void TestMediaPlayer::notifyFlagDecidesForTheNextCommandOnly_data()
{
    QTest::addColumn<bool>("flag");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("told");
    QTest::newRow("open asks") << true << "open" << 1;
    QTest::newRow("stop asks") << true << "stop" << 1;
    QTest::newRow("play asks") << true << "play" << 1;
    QTest::newRow("open stays silent") << false << "open" << 0;
    QTest::newRow("stop stays silent") << false << "stop" << 0;
    QTest::newRow("play stays silent") << false << "play" << 0;
}

// After the command the flag still reads as set, but a second command of
// the same kind follows its own habit again: only play asks.
void TestMediaPlayer::notifyFlagDecidesForTheNextCommandOnly()
{
    QFETCH(bool, flag);
    QFETCH(QString, command);
    QFETCH(int, told);
    auto player = OpenPlayer("short.mp3");
    QCOMPARE(player->Notify(), false);

    // However late a busy machine hands the wanted notifications over, and
    // then long enough for one that should not come.
    const int settleMs = command == "play" ? ShortSeconds * 1000 + 200 : 100;
    const auto settle = [&](int wanted) {
        (void)QTest::qWaitFor([&] { return notifications_ >= wanted; }, settleMs + LateMs);
        QTest::qWait(settleMs);
    };
    player->SetNotify(flag);
    Run(*player, command);
    settle(told);
    QCOMPARE(notifications_, told);
    QCOMPARE(player->Notify(), flag);

    Run(*player, command);
    settle(told + (command == "play" ? 1 : 0));
    QCOMPARE(notifications_, told + (command == "play" ? 1 : 0));
}

void TestMediaPlayer::failureInHandlerReachesTheErrorBox()
{
    const FailureRecorder failures;
    auto player = OpenPlayer("short.mp3");
    player->SetOnNotify([] { throw Failure("Fehler im Handler"); });
    player->Play();
    QVERIFY(QTest::qWaitFor([&] { return !failures.Reports().isEmpty(); }, 5000));
    QCOMPARE(failures.Reports(), QStringList{QStringLiteral("Fehler im Handler")});
}

void TestMediaPlayer::destroyingPlayingPlayerSendsNothingMore()
{
    auto player = OpenPlayer("short.mp3");
    player->Play();
    QTest::qWait(100);
    player.reset();
    ExpectNoNotificationWithin(ShortSeconds * 1000 + 200);
}


// A volume given before the open, during the play and in a pause neither
// starts, stops nor stretches the sound: it ends, and is told, when it would
// have at full volume. The music's stream carries the last volume given,
// also into the next play.
void TestMediaPlayer::volumeChangesOnlyTheLoudness()
{
    QFETCH_GLOBAL(bool, music);
    auto player = CreatePlayer();
    player->SetVolume(0);
    player->SetFileName(Path("long.mp3"));
    player->Open();
    QElapsedTimer clock;
    clock.start();
    player->Play();
    if (music)
        QCOMPARE(Mix_VolumeMusic(-1), 0);
    QTest::qWait(200);
    player->SetVolume(30);
    player->Pause();
    player->SetVolume(70);
    const qint64 paused = clock.elapsed();
    QTest::qWait(200);
    const qint64 pause = clock.elapsed() - paused;
    player->Pause();
    if (music)
        QCOMPARE(Mix_VolumeMusic(-1), AudioDevice::MixerVolume(70));
    QCOMPARE(notifications_, 0);

    QVERIFY(MsUntilNextNotification() >= 0);
    const qint64 ms = clock.elapsed() - pause;
    QVERIFY2(ms >= LongSeconds * 1000 - 50 && ms < LongSeconds * 1000 + LateMs, qPrintable(QString::number(ms)));
    ExpectNoNotificationWithin(300);
    player->Play();
    if (music)
        QCOMPARE(Mix_VolumeMusic(-1), AudioDevice::MixerVolume(70));
    QVERIFY(MsUntilNextNotification() >= 0);
}

QTEST_GUILESS_MAIN(TestMediaPlayer)
#include "tst_mediaplayer.moc"
