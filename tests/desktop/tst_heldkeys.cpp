// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakemediaplayer.h"
#include "fakescreen.h"
#include "qttimesource.h"
#include "quelltext.h"
#include "screenupdates.h"
#include "unit2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Real Qt time that notes when a player ticker is switched on and off and
// when the square actually steps, in milliseconds since the start.
class RecordingTime : public TimeSource {
public:
    enum Kind { On, Off, Step };
    struct Entry {
        qint64 ms;
        Kind kind;
    };

    QList<Entry> entries;
    const GameState* state = nullptr;

    RecordingTime() { clock_.start(); }

    std::uint32_t TickCount() override { return real_.TickCount(); }
    void ProcessMessages() override { real_.ProcessMessages(); }
    std::unique_ptr<TimerSlot> CreateTimer(std::function<void()> due) override
    {
        return std::make_unique<Slot>(*this, real_.CreateTimer([this, due] {
            const auto before = Position();
            due();
            if (Position() != before)
                Note(Step);
        }));
    }
    void Note(Kind kind) { entries.append({clock_.elapsed(), kind}); }

private:
    static constexpr int PlayerInterval = 50;

    class Slot : public TimerSlot {
    public:
        Slot(RecordingTime& time, std::unique_ptr<TimerSlot> real) : time_(time), real_(std::move(real)) {}
        void Start(int intervalMs) override
        {
            if (intervalMs == PlayerInterval)
                time_.Note(On);
            player_ = intervalMs == PlayerInterval;
            real_->Start(intervalMs);
        }
        void Stop() override
        {
            if (player_)
                time_.Note(Off);
            player_ = false;
            real_->Stop();
        }

    private:
        RecordingTime& time_;
        std::unique_ptr<TimerSlot> real_;
        bool player_ = false;
    };

    std::pair<int, int> Position() const { return state ? std::pair{state->PlayerX, state->PlayerY} : std::pair{0, 0}; }

    QtTimeSource real_;
    QElapsedTimer clock_;
};

const QString Restarted = QStringLiteral("ticker switched on");

void Run(const QString& program, const QStringList& arguments)
{
    QCOMPARE(QProcess::execute(program, arguments), 0);
}

} // namespace

// An arrow key held down on a real X server, pressed and released through
// XTEST, at the usual key repeat settings: the square steps every 50 ms from
// the press to the release, however the server repeats the key.
class TestHeldKeys : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void heldArrowStepsAtAnEvenPace_data();
    void heldArrowStepsAtAnEvenPace();

private:
    void ClearTheArena();
    QString HoldArrow();

    QTemporaryDir folder_;
    RecordingTime time_;
    FakeCrashSounds sounds_;
    FakeMediaPlayer music_;
    std::unique_ptr<TForm1> form1_;
    qint64 maxGap_ = 0;
    bool towardsRight_ = true;
};

void TestHeldKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs a real X server (run under xvfb-run)");
    QDir::setCurrent(folder_.path());
    form1_ = std::make_unique<TForm1>(time_, sounds_, music_);
    time_.state = &form1_->State();
    form1_->show();
    form1_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form1_.get()));
    form1_->findChild<QPushButton*>(QStringLiteral("BStart"))->click();
    ClearTheArena();
}

void TestHeldKeys::cleanupTestCase()
{
    form1_.reset();
}

// The obstacles stand still and are wiped away, so that nothing but the walls
// can end the game; the square moves right and back left along one row.
void TestHeldKeys::ClearTheArena()
{
    Game& game = form1_->GameModel();
    for (Game::TickerId id : {Game::TH1, Game::TH2, Game::TH3, Game::TH4, Game::TH5, Game::TH6, Game::THV1, Game::THV2, Game::TRi})
        Game::ForTests(game).TickerAt(id).SetEnabled(false);
    const GameState& state = game.State();
    Game::ForTests(game).Field().DrawBox(20, 50, 680, 350, clWhite, clWhite);
    Game::ForTests(game).Field().DrawBox(state.PlayerX, state.PlayerY, state.PlayerX + 20, state.PlayerY + 20, clBlack, clGreen);
}

void TestHeldKeys::heldArrowStepsAtAnEvenPace_data()
{
    QTest::addColumn<QStringList>("repeat");
    QTest::newRow("repeat after 660 ms, 25 a second") << QStringList{"r", "rate", "660", "25"};
    QTest::newRow("repeat after 200 ms, 40 a second") << QStringList{"r", "rate", "200", "40"};
    QTest::newRow("repeat after 150 ms, 60 a second") << QStringList{"r", "rate", "150", "60"};
    QTest::newRow("no repeat") << QStringList{"r", "off"};
}

void TestHeldKeys::heldArrowStepsAtAnEvenPace()
{
    QFETCH(QStringList, repeat);
    Run(QStringLiteral("xset"), {"r", "on"});
    Run(QStringLiteral("xset"), repeat);
    constexpr int Runs = 20;
    QStringList misses;
    maxGap_ = 0;
    for (int run = 0; run < Runs; ++run) {
        Game::ForTests(form1_->GameModel()).State().Elapsed = 0; // no level change brings an obstacle back
        QString miss = HoldArrow();
        // A busy machine may hold up the event loop for a moment; such a run
        // is held once more. A restart of the ticker counts at once.
        if (!miss.isEmpty() && !miss.startsWith(Restarted)) {
            qInfo("run %d held again after: %s", run + 1, qPrintable(miss));
            miss = HoldArrow();
        }
        if (!miss.isEmpty())
            misses.append(QStringLiteral("run %1: %2").arg(run + 1).arg(miss));
    }
    qInfo("longest gap between two steps: %lld ms", maxGap_);
    QVERIFY2(form1_->State().Running, "the square ran into something");
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(QLatin1Char('\n'))));
}

// Holds the key for 1.1 s and tells what went wrong, if anything: the ticker
// must be switched on once at the press and off once at the release, with a
// step due every 50 ms from the press, none missed. On a busy machine a step
// may come late (the next one is then due on time again): on a shared
// two-core machine up to about 25 ms, hence the tolerance; the longest gap is
// printed. A restarted countdown shows as a second switch-on. Each hold goes
// the other way than the one before, so the square stays clear of the walls
// however many holds there are.
QString TestHeldKeys::HoldArrow()
{
    constexpr int HoldMs = 1100, Pace = 50, Late = 40;
    const QString key = towardsRight_ ? QStringLiteral("Right") : QStringLiteral("Left");
    towardsRight_ = !towardsRight_;
    time_.entries.clear();
    QProcess::startDetached(QStringLiteral("xdotool"), {"keydown", key});
    QTest::qWait(HoldMs);
    QProcess::startDetached(QStringLiteral("xdotool"), {"keyup", key});
    QTest::qWait(150);

    QList<qint64> on, off, steps;
    for (const RecordingTime::Entry& entry : time_.entries)
        (entry.kind == RecordingTime::On ? on : entry.kind == RecordingTime::Off ? off : steps).append(entry.ms);
    if (on.size() != 1 || off.size() != 1)
        return QStringLiteral("%1 %2 times, off %3 times").arg(Restarted).arg(on.size()).arg(off.size());
    const qint64 held = off[0] - on[0];
    if (held < HoldMs - 100)
        return QStringLiteral("released after %1 ms").arg(held);
    QStringList gaps;
    qint64 last = on[0];
    bool late = false;
    for (qsizetype k = 0; k < steps.size(); ++k) {
        const qint64 lateness = steps[k] - (on[0] + (k + 1) * Pace);
        late |= lateness < -2 || lateness > Late;
        maxGap_ = std::max(maxGap_, steps[k] - last);
        gaps.append(QString::number(steps[k] - last));
        last = steps[k];
    }
    // A step that comes due together with the release may fall either side.
    const bool counted = steps.size() == held / Pace || steps.size() == (held - Late) / Pace;
    if (late || !counted)
        return QStringLiteral("%1 steps in %2 ms, gaps %3, released %4 ms after the last step")
            .arg(steps.size())
            .arg(held)
            .arg(gaps.join(QLatin1Char(' ')))
            .arg(off[0] - last);
    return {};
}

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates(); // as the game does
    QApplication application(argc, argv);
    TestHeldKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heldkeys.moc"
