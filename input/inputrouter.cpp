// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "inputrouter.h"

#include "failure.h"
#include "game.h"
#include "jukebox.h"
#include "keysfollowclicks.h"
#include "virtualkey.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>
#include <utility>

namespace {

// The modal box in front, a help text or an error report.
QMessageBox* ActiveMessageBox()
{
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

void ClickOk(QMessageBox& box)
{
    if (QAbstractButton* ok = box.button(QMessageBox::Ok))
        ok->click();
}

} // namespace

// Pads speak to a program in the background too: they count only while one
// of the game's windows is active.
InputRouter::InputRouter(Game& game, Jukebox& music, Controls controls)
    : game_(game), music_(music), controls_(std::move(controls)),
      keysFollowClicks_(std::make_unique<KeysFollowClicks>(controls_.window, controls_.scoreDialog.Window())),
      pads_(*this)
{
    controls_.window.installEventFilter(this);
    for (QWidget* control : controls_.focusRing)
        control->installEventFilter(this);
    controls_.scoreDialog.Window().installEventFilter(this);
    qApp->installEventFilter(keysFollowClicks_.get());
    pads_.SetActive(QGuiApplication::applicationState() == Qt::ApplicationActive);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, &InputRouter::ApplicationStateChanged);
}

InputRouter::~InputRouter() = default;

// The shortcuts ignore Shift, Ctrl and Caps Lock, count every repeat, and
// run the handlers directly, whatever the buttons' enabled state.
void InputRouter::KeyDown(KeyCode key)
{
    RunReportingFailures([this, key] {
        game_.ArrowKeyDown(key);
        if (key == KeyS)
            music_.LLoopClick();
        if (!music_.LoopOn()) {
            if (key == KeyD)
                music_.BVorClick();
            if (key == KeyA)
                music_.BZurueckClick();
            if (key == KeyW)
                music_.BPauseClick();
        }
        if (!game_.FirstGameStarted() && key == KeySpace)
            game_.BStartClick();
        if (key == KeyP && !std::exchange(pauseKeyDown_, true))
            game_.TogglePause();
    });
}

void InputRouter::KeyUp(KeyCode key)
{
    if (key == KeyP)
        pauseKeyDown_ = false;
    RunReportingFailures([this, key] { game_.ArrowKeyUp(key); });
}

void InputRouter::Confirm()
{
    RunReportingFailures([this] {
        if (QMessageBox* box = ActiveMessageBox())
            ClickOk(*box);
        else if (controls_.scoreDialog.Window().isVisible())
            controls_.scoreDialog.Save();
        else if (!game_.FirstGameStarted())
            game_.BStartClick();
        else
            controls_.restart.click();
    });
}

void InputRouter::Cancel()
{
    RunReportingFailures([this] {
        if (QMessageBox* box = ActiveMessageBox())
            ClickOk(*box);
        else if (controls_.scoreDialog.Window().isVisible())
            controls_.scoreDialog.Cancel();
    });
}

void InputRouter::TogglePause()
{
    RunReportingFailures([this] { game_.TogglePause(); });
}

void InputRouter::ToggleFullScreen()
{
    if (player_)
        RunReportingFailures([this] { player_->ToggleFullScreen(); });
}

void InputRouter::StepVolume(Sound sound, int steps)
{
    if (player_)
        RunReportingFailures([this, sound, steps] { player_->StepVolume(sound, steps); });
}

void InputRouter::ToggleMute()
{
    if (player_)
        RunReportingFailures([this] { player_->ToggleMute(); });
}

void InputRouter::HandlePadEvent(const PadEvent& event)
{
    pads_.Handle(event);
}

void InputRouter::LeaveKeysWithTheDialog()
{
    keysFollowClicks_->Reset();
}

// The window's own keys end here, taken (accepted), as a key handler of the
// window takes them; only Tab and Shift+Tab go on, for Qt to move the focus.
bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (event->type() == QEvent::KeyPress && HandleSettingsKey(key))
        return true;
    if (watched == &controls_.scoreDialog.Window())
        return event->type() == QEvent::KeyPress && HandleDialogKey(key);
    if (event->type() == QEvent::KeyPress && key.key() == Qt::Key_Escape && WithoutShiftCtrlAlt(key)) {
        controls_.quit.click();
        return true;
    }
    if (watched != &controls_.window)
        return event->type() == QEvent::KeyPress && HandleControlKey(static_cast<QWidget*>(watched), key);
    if (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)
        return false;
    event->type() == QEvent::KeyPress ? WindowKeyPressed(key) : WindowKeyReleased(key);
    event->accept();
    return true;
}

// The game hears keys only while the window itself holds the focus, not
// those that a focused control passes on.
void InputRouter::WindowKeyPressed(const QKeyEvent& key)
{
    if (!WindowHoldsFocus())
        return;
    const KeyCode code = VirtualKeyCode(key);
    keysDown_.insert(code);
    KeyDown(code);
}

// A held key repeats its presses, which the game hears, and ends with one real
// release. Repeats that still come as release and press pairs are marked as
// repeats (Wayland), so their releases are passed over.
void InputRouter::WindowKeyReleased(const QKeyEvent& key)
{
    if (key.isAutoRepeat() || !WindowHoldsFocus())
        return;
    const KeyCode code = VirtualKeyCode(key);
    keysDown_.erase(code);
    KeyUp(code);
}

bool InputRouter::WindowHoldsFocus() const
{
    const QWidget* focused = controls_.window.focusWidget();
    return !focused || focused == &controls_.window;
}

// A focused button is clicked by Enter or Space; arrows move the focus on.
bool InputRouter::HandleControlKey(QWidget* control, const QKeyEvent& key)
{
    auto* button = qobject_cast<QPushButton*>(control);
    if (!button)
        return false;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        button->click();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveFocusInTabOrder(control, false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveFocusInTabOrder(control, true);
        return true;
    default:
        return false;
    }
}

// Enter clicks the focused button, or "Speichern" from the name field; Esc
// cancels wherever the focus is. Neither acts with Shift, Ctrl or Alt held.
bool InputRouter::HandleDialogKey(const QKeyEvent& key)
{
    if (!WithoutShiftCtrlAlt(key))
        return false;
    ScoreDialog& dialog = controls_.scoreDialog;
    switch (key.key()) {
    case Qt::Key_Escape:
        dialog.Cancel();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (auto* focused = qobject_cast<QPushButton*>(dialog.Window().focusWidget()))
            focused->click();
        else
            dialog.Save();
        return true;
    default:
        return false;
    }
}

// Function keys sit in the same place on every layout and type nothing into
// the name field. A held volume key steps on with its repeats; fullscreen
// and mute switch once per press.
bool InputRouter::HandleSettingsKey(const QKeyEvent& key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (key.key() == Qt::Key_F11 || (enter && key.modifiers() & Qt::AltModifier)) {
        if (!key.isAutoRepeat())
            ToggleFullScreen();
        return true;
    }
    switch (key.key()) {
    case Qt::Key_F5:
    case Qt::Key_F6:
        StepVolume(Sound::Music, key.key() == Qt::Key_F6 ? 1 : -1);
        return true;
    case Qt::Key_F7:
    case Qt::Key_F8:
        StepVolume(Sound::CrashSounds, key.key() == Qt::Key_F8 ? 1 : -1);
        return true;
    case Qt::Key_F9:
        if (!key.isAutoRepeat())
            ToggleMute();
        return true;
    default:
        return false;
    }
}

void InputRouter::MoveFocusInTabOrder(QWidget* from, bool forward)
{
    const std::vector<QWidget*>& ring = controls_.focusRing;
    const auto count = static_cast<int>(ring.size());
    const auto at = static_cast<int>(std::find(ring.begin(), ring.end(), from) - ring.begin());
    for (int i = 1; i < count; ++i) {
        QWidget* next = ring[(at + (forward ? i : count - i)) % count];
        if (next->isVisible() && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Focus that moves between the game's own windows (a help box, an error
// box, the score dialog) leaves the application active. The look comes a
// turn of the event loop later, past a window system that reports the old
// window's loss before the new one's gain. Coming back, the pads'
// directions still held go down again; a key goes down again with its next
// press or repeat.
void InputRouter::ApplicationStateChanged(Qt::ApplicationState state)
{
    if (state == Qt::ApplicationActive)
        pads_.SetActive(true);
    else
        QMetaObject::invokeMethod(this, &InputRouter::LetGoIfLeft, Qt::QueuedConnection);
}

// The player has left the game's windows: whatever was held then is let go
// here, out of the game's hearing, so that no square runs on by itself and
// P pauses again at its next press.
void InputRouter::LetGoIfLeft()
{
    if (QGuiApplication::applicationState() == Qt::ApplicationActive)
        return;
    for (KeyCode key : std::exchange(keysDown_, {}))
        KeyUp(key);
    pads_.SetActive(false);
    if (autoPause_)
        RunReportingFailures([this] { game_.PauseOnLeaving(); });
}
