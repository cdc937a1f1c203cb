/*
 * Walks the chunks of a RIFF/WAVE file in memory and reports where its samples lie, copying none
 * of them. ParseWav reads fields through Little and TagAt, which check no bounds themselves, so it
 * tests the remaining length before calling them. The fmt chunk gives the layout that the data
 * chunk needs, the first data chunk ends the walk, and other chunks are skipped.
 */
#include "wavfile.h"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace tavimo {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMostChannels = 8;
constexpr int kHighestRate = 384000;

// Works from the highest byte down, so the bytes 44 AC (hex) give 0xAC44, or 44100. The width may
// be at most 4, and the caller ensures that the bytes exist.
std::uint32_t Little(std::span<const std::byte> bytes, std::size_t at, int width)
{
    std::uint32_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8)
            | std::to_integer<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

bool TagAt(std::span<const std::byte> bytes, std::size_t at, std::string_view tag)
{
    for (std::size_t i = 0; i < tag.size(); ++i)
        if (std::to_integer<char>(bytes[at + i]) != tag[i])
            return false;
    return true;
}

std::optional<SampleKind> KindOf(std::uint16_t format, int bits)
{
    if (format == kFormatFloat)
        return bits == 32 ? std::optional(SampleKind::Float32) : std::nullopt;
    if (format != kFormatPcm)
        return std::nullopt;
    switch (bits) {
    case 8:
        return SampleKind::UInt8;
    case 16:
        return SampleKind::Int16;
    case 32:
        return SampleKind::Int32;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<WavSound> ParseWav(std::span<const std::byte> file)
{
    constexpr std::size_t kRiffHeader = 12;
    constexpr std::size_t kChunkHeader = 8;
    if (file.size() < kRiffHeader || !TagAt(file, 0, "RIFF") || !TagAt(file, 8, "WAVE"))
        return std::nullopt;

    std::optional<SampleKind> kind;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    std::size_t at = kRiffHeader;
    // The first test matters because a missing pad byte can leave at one past the end, where the
    // unsigned subtraction would wrap to a huge number.
    while (at <= file.size() && file.size() - at >= kChunkHeader) {
        const std::size_t size = Little(file, at + 4, 4);
        const std::size_t body = at + kChunkHeader;
        const std::size_t available = file.size() - body;
        if (TagAt(file, at, "fmt ")) {
            if (size < 16 || available < 16)
                return std::nullopt;
            auto format = static_cast<std::uint16_t>(Little(file, body, 2));
            channels = static_cast<int>(Little(file, body + 2, 2));
            sampleRate = static_cast<int>(Little(file, body + 4, 4));
            blockAlign = static_cast<int>(Little(file, body + 12, 2));
            const auto bits = static_cast<int>(Little(file, body + 14, 2));
            if (format == kFormatExtensible) {
                if (size < 40 || available < 40)
                    return std::nullopt;
                // The extensible format keeps the real format code in the first two bytes of its
                // sub-format identifier, 24 bytes into the chunk.
                format = static_cast<std::uint16_t>(Little(file, body + 24, 2));
            }
            kind = KindOf(format, bits);
            // Stereo 16-bit needs a blockAlign of 4. A rate too large for int turns negative in
            // the cast and fails the lower bound.
            const bool sane = kind && channels >= 1 && channels <= kMostChannels && sampleRate >= 1
                && sampleRate <= kHighestRate && blockAlign == channels * bits / 8;
            if (!sane)
                return std::nullopt;
        } else if (TagAt(file, at, "data")) {
            if (!kind)
                return std::nullopt; // the format must come first
            // With 10 bytes declared, 7 present and 4 per frame, one frame of 4 bytes remains. The
            // divisor is not zero, since the fmt checks require at least one channel of at least 8
            // bits.
            const std::size_t wholeFrames
                = std::min(size, available) / static_cast<std::size_t>(blockAlign);
            if (wholeFrames == 0)
                return std::nullopt;
            return WavSound {*kind, channels, sampleRate, body,
                wholeFrames * static_cast<std::size_t>(blockAlign)};
        }
        // Only the data chunk may be cut short; any other must be complete to be stepped over.
        if (size > available)
            return std::nullopt;
        // Chunks are padded to an even length; a last chunk may leave its pad byte out.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

} // namespace tavimo
