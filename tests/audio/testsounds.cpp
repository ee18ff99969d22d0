// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsounds.h"

#include <QProcess>
#include <QStandardPaths>

QString TestSounds::Make(const QString& name, double seconds)
{
    if (QStandardPaths::findExecutable("sox").isEmpty())
        return "sox is not installed (Debian: sox libsox-fmt-mp3); it makes the test sounds";
    QProcess sox;
    sox.start("sox", {"-n", "-r", "22050", "-c", "1", Path(name), "synth", QString::number(seconds), "sine", "440"});
    if (!sox.waitForFinished() || sox.exitCode() != 0)
        return "sox cannot write MP3 (Debian: libsox-fmt-mp3): " + QString::fromLocal8Bit(sox.readAllStandardError());
    return {};
}

QString TestSounds::Path(const QString& name) const
{
    return dir_.filePath(name);
}

QString TestSounds::Folder() const
{
    return dir_.path();
}
