// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settingsstore.h"

#include <QSettings>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace {

// Keeps the player's settings as entries of a QSettings store. Load judges each entry by its kind
// and falls back to a default for that entry alone; Save writes them all back. Each call opens the
// store anew, and both report through Complain, which speaks once per SettingsStore.
const QString FullScreenKey = QStringLiteral("window/fullscreen");
const QString MusicKey = QStringLiteral("sound/music");
const QString CrashSoundsKey = QStringLiteral("sound/crashsounds");
const QString MutedKey = QStringLiteral("sound/muted");

QSettings Store(const QString& name)
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("brambleknot"), name);
}

// A volume between the steps, or beyond them, comes to the nearest step.
int VolumeFrom(const QVariant& value, bool& foreign)
{
    bool number = false;
    const int volume = value.toInt(&number);
    // An absent entry fails toInt as well, so it is told apart here: a first run is not a foreign
    // value.
    if (!value.isValid())
        return 100;
    if (!number) {
        foreign = true;
        return 100;
    }
    constexpr int Step = PlayerSettingValues::VolumeStep;
    // Half a step is added before the integer division: 44 gives 49 / 10 * 10 = 40, 45 gives 50.
    // The clamp then takes 130 to 100.
    return std::clamp((volume + Step / 2) / Step * Step, 0, 100);
}

bool SwitchFrom(const QVariant& value, bool& foreign)
{
    // Compared as text, because toBool would take a word such as "maybe" for true.
    const QString text = value.toString();
    if (!value.isValid())
        return false;
    if (text != QLatin1String("true") && text != QLatin1String("false")) {
        foreign = true;
        return false;
    }
    return text == QLatin1String("true");
}

} // namespace

SettingsStore::SettingsStore(QString name) : name_(std::move(name)) {}

PlayerSettingValues SettingsStore::Load()
{
    QSettings store = Store(name_);
    if (store.status() != QSettings::NoError) {
        Complain(tr("Die Einstellungen in %1 sind nicht lesbar; das Spiel beginnt wie beim ersten Mal.")
                     .arg(store.fileName()));
        return {};
    }
    // Shared by all the reads, so several foreign values make one complaint.
    bool foreign = false;
    PlayerSettingValues values;
    values.fullScreen = SwitchFrom(store.value(FullScreenKey), foreign);
    values.musicVolume = VolumeFrom(store.value(MusicKey), foreign);
    values.crashSoundVolume = VolumeFrom(store.value(CrashSoundsKey), foreign);
    values.muted = SwitchFrom(store.value(MutedKey), foreign);
    if (foreign)
        Complain(tr("In %1 stehen fremde Werte; an ihrer Stelle gelten die üblichen.").arg(store.fileName()));
    return values;
}

void SettingsStore::Save(const PlayerSettingValues& values)
{
    QSettings store = Store(name_);
    if (store.status() != QSettings::NoError)
        return; // its reading has been complained of, and it is not overwritten
    store.setValue(FullScreenKey, values.fullScreen);
    store.setValue(MusicKey, values.musicVolume);
    store.setValue(CrashSoundsKey, values.crashSoundVolume);
    store.setValue(MutedKey, values.muted);
    // Writes now; left to the destructor, a failure would come after the status check below.
    store.sync();
    if (store.status() != QSettings::NoError)
        Complain(tr("Die Einstellungen können nicht in %1 gespeichert werden.").arg(store.fileName()));
}

void SettingsStore::Complain(const QString& text)
{
    // Sets the flag and yields its former value: after a complaint from Load, a failed Save stays
    // silent.
    if (std::exchange(complained_, true))
        return;
    std::fprintf(stderr, "brambleknot: %s\n", qPrintable(text));
}
