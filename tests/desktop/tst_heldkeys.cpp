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
#include <QEventLoop>
#include <QLibrary>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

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

// Real key events, sent to the X server through its test extension on the
// program's own connection: no helper process is started while a key is
// held, and the key goes down at a known moment. The calls are looked up at
// run time, as the game looks up its X calls.
class FakeKeyboard {
public:
    FakeKeyboard()
    {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        display_ = x11 ? x11->display() : nullptr;
        keysymToKeycode_ = reinterpret_cast<KeysymToKeycode>(QLibrary::resolve(QStringLiteral("X11"), 6, "XKeysymToKeycode"));
        flush_ = reinterpret_cast<Flush>(QLibrary::resolve(QStringLiteral("X11"), 6, "XFlush"));
        fakeKey_ = reinterpret_cast<FakeKeyEvent>(QLibrary::resolve(QStringLiteral("Xtst"), 6, "XTestFakeKeyEvent"));
    }
    bool Works() const { return display_ && keysymToKeycode_ && flush_ && fakeKey_; }
    void Press(unsigned long keysym) { Send(keysym, true); }
    void Release(unsigned long keysym) { Send(keysym, false); }

private:
    using KeysymToKeycode = unsigned char (*)(Display*, unsigned long);
    using Flush = int (*)(Display*);
    using FakeKeyEvent = int (*)(Display*, unsigned int keycode, int isPress, unsigned long delay);

    void Send(unsigned long keysym, bool press)
    {
        fakeKey_(display_, keysymToKeycode_(display_, keysym), press, 0);
        flush_(display_);
    }

    Display* display_ = nullptr;
    KeysymToKeycode keysymToKeycode_ = nullptr;
    Flush flush_ = nullptr;
    FakeKeyEvent fakeKey_ = nullptr;
};

constexpr unsigned long XkLeft = 0xff51, XkRight = 0xff53;

void Run(const QString& program, const QStringList& arguments)
{
    QCOMPARE(QProcess::execute(program, arguments), 0);
}

// Waits in an event loop that sleeps until the next event, as the game's
// own loop does (QTest::qWait polls every 10 ms and would make ticks late).
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 Percentile(QList<qint64> values, int percent)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values[(values.size() - 1) * percent / 100];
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
    std::unique_ptr<FakeKeyboard> keyboard_;
    std::unique_ptr<TForm1> form1_;
    QList<qint64> gaps_;
    bool towardsRight_ = true;
};

void TestHeldKeys::initTestCase()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        QSKIP("needs a real X server (run under xvfb-run)");
    keyboard_ = std::make_unique<FakeKeyboard>();
    QVERIFY2(keyboard_->Works(), "the X test extension's library (libXtst) is missing");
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

// Each setting is a test of its own in the build (run as
// `tst_heldkeys heldArrowStepsAtAnEvenPace:<tag>`), on its own display.
void TestHeldKeys::heldArrowStepsAtAnEvenPace_data()
{
    QTest::addColumn<QStringList>("repeat");
    QTest::newRow("660-25") << QStringList{"r", "rate", "660", "25"};
    QTest::newRow("200-40") << QStringList{"r", "rate", "200", "40"};
    QTest::newRow("150-60") << QStringList{"r", "rate", "150", "60"};
    QTest::newRow("off") << QStringList{"r", "off"};
}

void TestHeldKeys::heldArrowStepsAtAnEvenPace()
{
    QFETCH(QStringList, repeat);
    Run(QStringLiteral("xset"), {"r", "on"});
    Run(QStringLiteral("xset"), repeat);
    constexpr int Runs = 20;
    QStringList misses;
    gaps_.clear();
    for (int run = 0; run < Runs; ++run) {
        Game::ForTests(form1_->GameModel()).State().Elapsed = 0; // no level change brings an obstacle back
        const QString miss = HoldArrow();
        if (!miss.isEmpty())
            misses.append(QStringLiteral("run %1: %2").arg(run + 1).arg(miss));
    }
    qInfo("%lld gaps between steps: median %lld ms, 99th percentile %lld ms, longest %lld ms",
          static_cast<qint64>(gaps_.size()), Percentile(gaps_, 50), Percentile(gaps_, 99), Percentile(gaps_, 100));
    QVERIFY2(form1_->State().Running, "the square ran into something");
    QVERIFY2(misses.isEmpty(), qPrintable(misses.join(QLatin1Char('\n'))));
}

// Holds the key for 1.1 s and tells what went wrong, if anything: the ticker
// must be switched on once at the press and off once at the release (a
// restarted countdown shows as a second switch-on), the first step must come
// 50 ms after the press and each further one 50 ms after the one before,
// never more than 60 ms (nor less than 40, after a late one), and every step
// that came due well before the release must have been made. Each hold goes
// the other way than the one before, so the square stays clear of the walls
// however many holds there are.
QString TestHeldKeys::HoldArrow()
{
    constexpr int HoldMs = 1100, Pace = 50, Slack = 10;
    const unsigned long key = towardsRight_ ? XkRight : XkLeft;
    towardsRight_ = !towardsRight_;
    time_.entries.clear();
    keyboard_->Press(key);
    Wait(HoldMs);
    keyboard_->Release(key);
    Wait(Pace + Slack);

    QList<qint64> on, off, steps;
    for (const RecordingTime::Entry& entry : time_.entries)
        (entry.kind == RecordingTime::On ? on : entry.kind == RecordingTime::Off ? off : steps).append(entry.ms);
    if (on.size() != 1 || off.size() != 1)
        return QStringLiteral("ticker switched on %1 times, off %2 times").arg(on.size()).arg(off.size());
    const qint64 held = off[0] - on[0];
    if (held < HoldMs - 100)
        return QStringLiteral("released after %1 ms").arg(held);
    QList<qint64> gaps;
    qint64 last = on[0];
    for (qint64 step : steps) {
        gaps.append(step - last);
        last = step;
    }
    gaps_.append(gaps);
    const bool even = std::all_of(gaps.cbegin(), gaps.cend(),
                                  [](qint64 gap) { return gap >= Pace - Slack && gap <= Pace + Slack; });
    // A step due so shortly before the release may come after it.
    const bool counted = steps.size() == held / Pace || steps.size() == (held - Slack) / Pace;
    if (even && counted)
        return {};
    QStringList shown;
    for (qint64 gap : gaps)
        shown.append(QString::number(gap));
    return QStringLiteral("%1 steps in %2 ms, gaps %3, released %4 ms after the last step")
        .arg(steps.size())
        .arg(held)
        .arg(shown.join(QLatin1Char(' ')))
        .arg(off[0] - last);
}

int main(int argc, char* argv[])
{
    PreferPlainScreenUpdates(); // as the game does
    QApplication application(argc, argv);
    TestHeldKeys test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_heldkeys.moc"
