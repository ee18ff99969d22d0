// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audiodevice.h"
#include "sdlmediaplayer.h"
#include "testsounds.h"

#include <QElapsedTimer>
#include <QtTest>

#include <map>
#include <memory>

// The sound output as the game sets it up: one device, one music player and
// sound players beside it.
class TestAudioDevice : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void fallsBackToTheSilentDriver();
    void playersSoundTogetherIndependently();
    void outputIsOpenOnlyWhileSomethingSounds();

private:
    std::unique_ptr<MediaPlayer> OpenPlayer(std::unique_ptr<MediaPlayer> player, const QString& name);

    TestSounds sounds_;
    std::unique_ptr<AudioDevice> device_;
    QElapsedTimer clock_;
    std::map<QString, qint64> endedAt_;
};

void TestAudioDevice::initTestCase()
{
    for (const auto& [name, seconds] : {std::pair{"short.mp3", 0.3}, std::pair{"long.mp3", 0.8}}) {
        const QString why = sounds_.Make(name, seconds);
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
    }
    // A driver that does not exist stands for a machine without a sound card.
    qputenv("SDL_AUDIODRIVER", "keiner");
    device_ = std::make_unique<AudioDevice>();
}

void TestAudioDevice::cleanupTestCase()
{
    device_.reset();
}

std::unique_ptr<MediaPlayer> TestAudioDevice::OpenPlayer(std::unique_ptr<MediaPlayer> player, const QString& name)
{
    player->SetFileName(sounds_.Path(name));
    player->Open();
    return player;
}

void TestAudioDevice::fallsBackToTheSilentDriver()
{
    QCOMPARE(device_->DriverName(), QStringLiteral("dummy"));
}

// Each player ends in its own time: a sound over the music, a second sound
// stopped early, and the music goes on through both.
void TestAudioDevice::playersSoundTogetherIndependently()
{
    auto music = OpenPlayer(CreateMusicPlayer(*device_), "long.mp3");
    auto sound1 = OpenPlayer(CreateSoundPlayer(*device_), "short.mp3");
    auto sound2 = OpenPlayer(CreateSoundPlayer(*device_), "short.mp3");
    const std::map<QString, MediaPlayer*> players{{"music", music.get()}, {"sound1", sound1.get()}, {"sound2", sound2.get()}};
    for (const auto& [name, player] : players)
        player->SetOnNotify([this, name] { endedAt_[name] = clock_.elapsed(); });

    clock_.start();
    music->Play();
    sound1->Play();
    sound2->Play();
    QTest::qWait(100);
    const qint64 stoppedAt = clock_.elapsed();
    sound2->Stop();
    QVERIFY(QTest::qWaitFor([&] { return endedAt_.size() == players.size(); }, 5000));

    // A busy machine hands the ends over late; a sound that waited for
    // another, or one the stop did not end, ends later still.
    QVERIFY2(endedAt_["sound2"] - stoppedAt < 150, qPrintable(QString::number(endedAt_["sound2"] - stoppedAt)));
    QVERIFY2(endedAt_["sound1"] >= 250 && endedAt_["sound1"] < 750, qPrintable(QString::number(endedAt_["sound1"])));
    QVERIFY2(endedAt_["music"] >= 750 && endedAt_["music"] < 2000, qPrintable(QString::number(endedAt_["music"])));
}

// A paused song lets the output close and goes on where it was when resumed:
// of the 0.8 s song, 0.5 s are played before the pause.
void TestAudioDevice::outputIsOpenOnlyWhileSomethingSounds()
{
    QVERIFY(QTest::qWaitFor([&] { return !device_->Awake(); }, 5000));
    auto music = OpenPlayer(CreateMusicPlayer(*device_), "long.mp3");
    QVERIFY2(!device_->Awake(), "opened for a song that does not play");
    bool ended = false;
    music->SetOnNotify([&] { ended = true; });

    music->Play();
    QVERIFY(device_->Awake());
    QTest::qWait(500);
    music->Pause();
    QVERIFY(QTest::qWaitFor([&] { return !device_->Awake(); }, 5000));

    music->Pause();
    QVERIFY(device_->Awake());
    clock_.start();
    QVERIFY(QTest::qWaitFor([&] { return ended; }, 5000));
    // The 0.3 s left, stretched by a busy machine; the whole song from the
    // start would take longer, one that went on in the pause would have ended.
    QVERIFY2(clock_.elapsed() >= 150 && clock_.elapsed() < 750, qPrintable(QString::number(clock_.elapsed())));
    QVERIFY(QTest::qWaitFor([&] { return !device_->Awake(); }, 5000));
}

QTEST_GUILESS_MAIN(TestAudioDevice)
#include "tst_audiodevice.moc"
