// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTemporaryDir>

// Tiny MP3 sine tones made by sox at test time, in a folder of their own
// that goes away with the object.
class TestSounds {
public:
    // Makes `name` lasting `seconds`. Returns why not when sox cannot (not
    // installed, or without its MP3 support), else an empty text.
    QString Make(const QString& name, double seconds);
    // Makes `name` lasting `seconds` in whole seconds, cheaply: one second
    // at the lowest bit rate, its frames repeated, with no header that would
    // tell the length. Returns false when lame is not there.
    bool MakeRepeated(const QString& name, int seconds);
    QString Path(const QString& name) const;
    QString Folder() const;

private:
    QTemporaryDir dir_;
};
