// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscoreline.h"

#include "ansicodec.h"

namespace {
// Builds one table line from zero-filled score, gap and name, replacing line breaks and NUL before
// the name is encoded.
QByteArray ScoreField(int score, int digitCount)
{
    // With five digits, 57 becomes "00057" and 123456 stays whole.
    return QByteArray::number(score).rightJustified(digitCount, '0');
}

QString OneLineName(QString name)
{
    for (QChar& c : name) {
        if (c == u'\r' || c == u'\n' || c == u'\0')
            c = u' ';
    }
    return name;
}
} // namespace

QByteArray HighscoreLine(const QString& name, int score, char padChar, int padCount, int digitCount)
{
    return ScoreField(score, digitCount) + QByteArray(padCount, padChar) + ToAnsi(OneLineName(name));
}
