// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heldarrow.h"

#include "quelltext.h"
#include "unit2.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QLibrary>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

constexpr unsigned long XkLeft = 0xff51, XkRight = 0xff53;

// Waits in an event loop that sleeps until the next event, as the game's
// own loop does (QTest::qWait polls every 10 ms and would make ticks late).
void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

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

QList<qint64> Hold::Gaps() const
{
    QList<qint64> gaps;
    qint64 last = on.value(0);
    for (qint64 step : steps) {
        gaps.append(step - last);
        last = step;
    }
    return gaps;
}

qint64 Hold::LateMs() const
{
    qint64 late = 0;
    for (qint64 gap : Gaps())
        late += std::max<qint64>(0, gap - Pace);
    return late;
}

QString Hold::Describe() const
{
    QStringList shown;
    for (qint64 gap : Gaps())
        shown.append(QString::number(gap));
    return QStringLiteral("ticker switched on %1 times, off %2 times; %3 steps in %4 ms, gaps %5")
        .arg(on.size())
        .arg(off.size())
        .arg(steps.size())
        .arg(Held())
        .arg(shown.join(QLatin1Char(' ')));
}

// Only the player's tickers run at the move pace.
class RecordingTime::Slot : public TimerSlot {
public:
    Slot(RecordingTime& time, std::unique_ptr<TimerSlot> real) : time_(time), real_(std::move(real)) {}
    void Start(int intervalMs) override
    {
        if (intervalMs == Hold::Pace)
            time_.Note(On);
        player_ = intervalMs == Hold::Pace;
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

std::unique_ptr<TimerSlot> RecordingTime::CreateTimer(std::function<void()> due)
{
    return std::make_unique<Slot>(*this, real_.CreateTimer([this, due] {
        const auto before = Position();
        due();
        if (Position() != before)
            Note(Step);
    }));
}

void RecordingTime::Note(Kind kind)
{
    (kind == On ? hold_.on : kind == Off ? hold_.off : hold_.steps).append(clock_.elapsed());
}

Hold RecordingTime::Take()
{
    return std::exchange(hold_, {});
}

std::pair<int, int> RecordingTime::Position() const
{
    return state_ ? std::pair{state_->PlayerX, state_->PlayerY} : std::pair{0, 0};
}

HeldArrowRig::HeldArrowRig() = default;
HeldArrowRig::~HeldArrowRig() = default;

QString HeldArrowRig::SetUp()
{
    if (QGuiApplication::platformName() != QStringLiteral("xcb"))
        return QStringLiteral("needs a real X server (run under xvfb-run)");
    keyboard_ = std::make_unique<FakeKeyboard>();
    if (!keyboard_->Works())
        return QStringLiteral("the X test extension's library (libXtst) is missing");
    QDir::setCurrent(folder_.path());
    form1_ = std::make_unique<TForm1>(time_, sounds_, music_);
    time_.Watch(form1_->State());
    form1_->show();
    form1_->activateWindow();
    if (!QTest::qWaitForWindowActive(form1_.get(), 30000))
        return QStringLiteral("the window did not become active");
    form1_->findChild<QPushButton*>(QStringLiteral("BStart"))->click();
    ClearTheArena();
    return {};
}

bool HeldArrowRig::SetKeyRepeat(const QStringList& arguments)
{
    return QProcess::execute(QStringLiteral("xset"), {"r", "on"}) == 0 &&
           QProcess::execute(QStringLiteral("xset"), arguments) == 0;
}

void HeldArrowRig::ClearTheArena()
{
    Game& game = form1_->GameModel();
    for (Game::TickerId id : {Game::TH1, Game::TH2, Game::TH3, Game::TH4, Game::TH5, Game::TH6, Game::THV1, Game::THV2, Game::TRi})
        Game::ForTests(game).TickerAt(id).SetEnabled(false);
    const GameState& state = game.State();
    Game::ForTests(game).Field().DrawBox(20, 50, 680, 350, clWhite, clWhite);
    Game::ForTests(game).Field().DrawBox(state.PlayerX, state.PlayerY, state.PlayerX + 20, state.PlayerY + 20, clBlack, clGreen);
}

Hold HeldArrowRig::HoldArrow(int holdMs)
{
    Game::ForTests(form1_->GameModel()).State().Elapsed = 0; // no level change brings a mover back
    const unsigned long key = towardsRight_ ? XkRight : XkLeft;
    towardsRight_ = !towardsRight_;
    time_.Take();
    keyboard_->Press(key);
    Wait(holdMs);
    keyboard_->Release(key);
    // However late a busy machine hands over the release, and then a step's
    // time more, for anything that would still come after it.
    (void)QTest::qWaitFor([this] { return !time_.Current().off.isEmpty(); }, 10000);
    Wait(Hold::Pace + 10);
    return time_.Take();
}

bool HeldArrowRig::Running() const
{
    return form1_->State().Running;
}
