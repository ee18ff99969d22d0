// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "playersettings.h"

#include "mediaplayer.h"

#include <QWidget>

#include <algorithm>
#include <utility>

// Keeps one set of values, loaded from the store at construction, and applies it to the window and
// the players. Each change updates values_, reaches its target and is saved, while volume and mute
// changes are also announced through notice_. The window and the players are only referred to, so
// they must outlive this object.
PlayerSettings::PlayerSettings(QWidget& window, MediaPlayer& music, std::vector<MediaPlayer*> crashSounds)
    : window_(window), music_(music), crashSounds_(std::move(crashSounds)), values_(store_.Load()),
      fullScreen_(window),
      notice_(window)
{
    GiveVolumes();
    AddTooltips(window);
}

void PlayerSettings::ShowWindow()
{
    if (values_.fullScreen)
        fullScreen_.Set(true);
    else
        window_.show();
}

void PlayerSettings::ToggleFullScreen()
{
    fullScreen_.Toggle();
    // Read back from the window's state rather than flipped, so the saved value matches what is in
    // effect.
    values_.fullScreen = fullScreen_.On();
    store_.Save(values_);
}

void PlayerSettings::StepVolume(Sound sound, int steps)
{
    int& volume = sound == Sound::Music ? values_.musicVolume : values_.crashSoundVolume;
    // At 100 a step up is clamped to 100 again, so before and after are equal; negative steps stop
    // at 0 likewise.
    const int before = std::exchange(volume, std::clamp(volume + steps * PlayerSettingValues::VolumeStep, 0, 100));
    // A held key repeats at the end of the scale: nothing to give or keep.
    if (volume != before) {
        GiveVolumes();
        store_.Save(values_);
    }
    notice_.Tell(VolumeText(sound));
}

void PlayerSettings::ToggleMute()
{
    values_.muted = !values_.muted;
    GiveVolumes();
    store_.Save(values_);
    notice_.Tell(values_.muted ? tr("Ton aus") : tr("Ton an"));
}

void PlayerSettings::GiveVolumes()
{
    // Muting sends 0 but leaves the stored volumes alone, so unmuting brings them back, including
    // steps made meanwhile.
    music_.SetVolume(values_.muted ? 0 : values_.musicVolume);
    for (MediaPlayer* sound : crashSounds_)
        sound->SetVolume(values_.muted ? 0 : values_.crashSoundVolume);
}

QString PlayerSettings::VolumeText(Sound sound) const
{
    const QString text = sound == Sound::Music ? tr("Musik: %1 %").arg(values_.musicVolume)
                                               : tr("Geräusche: %1 %").arg(values_.crashSoundVolume);
    // A music volume of 70 reads "Musik: 70 %", and "Musik: 70 % (Ton aus)" when muted.
    return values_.muted ? tr("%1 (Ton aus)").arg(text) : text;
}

// Where a player looks for the music's and the game's keys.
void PlayerSettings::AddTooltips(QWidget& window)
{
    // Found by object name; without such a child the tooltip is skipped.
    if (auto* musicHelp = window.findChild<QWidget*>(QStringLiteral("BHilfeMP")))
        musicHelp->setToolTip(tr("Lautstärke: F5 und F6 die Musik, F7 und F8 die Geräusche, F9 Ton aus und an"));
    if (auto* gameHelp = window.findChild<QWidget*>(QStringLiteral("BHilfeSpiel")))
        gameHelp->setToolTip(tr("Vollbild: F11 oder Alt+Eingabe"));
}
