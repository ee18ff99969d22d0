// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program.h"

#include "inputrouter.h"
#include "modules.h"

#include <QEvent>

namespace {
std::unique_ptr<SoundSystem> LoadSoundSystem()
{
    QStringList errors;
    if (auto entry = reinterpret_cast<SoundSystemEntry>(
            ResolveModuleEntry(QStringLiteral("brambleknot-sound"), BK_SOUND_SYSTEM_ENTRY, errors)))
        return std::unique_ptr<SoundSystem>(entry(SoundModuleHost{&RunReportingFailures}));
    throw Failure(Program::tr("Die Tonausgabe kann nicht geladen werden: %1").arg(errors.join(QStringLiteral("; "))));
}
} // namespace

Program::Program(TimeSource& time, ProgramOptions options)
    : music_(std::make_unique<LatePlayer>([this] { return Sound().CreateMusicPlayer(); },
                                          LatePlayer::Opening::Postponed)),
      sound1_(LateSoundPlayer()), sound2_(LateSoundPlayer()), sound3_(LateSoundPlayer()),
      crashSounds_(*sound1_, *sound2_, *sound3_), form1_(time, crashSounds_, *music_),
      settings_(form1_, *music_, {sound1_.get(), sound2_.get(), sound3_.get()}),
      pads_([this](const PadEvent& event) { form1_.Input().HandlePadEvent(event); })
{
    music_->SetOnNotify([this] { form1_.Music().MPMusikNotify(); });
    form1_.Input().SetAutoPause(options.autoPause);
    form1_.Input().SetPlayerControls(settings_);
}

Program::~Program() = default;

void Program::Show()
{
    form1_.installEventFilter(this);
    settings_.ShowWindow();
}

SoundSystem& Program::Sound()
{
    if (!sound_)
        sound_ = LoadSoundSystem();
    return *sound_;
}

std::unique_ptr<LatePlayer> Program::LateSoundPlayer()
{
    return std::make_unique<LatePlayer>([this] { return Sound().CreateSoundPlayer(); }, LatePlayer::Opening::AtOnce);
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
// before the high scores: its box comes first. The glyphs and the pads come
// before the boxes, which wait for the player. The pad thread starts once the
// sound has set SDL up on this thread: SDL's set-up is not safe between
// threads.
void Program::FinishStartUp()
{
    form1_.ShowButtonGlyphs();
    emit StartedUp();
    reports_.Release([this] {
        RunReportingFailures([this] { music_->CarryOut(); });
        pads_.Start();
    });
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
