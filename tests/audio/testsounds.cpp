// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsounds.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

// Makes the MP3 tones for the audio tests by running sox and lame as child processes and waiting
// for each. Path places every file in the one temporary folder. Make encodes the full length in
// sox, while MakeRepeated encodes one second and writes its frames over and over.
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

bool TestSounds::MakeRepeated(const QString& name, int seconds)
{
    const QString wave = Path(name + ".wav");
    const QString second = Path(name + ".1s");
    // A program that cannot be started gives a negative result, so it fails here too, and lame
    // does not run after a failed sox.
    if (QProcess::execute("sox", {"-n", "-r", "8000", "-c", "1", "-b", "16", wave, "synth", "1", "sine", "440"}) != 0 ||
        QProcess::execute("lame", {"--quiet", "-t", "-b", "8", wave, second}) != 0)
        return false;
    QFile in(second);
    QFile out(Path(name));
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
        return false;
    const QByteArray frames = in.readAll();
    // At 8 kbit/s a second is about 1 kB, so 600 seconds come to about 600 kB.
    for (int i = 0; i < seconds; ++i)
        out.write(frames);
    return true;
}

QString TestSounds::Path(const QString& name) const
{
    return dir_.filePath(name);
}

QString TestSounds::Folder() const
{
    return dir_.path();
}
