// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QWidget;

// Some Wayland compositors (weston among them) give the keyboard to a
// window's open dialog whenever the window itself is clicked, so after a
// click on "Mehr Spass" the arrow keys would land in the score dialog. A
// player who clicks into the main window means to play there: until the
// window system really hands over the keyboard, or the dialog is clicked,
// closed or takes the name again, its keys go to the main window. So do
// the keys that the window system still hands to the dialog just after it
// has closed (Esc right after Enter): a hidden dialog takes no key. Installed
// on the application, it sees every click and key first.
class KeysFollowClicks : public QObject {
    Q_OBJECT
public:
    KeysFollowClicks(QWidget& main, QWidget& dialog);

    // The dialog asks for the name: keys stay where the window system sends them.
    void Reset() { toMain_ = false; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& main_;
    QWidget& dialog_;
    bool toMain_ = false;
};
