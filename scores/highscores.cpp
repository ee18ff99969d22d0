// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "highscores.h"

#include "highscorefile.h"
#include "highscoreline.h"
#include "highscoreorder.h"

QList<QByteArray> DefaultHighscores()
{
    return {"00102     Vestro", "00046     Ovo", "00024     Pendrix"};
}

void LoadHighscores(QList<QByteArray>& table, const QString& fileName)
{
    table.clear(); // stays empty when the reading fails
    table = ReadHighscoreFile(fileName).value_or(DefaultHighscores());
}

void AddHighscore(QList<QByteArray>& table, const QString& fileName, const QString& name,
                  int score, char padChar, int padCount, int digitCount)
{
    if (table.size() < 2 || padCount < 1)
        return;
    QList<QByteArray> scratch = table;
    scratch.append(HighscoreLine(name, score, padChar, padCount, digitCount));
    table = SortedDescending(scratch);
    WriteHighscoreFile(fileName, table);
}
