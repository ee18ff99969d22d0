// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ansicodec.h"

#include <QList>
#include <QStringView>

#include <algorithm>
#include <array>

namespace {
// Characters of the bytes 0x80 to 0x9F; the rest of the code page equals
// Latin-1.
constexpr std::array<char16_t, 32> HighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

bool IsLatin1Byte(char32_t c)
{
    // The gap from 0x80 to 0x9F is left to the table: U+0080 is not in it and becomes "?", while
    // U+0081 is and keeps its number.
    return c < 0x80 || (c >= 0xA0 && c <= 0xFF);
}

char EncodeChar(char32_t c)
{
    if (IsLatin1Byte(c))
        return static_cast<char>(c);
    const auto found = std::find(HighControls.begin(), HighControls.end(), c);
    if (found == HighControls.end())
        return '?';
    // The position gives the byte back: U+201A stands at index 2 and becomes 0x82.
    return static_cast<char>(0x80 + (found - HighControls.begin()));
}
} // namespace

QString FromAnsi(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) {
        // Where char is signed, the byte 0xE4 is negative and would widen to 0xFFE4 instead of
        // 0x00E4.
        const auto b = static_cast<unsigned char>(byte);
        *out++ = QChar(b >= 0x80 && b <= 0x9F ? HighControls[b - 0x80] : char16_t(b));
    }
    return text;
}

QByteArray ToAnsi(const QString& text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    // Going by code points keeps a surrogate pair together, so it gives one "?" and not two.
    for (const char32_t c : QStringView(text).toUcs4())
        bytes.append(EncodeChar(c));
    return bytes;
}
