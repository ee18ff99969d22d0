// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessible>
#include <QString>

class QLabel;
class QWidget;

// What screen readers learn of the windows beyond what Qt tells by itself.
// Nothing here changes a pixel or a text on the screen.

// Reports `widget` with `role` (a window as a frame, the score dialog as a
// dialog, the arena as an image) instead of the role Qt gives a plain widget.
void SetAccessibleRole(QWidget* widget, QAccessible::Role role);

// A label that toggles at a click, reported as a check box with its state;
// assistive tools can toggle it through its action as well.
void MakeAccessibleToggle(QLabel* label);
// Tells the new state and sends the state change that screen readers speak.
void SetAccessibleChecked(QLabel* label, bool checked);

// Sets the description and tells screen readers, when it is a new one.
void Describe(QWidget* widget, const QString& description);

// Tells screen readers `message` without moving the focus: the message
// becomes the accessible description of `window`, which holds the focus while
// the game runs, and screen readers speak a description change of the
// focused object. (Qt 6.8 brings an announcement event for this.) A hidden
// window announces nothing: its creation fills in the first captions. A
// message is told once, however often it comes in a row (a crash may be
// found several times in one step).
void Announce(QWidget* window, const QString& message);

// The arena's description: what the player would see on it.
QString ArenaBeforeFirstGame();
QString ArenaInPlay(const QString& level);
QString ArenaAfterCrash(const QString& level, const QString& score);
QString CrashMessage(const QString& score);
QString SongMessage(const QString& title);
QString LoopMessage(bool on);
QString ArenaPaused();
QString PauseMessage(bool paused);
