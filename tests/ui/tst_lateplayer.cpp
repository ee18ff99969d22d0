// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakemediaplayer.h"
#include "lateplayer.h"

#include <QTest>

// The players of the window before the sound system is there: nothing is
// made until needed, and a postponed setting up keeps its order.
class TestLatePlayer : public QObject {
    Q_OBJECT
private slots:
    void madeOnlyWhenFirstUsed();
    void postponedSetUpHappensInItsOrder();
    void aCommandCarriesTheSetUpOutFirst();
    void aFailedOpenStillLetsTheLaterNotesHappen();
    void aVolumeWaitsForThePlayer();

private:
    // The returned function leaves a borrowed pointer in made_ when it runs, so a null made_ shows
    // that no player has been made yet. The LatePlayer under test gets the fake itself.
    LatePlayer::Make Maker()
    {
        return [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            made_ = fake.get();
            return fake;
        };
    }

    FakeMediaPlayer* made_ = nullptr;
};

// The remembered volumes are given at start-up: that loads no sound system.
void TestLatePlayer::aVolumeWaitsForThePlayer()
{
    // The tests share one object, so the pointer left by an earlier test would dangle here and
    // make the checks for null fail.
    made_ = nullptr;
    LatePlayer player(Maker(), LatePlayer::Opening::AtOnce);
    player.SetVolume(40);
    player.SetVolume(30);
    QVERIFY(!made_);
    player.SetFileName(QStringLiteral("a.mp3"));
    // Of 40 and then 30, only the last value counts once SetFileName has the fake made.
    QCOMPARE(made_->volume, 30);
    player.SetVolume(0);
    QCOMPARE(made_->volume, 0);
    QCOMPARE(made_->commands, QStringList());
}

void TestLatePlayer::madeOnlyWhenFirstUsed()
{
    made_ = nullptr;
    LatePlayer player(Maker(), LatePlayer::Opening::AtOnce);
    bool notified = false;
    player.SetOnNotify([&] { notified = true; });
    QVERIFY(!made_);
    player.SetFileName(QStringLiteral("a.mp3"));
    QVERIFY(made_);
    // The handler was set before the fake existed, so calling it through the fake shows that it
    // was handed on.
    made_->onNotify();
    QVERIFY(notified);
}

// The music preparation, then the loop switched on before the window is up.
void TestLatePlayer::postponedSetUpHappensInItsOrder()
{
    made_ = nullptr;
    LatePlayer player(Maker(), LatePlayer::Opening::Postponed);
    player.SetFileName(QStringLiteral("a.mp3"));
    player.Open();
    player.SetNotify(false);
    // Notify() has to answer false here without a player, so that the negation notes true; asking
    // must not have one made.
    player.SetNotify(!player.Notify());
    QVERIFY(!made_);
    QCOMPARE(player.FileName(), QStringLiteral("a.mp3"));
    QVERIFY(player.Notify());

    player.CarryOut();
    QCOMPARE(made_->commands, QStringList{"open a.mp3"});
    QVERIFY(made_->Notify());
    player.SetFileName(QStringLiteral("b.mp3"));
    QCOMPARE(made_->FileName(), QStringLiteral("b.mp3"));
}

void TestLatePlayer::aCommandCarriesTheSetUpOutFirst()
{
    made_ = nullptr;
    LatePlayer player(Maker(), LatePlayer::Opening::Postponed);
    player.SetFileName(QStringLiteral("a.mp3"));
    player.Open();
    // Stop first carries out the noted open and then stops. The CarryOut after it must find
    // nothing left, or the open would show up twice.
    player.Stop();
    player.CarryOut();
    QCOMPARE(made_->commands, (QStringList{"open a.mp3", "stop"}));
}

void TestLatePlayer::aFailedOpenStillLetsTheLaterNotesHappen()
{
    made_ = nullptr;
    LatePlayer player(
        [this] {
            auto fake = std::make_unique<FakeMediaPlayer>();
            fake->missing = QStringList{"a.mp3"};
            made_ = fake.get();
            return fake;
        },
        LatePlayer::Opening::Postponed);
    player.SetFileName(QStringLiteral("a.mp3"));
    player.Open();
    player.SetNotify(true);
    // The failure of the open reaches the caller, yet SetNotify(true), noted after it, is still
    // passed on.
    QVERIFY_THROWS_EXCEPTION(Failure, player.CarryOut());
    QVERIFY(made_->Notify());
    QVERIFY_THROWS_EXCEPTION(Failure, player.Stop());
}

QTEST_GUILESS_MAIN(TestLatePlayer)
#include "tst_lateplayer.moc"
