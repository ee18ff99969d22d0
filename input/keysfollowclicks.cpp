// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "keysfollowclicks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// Mouse presses set or clear toMain_, window activation and hiding clear it, and key events bound
// for the dialog are re-sent to the main window while it is set or the dialog is hidden.
KeysFollowClicks::KeysFollowClicks(QWidget& main, QWidget& dialog) : main_(main), dialog_(dialog) {}

bool KeysFollowClicks::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (window == &main_ || window == &dialog_)
            toMain_ = window == &main_ && dialog_.isVisible();
        return false;
    case QEvent::WindowActivate:
    case QEvent::Hide:
        // Compares watched itself, since a child widget being hidden must not end the redirection.
        if (watched == &main_ || watched == &dialog_)
            toMain_ = false;
        return false;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (window != &dialog_ || (!toMain_ && dialog_.isVisible()))
            return false;
        // The re-sent event passes this filter again, but its window is then main_, so it goes
        // through without looping.
        QCoreApplication::sendEvent(main_.focusWidget() ? main_.focusWidget() : &main_, event);
        return true;
    default:
        return false;
    }
}
