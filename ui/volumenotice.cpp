// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "volumenotice.h"

#include "accessibility.h"
#include "colour.h"
#include "controls.h"

// A label that stays hidden until Tell shows it, and that a single-shot timer hides again.
VolumeNotice::VolumeNotice(QWidget& window) : QLabel(&window)
{
    setObjectName(QStringLiteral("LLautstaerke"));
    setFont(DisplayFont(16, true));
    SetLabelColour(this, clYellow);
    move(440, 512);
    hide();
    hide_.setSingleShot(true);
    hide_.setInterval(ShownMs);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void VolumeNotice::Tell(const QString& text)
{
    SetLabelCaption(this, text);
    show();
    // Starting a running timer begins its interval anew: a second text after 1000 ms stays until
    // 2500 ms.
    hide_.start();
    Announce(window(), text);
}
