#include "wavfile.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>

namespace tavimo {

namespace {

constexpr int kMostChannels = 8;
// Telephone quality is the lowest rate sound devices are made for; some sound stacks divide by
// zero when handed less.
constexpr int kLowestRate = 8000;
constexpr int kHighestRate = 384000;
// Samples decoded at a time: a small buffer whatever the channel count.
constexpr sf_count_t kSamplesAtOnce = 4096;

bool IsRiffWave(std::span<const std::byte> file)
{
    constexpr std::string_view kRiff = "RIFF";
    constexpr std::string_view kWave = "WAVE";
    return file.size() >= 12 && std::memcmp(file.data(), kRiff.data(), 4) == 0
        && std::memcmp(file.data() + 8, kWave.data(), 4) == 0;
}

// The file in memory, read by libsndfile as it would read a file on disk.
struct MemoryFile {
    std::span<const std::byte> bytes;
    sf_count_t at = 0;

    static MemoryFile &Of(void *data) { return *static_cast<MemoryFile *>(data); }
    sf_count_t size() const { return static_cast<sf_count_t>(bytes.size()); }

    static sf_count_t Length(void *data) { return Of(data).size(); }
    static sf_count_t Tell(void *data) { return Of(data).at; }

    // As lseek does: anywhere from the start on, past the end too, where reading finds nothing.
    static sf_count_t Seek(sf_count_t offset, int whence, void *data)
    {
        MemoryFile &file = Of(data);
        const sf_count_t from = whence == SEEK_SET ? 0
            : whence == SEEK_CUR                   ? file.at
            : whence == SEEK_END                   ? file.size()
                                                   : -1;
        // A header's sizes can ask for any offset; none may overflow.
        if (from < 0 || (offset > 0 && offset > std::numeric_limits<sf_count_t>::max() - from)
            || from + offset < 0)
            return -1;
        file.at = from + offset;
        return file.at;
    }

    static sf_count_t Read(void *out, sf_count_t count, void *data)
    {
        MemoryFile &file = Of(data);
        if (count <= 0 || file.at >= file.size())
            return 0;
        const sf_count_t got = std::min(count, file.size() - file.at);
        std::memcpy(out, file.bytes.data() + file.at, static_cast<std::size_t>(got));
        file.at += got;
        return got;
    }
};

struct Closer {
    void operator()(SNDFILE *sound) const { sf_close(sound); }
};
using SoundFile = std::unique_ptr<SNDFILE, Closer>;

// The kinds of sample sound editors save WAV files in. libsndfile knows more (GSM, G.72x, MPEG),
// decoders a cue has no need of.
std::optional<SampleKind> KindOf(int format)
{
    switch (format & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_U8:
    case SF_FORMAT_PCM_16:
    case SF_FORMAT_ULAW:
    case SF_FORMAT_ALAW:
    case SF_FORMAT_IMA_ADPCM:
    case SF_FORMAT_MS_ADPCM:
        return SampleKind::Int16;
    case SF_FORMAT_PCM_24:
    case SF_FORMAT_PCM_32:
        return SampleKind::Int32;
    case SF_FORMAT_FLOAT:
    case SF_FORMAT_DOUBLE:
        return SampleKind::Float32;
    default:
        return std::nullopt;
    }
}

// A float sample an output can be handed: full scale is -1 to 1. Louder samples would be
// full-scale noise at best, and not-a-number or infinite ones are no level at all: silence.
float Tamed(double sample)
{
    return std::isfinite(sample) ? static_cast<float>(std::clamp(sample, -1.0, 1.0)) : 0.0F;
}

// Decodes every frame as Sample (short, int or double, as libsndfile reads them) and appends
// each sample, passed through convert, as an Out.
template<typename Sample, typename Out, typename Read, typename Convert>
void ReadAll(SNDFILE *sound, int channels, Read read, Convert convert, std::vector<std::byte> &out)
{
    const sf_count_t frames = std::max<sf_count_t>(1, kSamplesAtOnce / channels);
    std::vector<Sample> block(static_cast<std::size_t>(frames * channels));
    for (;;) {
        const sf_count_t got = read(sound, block.data(), frames);
        if (got <= 0)
            return;
        const auto count = static_cast<std::size_t>(got * channels);
        const std::size_t had = out.size();
        out.resize(had + count * sizeof(Out));
        for (std::size_t i = 0; i < count; ++i) {
            const Out value = convert(block[i]);
            std::memcpy(out.data() + had + i * sizeof(Out), &value, sizeof(Out));
        }
    }
}

} // namespace

std::optional<PlayableSound> DecodeWav(std::span<const std::byte> file)
{
    // libsndfile would take many other kinds of file, each with a decoder of its own: a cue file
    // that is not a WAV file goes no further than its first bytes.
    if (!IsRiffWave(file))
        return std::nullopt;
    MemoryFile memory {file};
    SF_VIRTUAL_IO io {
        &MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, nullptr, &MemoryFile::Tell};
    SF_INFO info {};
    const SoundFile sound(sf_open_virtual(&io, SFM_READ, &info, &memory));
    if (!sound)
        return std::nullopt;
    const std::optional<SampleKind> kind = KindOf(info.format);
    if (!kind || info.channels < 1 || info.channels > kMostChannels || info.samplerate < kLowestRate
        || info.samplerate > kHighestRate)
        return std::nullopt;

    PlayableSound playable {*kind, info.channels, info.samplerate, {}};
    // Every kind taken here holds at most two samples in a byte of the file (4-bit ADPCM): room is
    // set aside for the frames the header claims only when the file could hold them.
    const std::size_t width = *kind == SampleKind::Int16 ? 2 : 4;
    const auto samples
        = static_cast<std::uint64_t>(info.frames) * static_cast<unsigned>(info.channels);
    if (info.frames > 0 && samples <= 2 * static_cast<std::uint64_t>(file.size()))
        playable.samples.reserve(static_cast<std::size_t>(samples) * width);
    const auto same = [](auto sample) { return sample; };
    switch (*kind) {
    case SampleKind::Int16:
        ReadAll<short, std::int16_t>(
            sound.get(), info.channels, sf_readf_short, same, playable.samples);
        break;
    case SampleKind::Int32:
        ReadAll<int, std::int32_t>(
            sound.get(), info.channels, sf_readf_int, same, playable.samples);
        break;
    case SampleKind::Float32:
        ReadAll<double, float>(
            sound.get(), info.channels, sf_readf_double, Tamed, playable.samples);
        break;
    }
    if (playable.samples.empty())
        return std::nullopt;
    return playable;
}

} // namespace tavimo
