// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game.h"

#include <QList>

// Every ticker of the game, writable, in the order of its ticker table.
inline QList<Ticker*> AllTickers(Game& game)
{
    QList<Ticker*> all;
    for (int id = 0; id < Game::TickerCount; ++id)
        all.append(&Game::ForTests(game).TickerAt(Game::TickerId(id)));
    return all;
}
