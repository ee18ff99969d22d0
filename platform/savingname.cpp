// SPDX-FileCopyrightText: 2027 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "savingname.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {
// Builds a save's temporary names and recognises them again from the same infix and length, so
// what one function makes the other accepts.
constexpr char TemporaryInfix[] = ".saving-";
constexpr int RandomLength = 6;
constexpr char RandomCharacters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

bool IsTemporarySuffix(QStringView suffix)
{
    return suffix.size() == RandomLength && std::all_of(suffix.begin(), suffix.end(), [](QChar c) {
               return c.isDigit() || (c.unicode() < 128 && c.isLetter());
           });
}
} // namespace

QByteArray TemporaryName(const QByteArray& target)
{
    QByteArray name = target + TemporaryInfix;
    // sizeof is 63 with the closing zero byte; less one, the index runs from 0 to 61.
    for (int i = 0; i < RandomLength; ++i)
        name.append(RandomCharacters[QRandomGenerator::global()->bounded(int(sizeof RandomCharacters) - 1)]);
    return name;
}

bool IsTemporaryNameOf(const QString& fileName, const QString& name)
{
    const QString prefix = fileName + QLatin1String(TemporaryInfix);
    // The prefix test comes first because sliced() needs a name at least that long.
    return name.startsWith(prefix) && IsTemporarySuffix(QStringView(name).sliced(prefix.size()));
}
