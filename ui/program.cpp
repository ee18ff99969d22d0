// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "sdlmediaplayer.h"

#include <QEvent>

Program::Program(TimeSource& time)
    : music_(std::make_unique<PostponedOpen>(CreateMusicPlayer(device_))), sound1_(CreateSoundPlayer(device_)),
      sound2_(CreateSoundPlayer(device_)), sound3_(CreateSoundPlayer(device_)),
      crashSounds_(*sound1_, *sound2_, *sound3_), form1_(time, crashSounds_, *music_), form2_(form1_)
{
    form1_.SetScoreDialog(&form2_);
    music_->SetOnNotify([this] { form1_.Music().MPMusikNotify(); });
}

void Program::Show()
{
    form1_.installEventFilter(this);
    form1_.show();
}

// The frame is flushed to the screen at the end of the paint; what is posted
// from it comes after.
bool Program::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &form1_ && event->type() == QEvent::Paint) {
        form1_.removeEventFilter(this);
        QMetaObject::invokeMethod(this, &Program::FinishStartUp, Qt::QueuedConnection);
    }
    return false;
}

// The first song's failure belongs to the music preparation, which comes
// before the high scores: its box comes first.
void Program::FinishStartUp()
{
    reports_.Release([this] { Dispatch([this] { music_->CarryOut(); }); });
}

Program::HeldReports::HeldReports()
    : reporter_(SetFailureReporter([this](const QString& text) { held_.append(text); }))
{
}

Program::HeldReports::~HeldReports()
{
    if (holding_)
        SetFailureReporter(reporter_);
}

void Program::HeldReports::Release(const std::function<void()>& first)
{
    SetFailureReporter(reporter_);
    holding_ = false;
    first();
    for (const QString& text : std::exchange(held_, {}))
        reporter_(text);
}
