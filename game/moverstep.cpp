// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "moverstep.h"

#include "playfield.h"

namespace {

// The pixel at `offset` along the leading line of a box of side `size`.
Colour LeadingPixel(const Playfield& field, const Mover& m, int size, int offset)
{
    switch (m.Dir) {
    case DirDown:
        return field.PixelAt(m.X + offset, m.Y + size);
    case DirUp:
        return field.PixelAt(m.X + offset, m.Y - 1);
    case DirLeft:
        return field.PixelAt(m.X - 1, m.Y + offset);
    default:
        return field.PixelAt(m.X + size, m.Y + offset);
    }
}

DirCode Opposite(DirCode dir)
{
    switch (dir) {
    case DirDown:
        return DirUp;
    case DirUp:
        return DirDown;
    case DirLeft:
        return DirRight;
    default:
        return DirLeft;
    }
}

// Bounce scan: true when the mover turned back and the step ends here.
bool Bounced(const Playfield& field, Mover& m, const MoverShape& shape)
{
    for (int offset = 0; offset <= shape.BounceEnd[m.Dir]; ++offset) {
        if (LeadingPixel(field, m, shape.Size, offset) == clGray) {
            m.Dir = Opposite(m.Dir);
            return true;
        }
    }
    return false;
}

void CrashScan(const Playfield& field, const Mover& m, int size, const std::function<void()>& gameOver)
{
    for (int offset = 0; offset <= size; ++offset)
        if (LeadingPixel(field, m, size, offset) == clBlack)
            gameOver();
}

void Move(Mover& m)
{
    switch (m.Dir) {
    case DirDown:
        m.Y += 5;
        break;
    case DirUp:
        m.Y -= 5;
        break;
    case DirLeft:
        m.X -= 5;
        break;
    case DirRight:
        m.X += 5;
        break;
    default:
        break;
    }
}

} // namespace

void MoverStep(Playfield& field, Mover& mover, const MoverShape& shape, const std::function<void()>& gameOver)
{
    const int s = shape.Size;
    // Placed at the window's creation, a mover has no direction until TRi's
    // first tick: it is drawn anew where it stands, and looks nowhere.
    if (mover.Dir != DirNone) {
        if (Bounced(field, mover, shape))
            return;
        CrashScan(field, mover, s, gameOver);
    }
    field.DrawBox(mover.X, mover.Y, mover.X + s, mover.Y + s, clWhite, clWhite);
    Move(mover);
    field.DrawBox(mover.X, mover.Y, mover.X + s, mover.Y + s, clGray, clGray);
}

void SteerHV1(Mover& mover, std::int32_t playerX, std::int32_t playerY)
{
    if (playerX > mover.X)
        mover.Dir = DirRight;
    if (playerX < mover.X)
        mover.Dir = DirLeft;
    if (playerY > mover.Y)
        mover.Dir = DirDown;
    if (playerY < mover.Y)
        mover.Dir = DirUp;
}

void SteerHV2(Mover& mover, std::int32_t playerX, std::int32_t playerY)
{
    if (mover.Y + 5 < playerY)
        mover.Dir = DirDown;
    if (mover.Y + 5 > playerY)
        mover.Dir = DirUp;
    if (mover.X + 5 < playerX)
        mover.Dir = DirRight;
    if (mover.X + 5 > playerX)
        mover.Dir = DirLeft;
}
