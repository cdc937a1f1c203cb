#include "wavfile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace tavimo {

namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatFloat = 3;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMostChannels = 8;
// Telephone quality is the lowest rate sound devices are made for; some sound stacks divide by
// zero when handed less.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 384000;

std::uint64_t Little(std::span<const std::byte> bytes, std::size_t at, int width)
{
    std::uint64_t value = 0;
    for (int i = width - 1; i >= 0; --i)
        value = (value << 8)
            | std::to_integer<std::uint64_t>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

void PutLittle(std::vector<std::byte> &out, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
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
    if (format == kFormatFloat) {
        if (bits == 32)
            return SampleKind::Float32;
        if (bits == 64)
            return SampleKind::Float64;
        return std::nullopt;
    }
    if (format != kFormatPcm)
        return std::nullopt;
    switch (bits) {
    case 8:
        return SampleKind::UInt8;
    case 16:
        return SampleKind::Int16;
    case 24:
        return SampleKind::Int24;
    case 32:
        return SampleKind::Int32;
    default:
        return std::nullopt;
    }
}

// 24-bit samples as the top three bytes of 32-bit ones, so the loudness stays the same.
std::vector<std::byte> Widen24(std::span<const std::byte> samples)
{
    std::vector<std::byte> out;
    out.reserve(samples.size() / 3 * 4);
    for (std::size_t at = 0; at + 3 <= samples.size(); at += 3)
        PutLittle(out, static_cast<std::uint32_t>(Little(samples, at, 3)) << 8);
    return out;
}

// std::bit_cast, which the WebAssembly build's standard library lacks.
template<typename To, typename From> To BitCast(const From &from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof(To));
    return to;
}

// A float sample an output can be handed: full scale is -1 to 1. Louder samples would be
// full-scale noise at best, and not-a-number or infinite ones are no level at all: silence.
float Tamed(double sample)
{
    return std::isfinite(sample) ? static_cast<float>(std::clamp(sample, -1.0, 1.0)) : 0.0F;
}

// Float samples, 32 or 64 bits wide in the file, as tamed 32-bit float.
template<typename Float, typename Bits>
std::vector<std::byte> TameFloats(std::span<const std::byte> samples)
{
    static_assert(sizeof(Float) == sizeof(Bits));
    constexpr std::size_t kWidth = sizeof(Float);
    std::vector<std::byte> out;
    out.reserve(samples.size() / kWidth * 4);
    for (std::size_t at = 0; at + kWidth <= samples.size(); at += kWidth) {
        const auto sample
            = BitCast<Float>(static_cast<Bits>(Little(samples, at, static_cast<int>(kWidth))));
        PutLittle(out, BitCast<std::uint32_t>(Tamed(sample)));
    }
    return out;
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
    while (at <= file.size() && file.size() - at >= kChunkHeader) {
        const auto size = static_cast<std::size_t>(Little(file, at + 4, 4));
        const std::size_t body = at + kChunkHeader;
        const std::size_t available = file.size() - body;
        if (TagAt(file, at, "fmt ")) {
            if (size < 16 || available < 16)
                return std::nullopt;
            auto format = static_cast<std::uint16_t>(Little(file, body, 2));
            channels = static_cast<int>(Little(file, body + 2, 2));
            const std::uint64_t rate = Little(file, body + 4, 4);
            blockAlign = static_cast<int>(Little(file, body + 12, 2));
            const auto bits = static_cast<int>(Little(file, body + 14, 2));
            if (format == kFormatExtensible) {
                if (size < 40 || available < 40)
                    return std::nullopt;
                format = static_cast<std::uint16_t>(Little(file, body + 24, 2));
            }
            kind = KindOf(format, bits);
            const bool sane = kind && channels >= 1 && channels <= kMostChannels
                && rate >= kLowestRate && rate <= kHighestRate && blockAlign == channels * bits / 8;
            if (!sane)
                return std::nullopt;
            sampleRate = static_cast<int>(rate);
        } else if (TagAt(file, at, "data")) {
            if (!kind)
                return std::nullopt; // the format must come first
            const std::size_t wholeFrames
                = std::min(size, available) / static_cast<std::size_t>(blockAlign);
            if (wholeFrames == 0)
                return std::nullopt;
            return WavSound {*kind, channels, sampleRate, body,
                wholeFrames * static_cast<std::size_t>(blockAlign)};
        }
        if (size > available)
            return std::nullopt;
        // Chunks are padded to an even length; a last chunk may leave its pad byte out.
        at = body + size + (size % 2);
    }
    return std::nullopt;
}

std::optional<PlayableSound> DecodeWav(std::span<const std::byte> file)
{
    const std::optional<WavSound> sound = ParseWav(file);
    if (!sound)
        return std::nullopt;
    const auto samples = file.subspan(sound->dataOffset, sound->dataSize);
    PlayableSound playable {sound->kind, sound->channels, sound->sampleRate, {}};
    switch (sound->kind) {
    case SampleKind::Int24:
        playable.kind = SampleKind::Int32;
        playable.samples = Widen24(samples);
        break;
    case SampleKind::Float32:
        playable.samples = TameFloats<float, std::uint32_t>(samples);
        break;
    case SampleKind::Float64:
        playable.kind = SampleKind::Float32;
        playable.samples = TameFloats<double, std::uint64_t>(samples);
        break;
    default:
        playable.samples.assign(samples.begin(), samples.end());
        break;
    }
    return playable;
}

} // namespace tavimo
