#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tavimo {

enum class SampleKind {
    UInt8,
    Int16,
    Int24,
    Int32,
    Float32,
    Float64,
};

struct WavSound {
    SampleKind kind = SampleKind::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0; // where the samples start in the file
    std::size_t dataSize = 0; // whole frames only
};

// Reads the header of a RIFF/WAVE file held in memory: 8, 16, 24 or 32-bit integer samples, or
// 32 or 64-bit float, plain or in the extensible form. A data chunk cut short plays as far as it
// goes. Anything else gives nothing: an empty or header-only file, compressed samples, and formats
// no sound device plays (a sample rate below 8000 Hz, more than 8 channels, a block size that does
// not match the samples).
std::optional<WavSound> ParseWav(std::span<const std::byte> file);

// Samples ready for a sound output: 8, 16 or 32-bit integers or 32-bit float, interleaved,
// little-endian, which every output takes.
struct PlayableSound {
    SampleKind kind = SampleKind::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::byte> samples;
};

// A WAV file held in memory, made ready to play: 24-bit samples are widened to 32 bits and 64-bit
// float narrowed to 32-bit float. Float samples beyond full scale (-1 to 1) are clipped to it and
// not-a-number or infinite ones made silent; integer kinds are copied as they are. Nothing where
// ParseWav gives nothing.
std::optional<PlayableSound> DecodeWav(std::span<const std::byte> file);

} // namespace tavimo
