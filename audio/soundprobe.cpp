// SPDX-FileCopyrightText: 2026 The Brambleknot authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "soundprobe.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {
// Where the audio must begin: a sound whose first frame lies further on is
// no sound the game knows.
constexpr long long Window = 64 * 1024;

using Bytes = std::vector<std::uint8_t>;

std::uint32_t BigEndian(const std::uint8_t* p, int count)
{
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = value << 8 | p[i];
    return value;
}

// The top byte is widened first, because shifting 0x80 or more left by 24 would not fit a signed
// int.
std::uint32_t LittleEndian32(const std::uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
}

// The result may be shorter than asked, or empty after a failed seek or read, so callers check its
// size before they index it.
Bytes ReadAt(SDL_RWops* source, long long offset, long long count)
{
    Bytes bytes(static_cast<std::size_t>(count));
    if (SDL_RWseek(source, offset, RW_SEEK_SET) < 0)
        return {};
    bytes.resize(SDL_RWread(source, bytes.data(), 1, bytes.size()));
    return bytes;
}

// An ID3v2 tag's length, header included; its size is stored in 7-bit bytes.
long long Id3Length(const Bytes& head)
{
    if (head.size() < 10 || std::memcmp(head.data(), "ID3", 3) != 0)
        return 0;
    // The top bit of each size byte is dropped: bytes 0, 0, 2, 1 give 2 * 128 + 1 = 257, so the
    // audio starts at 267. Flag 0x10 announces a footer of ten more bytes.
    const long long size = (head[6] & 0x7F) << 21 | (head[7] & 0x7F) << 14 | (head[8] & 0x7F) << 7 | (head[9] & 0x7F);
    return 10 + size + ((head[5] & 0x10) ? 10 : 0);
}

// What one MPEG audio header tells: length is in bytes with the header included, and sideInfo is
// the gap between the header and a possible "Xing" tag.
struct Frame {
    int length = 0;
    int samples = 0;
    int rate = 0;
    int bitrate = 0; // kbit/s
    int sideInfo = 0;
};

// Decodes the four bytes at p, which the caller must have checked are there.
std::optional<Frame> FrameAt(const std::uint8_t* p)
{
    static constexpr std::array<std::array<int, 16>, 5> Bitrates = {{
        {0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0}, // MPEG 1, layer I
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},    // MPEG 1, layer II
        {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0},     // MPEG 1, layer III
        {0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},    // MPEG 2, layer I
        {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},         // MPEG 2, layers II, III
    }};
    static constexpr std::array<int, 3> Rates = {44100, 48000, 32000};
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0)
        return std::nullopt;
    const int version = (p[1] >> 3) & 3; // 0: 2.5, 2: 2, 3: 1
    // The field counts backwards: 3 is layer I, 1 is layer III, and the reserved 0 becomes 4,
    // refused below.
    const int layer = 4 - ((p[1] >> 1) & 3);
    const int bitrateIndex = p[2] >> 4;
    const int rateIndex = (p[2] >> 2) & 3;
    // Besides reserved values this refuses bit rate index 0, which gives no rate to compute a
    // length from. It also keeps the subscripts below inside their tables.
    if (version == 1 || layer == 4 || bitrateIndex == 0 || bitrateIndex == 15 || rateIndex == 3)
        return std::nullopt;
    const bool mpeg1 = version == 3;
    Frame frame;
    frame.bitrate = Bitrates[mpeg1 ? layer - 1 : (layer == 1 ? 3 : 4)][bitrateIndex];
    frame.rate = Rates[rateIndex] >> (mpeg1 ? 0 : version == 2 ? 1 : 2);
    const int padding = (p[2] >> 1) & 1;
    frame.samples = layer == 1 ? 384 : (layer == 3 && !mpeg1 ? 576 : 1152);
    frame.length = layer == 1 ? (12 * frame.bitrate * 1000 / frame.rate + padding) * 4
                              : frame.samples / 8 * frame.bitrate * 1000 / frame.rate + padding;
    const bool mono = (p[3] >> 6) == 3;
    frame.sideInfo = mpeg1 ? (mono ? 17 : 32) : (mono ? 9 : 17);
    return frame.length >= 4 ? std::optional(frame) : std::nullopt;
}

// A variable bit rate file counts its frames in a header frame of its own.
std::optional<double> Mp3Seconds(const Bytes& window, std::size_t at, const Frame& frame, long long audioBytes)
{
    const std::size_t tag = at + 4 + frame.sideInfo;
    // The tag's frame count is present only if the lowest flag bit is set; 1000 frames of 1152
    // samples at 44100 Hz last about 26.1 s.
    if (tag + 12 <= window.size() &&
        (std::memcmp(&window[tag], "Xing", 4) == 0 || std::memcmp(&window[tag], "Info", 4) == 0) &&
        (window[tag + 7] & 1))
        return double(BigEndian(&window[tag + 8], 4)) * frame.samples / frame.rate;
    // Without a count the first frame's bit rate is taken for the whole file: 480000 bytes at 128
    // kbit/s make 30 s.
    return double(audioBytes) * 8.0 / (frame.bitrate * 1000.0);
}

bool Starts(const Bytes& window, const char* signature)
{
    return window.size() >= 4 && std::memcmp(window.data(), signature, 4) == 0;
}
} // namespace

SoundProbe ProbeSound(SDL_RWops* source)
{
    SoundProbe probe;
    probe.bytes = SDL_RWsize(source);
    const long long start = Id3Length(ReadAt(source, 0, 10));
    const Bytes window = ReadAt(source, start, Window);
    SDL_RWseek(source, 0, RW_SEEK_SET);
    // The byte rate is read at the fixed offset 28, hence the 32 bytes. A rate of zero leaves the
    // length unset instead of dividing by it.
    if (Starts(window, "RIFF") && window.size() >= 32) {
        probe.holdsAudio = true;
        if (const std::uint32_t perSecond = LittleEndian32(&window[28]))
            probe.seconds = double(probe.bytes - start) / perSecond;
        return probe;
    }
    // These are recognised by signature alone, so their length stays unset.
    for (const char* container : {"OggS", "fLaC", "FORM", "MThd"})
        if (Starts(window, container)) {
            probe.holdsAudio = true;
            return probe;
        }
    // Moves on byte by byte, since junk may precede the first frame. Adding 4 on the left keeps a
    // window shorter than that from wrapping below zero.
    for (std::size_t at = 0; at + 4 <= window.size(); ++at) {
        const std::optional<Frame> frame = FrameAt(&window[at]);
        if (!frame)
            continue;
        // Four fitting bytes can turn up by chance, so a second header must stand where this frame
        // ends. If that place is outside the window, the frame counts only when it reaches the end
        // of the file.
        const std::size_t next = at + frame->length;
        // A frame that ends the file, or one followed by another.
        if (next + 4 > window.size() ? start + static_cast<long long>(next) >= probe.bytes
                                     : FrameAt(&window[next]).has_value()) {
            probe.holdsAudio = true;
            probe.seconds = Mp3Seconds(window, at, *frame, probe.bytes - start - at);
            return probe;
        }
    }
    return probe;
}
