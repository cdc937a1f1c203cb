#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace tavimo {

enum class SampleKind {
    UInt8,
    Int16,
    Int32,
    Float32,
};

struct WavSound {
    SampleKind kind = SampleKind::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::size_t dataOffset = 0; // where the samples start in the file
    std::size_t dataSize = 0; // whole frames only
};

// Reads the header of a RIFF/WAVE file held in memory. Only what can be played as it stands is
// accepted (8, 16 or 32-bit integer samples, or 32-bit float); a data chunk cut short plays as far
// as it goes. Anything else, an empty or header-only file among them, gives nothing.
std::optional<WavSound> ParseWav(std::span<const std::byte> file);

} // namespace tavimo
