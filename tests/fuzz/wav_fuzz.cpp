// Feeds arbitrary bytes to tavimo::DecodeWav, as the cue player does with a cue file it has read,
// and checks that whatever it hands over is what the player may pass to the sound server as it
// is: a format the server takes, whole frames, and float samples within full scale. A crash, a
// sanitizer report or a broken promise stops the fuzzer.
#include "wavfile.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>

namespace {

[[noreturn]] void Broken(const char *what)
{
    std::fprintf(stderr, "DecodeWav handed over %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto sound = tavimo::DecodeWav(std::as_bytes(std::span(data, size)));
    if (!sound)
        return 0;
    if (sound->channels < 1 || sound->channels > 8)
        Broken("a channel count the player has no map for");
    if (sound->sampleRate < 8000 || sound->sampleRate > 384000)
        Broken("a sample rate outside what sound devices play");
    const std::size_t width = sound->kind == tavimo::SampleKind::Int16 ? 2 : 4;
    const std::size_t frame = width * static_cast<std::size_t>(sound->channels);
    if (sound->samples.empty() || sound->samples.size() % frame != 0)
        Broken("no samples, or a frame cut short");
    if (sound->kind == tavimo::SampleKind::Float32)
        for (std::size_t at = 0; at < sound->samples.size(); at += 4) {
            float sample = 0;
            std::memcpy(&sample, sound->samples.data() + at, 4);
            if (!std::isfinite(sample) || sample < -1.0F || sample > 1.0F)
                Broken("a float sample beyond full scale");
        }
    return 0;
}
