#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace tavimo {

// Sample kinds every sound output takes, in the machine's own byte order.
enum class SampleKind {
    Int16,
    Int32,
    Float32,
};

struct PlayableSound {
    SampleKind kind = SampleKind::Int16;
    int channels = 0;
    int sampleRate = 0;
    std::vector<std::byte> samples; // interleaved, whole frames only
};

// A RIFF/WAVE file held in memory, made ready to play. 8 and 16-bit integer samples, and A-law,
// mu-law, IMA ADPCM and Microsoft ADPCM ones, play as 16-bit; 24 and 32-bit integers as 32-bit,
// loudness kept; 32 and 64-bit float as 32-bit float, where samples beyond full scale (-1 to 1)
// are clipped to it and not-a-number or infinite ones made silent. A data chunk cut short plays as
// far as it goes. Nothing for anything else: another kind of file, a file without one whole frame,
// other compressed samples, and formats no sound device plays (a sample rate below 8000 Hz or
// above 384000 Hz, no channel or more than 8).
std::optional<PlayableSound> DecodeWav(std::span<const std::byte> file);

} // namespace tavimo
