#include "wavfile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::byte>;

void Put(Bytes &out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

void Tag(Bytes &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>(tag[i]));
}

struct Format {
    std::uint16_t code = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    bool extensible = false; // the code then stands in the sub-format
    int alignDelta = 0; // a block size that does not match the samples
};

// A WAV file: RIFF header, any extra chunk, the format chunk, then a data chunk that may claim
// more bytes than it holds.
Bytes Wav(
    Format f, std::uint32_t dataBytes, std::uint32_t claimedDataBytes, bool extraChunk = false)
{
    Bytes out;
    Tag(out, "RIFF");
    Put(out, 0, 4); // the RIFF size is not relied upon
    Tag(out, "WAVE");
    if (extraChunk) {
        Tag(out, "LIST");
        Put(out, 3, 4);
        out.insert(out.end(), 4, std::byte {0}); // 3 bytes and the pad byte
    }
    Tag(out, "fmt ");
    Put(out, f.extensible ? 40 : 16, 4);
    Put(out, f.extensible ? 0xFFFE : f.code, 2);
    Put(out, f.channels, 2);
    Put(out, f.rate, 4);
    const std::uint32_t align = f.channels * ((f.bits + 7) / 8) + f.alignDelta;
    Put(out, f.rate * align, 4);
    Put(out, align, 2);
    Put(out, f.bits, 2);
    if (f.extensible) {
        Put(out, 22, 2); // the extension's size
        Put(out, f.bits, 2); // valid bits
        Put(out, 0, 4); // channel mask
        Put(out, f.code, 2); // the sub-format GUID: the format code, then the fixed rest
        for (const std::uint8_t b :
            {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
            out.push_back(static_cast<std::byte>(b));
    }
    Tag(out, "data");
    Put(out, claimedDataBytes, 4);
    out.insert(out.end(), dataBytes, std::byte {0x11});
    return out;
}

// A WAV file whose data chunk holds exactly these bytes.
Bytes WavOf(Format f, const Bytes &samples)
{
    Bytes out = Wav(f, 0, static_cast<std::uint32_t>(samples.size()));
    out.insert(out.end(), samples.begin(), samples.end());
    return out;
}

Bytes LittleBytes(std::initializer_list<std::uint64_t> values, int width)
{
    Bytes out;
    for (const std::uint64_t value : values)
        for (int i = 0; i < width; ++i)
            out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    return out;
}

// Samples as a sound output is handed them: in the machine's own byte order.
template<typename Sample> Bytes Native(std::initializer_list<Sample> values)
{
    Bytes out(values.size() * sizeof(Sample));
    std::memcpy(out.data(), std::data(values), out.size());
    return out;
}

// Floating-point samples as they stand in a file: their bits, little-endian.
template<typename Float, typename Bits> Bytes FloatBytes(std::initializer_list<Float> values)
{
    Bytes out;
    static_assert(sizeof(Float) == sizeof(Bits));
    for (const Float value : values) {
        Bits bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (const std::byte b : LittleBytes({bits}, static_cast<int>(sizeof(Bits))))
            out.push_back(b);
    }
    return out;
}

Bytes Floats(std::initializer_list<float> values)
{
    return FloatBytes<float, std::uint32_t>(values);
}

Bytes Doubles(std::initializer_list<double> values)
{
    return FloatBytes<double, std::uint64_t>(values);
}

Bytes Prefix(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
}

Bytes ReadFile(const std::string &path)
{
    std::FILE *f = std::fopen(path.c_str(), "rb");
    Bytes file;
    if (!f)
        return file;
    for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
        file.push_back(static_cast<std::byte>(c));
    std::fclose(f);
    return file;
}

constexpr std::size_t kSamplesStart = 44;

TEST(DecodeWav, PlaysAPlainPcmFileAsItIs)
{
    const auto sound = tavimo::DecodeWav(Wav({}, 1000, 1000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, tavimo::SampleKind::Int16);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->samples, Bytes(1000, std::byte {0x11}));
}

TEST(DecodeWav, SkipsOtherChunksWithTheirPadding)
{
    const auto sound = tavimo::DecodeWav(Wav({.channels = 2}, 400, 400, true));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->samples, Bytes(400, std::byte {0x11}));
}

TEST(DecodeWav, PlaysATruncatedFileAsFarAsItGoesInWholeFrames)
{
    const auto sound = tavimo::DecodeWav(Wav({.channels = 2}, 1001, 66000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples.size(), 1000u); // 250 frames of 4 bytes; the odd byte is left out
}

// Writers that cannot go back to fill in the size (a recording piped out) leave it at its
// largest.
TEST(DecodeWav, PlaysADataChunkOfUnknownSize)
{
    const auto sound = tavimo::DecodeWav(Wav({}, 100, 0xFFFFFFFF));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->samples, Bytes(100, std::byte {0x11}));
}

// The block size only repeats what the channel count and the sample width say; where it is wrong,
// libsndfile goes by those two, as most players do.
TEST(DecodeWav, GoesByTheSampleWidthWhereTheBlockSizeIsWrong)
{
    for (const int delta : {2, -2}) {
        SCOPED_TRACE(delta);
        const auto sound = tavimo::DecodeWav(Wav({.channels = 2, .alignDelta = delta}, 100, 100));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->channels, 2);
        EXPECT_EQ(sound->samples, Bytes(100, std::byte {0x11}));
    }
}

struct SampleCase {
    const char *name;
    Format format;
    tavimo::SampleKind kind;
};

class DecodeWavPlays : public testing::TestWithParam<SampleCase> { };

TEST_P(DecodeWavPlays, EverySampleKindOutputsTake)
{
    const SampleCase &c = GetParam();
    const auto sound = tavimo::DecodeWav(Wav(c.format, 64, 64));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, c.kind);
    EXPECT_EQ(sound->channels, c.format.channels);
    EXPECT_EQ(sound->sampleRate, static_cast<int>(c.format.rate));
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodeWavPlays,
    testing::Values(SampleCase {"Unsigned8", {.bits = 8}, tavimo::SampleKind::Int16},
        SampleCase {"Signed16", {.bits = 16}, tavimo::SampleKind::Int16},
        SampleCase {"Signed24", {.bits = 24}, tavimo::SampleKind::Int32},
        SampleCase {"Signed32", {.bits = 32}, tavimo::SampleKind::Int32},
        SampleCase {"Float32", {.code = 3, .bits = 32}, tavimo::SampleKind::Float32},
        SampleCase {"Float64", {.code = 3, .bits = 64}, tavimo::SampleKind::Float32},
        SampleCase {"ALaw", {.code = 6, .bits = 8}, tavimo::SampleKind::Int16},
        SampleCase {"MuLaw", {.code = 7, .bits = 8}, tavimo::SampleKind::Int16},
        // 12 valid bits in a 16-bit sample, as the format allows.
        SampleCase {"TwelveBitIn16", {.bits = 12}, tavimo::SampleKind::Int16},
        SampleCase {
            "ExtensibleSigned24", {.bits = 24, .extensible = true}, tavimo::SampleKind::Int32},
        SampleCase {"ExtensibleFloat64", {.code = 3, .bits = 64, .extensible = true},
            tavimo::SampleKind::Float32},
        SampleCase {"EightChannels", {.channels = 8}, tavimo::SampleKind::Int16},
        SampleCase {"LowestRate", {.rate = 8000}, tavimo::SampleKind::Int16},
        SampleCase {"HighestRate", {.rate = 384000}, tavimo::SampleKind::Int16}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    const char *name;
    Bytes file;
};

class DecodeWavRefuses : public testing::TestWithParam<RefusedCase> { };

TEST_P(DecodeWavRefuses, WhatCannotBePlayed)
{
    EXPECT_FALSE(tavimo::DecodeWav(GetParam().file));
}

Bytes NotWave()
{
    Bytes file = Wav({}, 100, 100);
    file[8] = std::byte {'A'};
    return file;
}

Bytes DataBeforeFormat()
{
    Bytes file;
    Tag(file, "RIFF");
    Put(file, 0, 4);
    Tag(file, "WAVE");
    Tag(file, "data");
    Put(file, 4, 4);
    Put(file, 0, 4);
    return file;
}

// The format, then a last chunk of odd length whose pad byte the file leaves out, and no samples.
Bytes OddLastChunkWithoutPad()
{
    Bytes file = Prefix(Wav({}, 0, 0), kSamplesStart - 8);
    Tag(file, "LIST");
    Put(file, 3, 4);
    file.insert(file.end(), 3, std::byte {0});
    return file;
}

// A sound in another kind of file (AIFF: 16-bit mono at 22050 Hz, 4 frames), which libsndfile
// would play.
Bytes Aiff()
{
    const auto big = [](Bytes &out, std::uint32_t value, int width) {
        for (int i = width - 1; i >= 0; --i)
            out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    };
    Bytes file;
    Tag(file, "FORM");
    big(file, 4 + 26 + 24, 4);
    Tag(file, "AIFF");
    Tag(file, "COMM");
    big(file, 18, 4);
    big(file, 1, 2); // channels
    big(file, 4, 4); // frames
    big(file, 16, 2); // bits
    big(file, 0x400DAC44, 4); // 22050 as an 80-bit float: exponent, then the mantissa's top bits
    big(file, 0, 4);
    big(file, 0, 2);
    Tag(file, "SSND");
    big(file, 16, 4);
    big(file, 0, 4); // offset
    big(file, 0, 4); // block size
    file.insert(file.end(), 8, std::byte {0x11});
    return file;
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeWavRefuses,
    testing::Values(RefusedCase {"Empty", {}},
        RefusedCase {"RiffHeaderOnly", Prefix(Wav({}, 100, 100), 12)},
        RefusedCase {"HeaderWithoutSamples", Prefix(Wav({}, 100, 100), kSamplesStart)},
        RefusedCase {"FormatChunkCutShort", Prefix(Wav({}, 100, 100), 30)},
        RefusedCase {"LessThanOneFrame", Wav({.channels = 2}, 3, 100)},
        RefusedCase {"NotAWaveFile", NotWave()}, RefusedCase {"AnotherKindOfSoundFile", Aiff()},
        RefusedCase {"DataBeforeFormat", DataBeforeFormat()},
        RefusedCase {"OddLastChunkWithoutPad", OddLastChunkWithoutPad()},
        RefusedCase {"AdpcmWithoutItsCoefficients", Wav({.code = 2, .bits = 4}, 100, 100)},
        RefusedCase {"Float16", Wav({.code = 3, .bits = 16}, 96, 96)},
        RefusedCase {"NoChannels", Wav({.channels = 0}, 100, 100)},
        RefusedCase {"TooManyChannels", Wav({.channels = 9}, 180, 180)},
        RefusedCase {"NoSampleRate", Wav({.rate = 0}, 100, 100)},
        RefusedCase {"OneHertz", Wav({.rate = 1}, 100, 100)},
        RefusedCase {"FortyNineHertz", Wav({.rate = 49}, 100, 100)},
        RefusedCase {"JustBelowTelephoneRate", Wav({.rate = 7999}, 100, 100)},
        RefusedCase {"AboveHighestRate", Wav({.rate = 384001}, 100, 100)},
        RefusedCase {"AbsurdSampleRate", Wav({.rate = 4'000'000'000u}, 100, 100)},
        RefusedCase {"Text", Bytes(40, std::byte {'x'})}),
    [](const auto &info) { return std::string(info.param.name); });

struct DecodeCase {
    const char *name;
    Format format;
    Bytes samples;
    tavimo::SampleKind kind;
    Bytes expected;
};

class DecodeWavConverts : public testing::TestWithParam<DecodeCase> { };

TEST_P(DecodeWavConverts, ToWhatEveryOutputTakes)
{
    const DecodeCase &c = GetParam();
    const auto sound = tavimo::DecodeWav(WavOf(c.format, c.samples));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, c.kind);
    EXPECT_EQ(sound->channels, c.format.channels);
    EXPECT_EQ(sound->sampleRate, static_cast<int>(c.format.rate));
    EXPECT_EQ(sound->samples, c.expected);
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr float kNaNF = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinityF = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Kinds, DecodeWavConverts,
    testing::Values(DecodeCase {"Signed16AsItIs", {}, LittleBytes({0x7FFF, 0x8000, 0x0001}, 2),
                        tavimo::SampleKind::Int16, Native<std::int16_t>({32767, -32768, 1})},
        // Silence at 128 becomes silence at 0; loudest and quietest keep their place.
        DecodeCase {"Unsigned8WidenedTo16", {.bits = 8}, LittleBytes({0, 128, 255}, 1),
            tavimo::SampleKind::Int16, Native<std::int16_t>({-32768, 0, 32512})},
        // Loudest positive, loudest negative, smallest step and silence keep their place.
        DecodeCase {"Signed24WidenedTo32", {.bits = 24},
            LittleBytes({0x7FFFFF, 0x800000, 0x000001, 0}, 3), tavimo::SampleKind::Int32,
            Native<std::int32_t>({0x7FFFFF00, std::numeric_limits<std::int32_t>::min(), 0x100, 0})},
        DecodeCase {"StereoExtensibleSigned24", {.channels = 2, .bits = 24, .extensible = true},
            LittleBytes({0x123456, 0xFEDCBA}, 3), tavimo::SampleKind::Int32,
            Native<std::int32_t>({0x12345600, -0x12346 * 0x100})},
        DecodeCase {"Signed32AsItIs", {.bits = 32}, LittleBytes({0x7FFFFFFF, 0x80000000, 1}, 4),
            tavimo::SampleKind::Int32,
            Native<std::int32_t>({0x7FFFFFFF, std::numeric_limits<std::int32_t>::min(), 1})},
        // The G.711 tables: smallest steps either side of silence, then the loudest.
        DecodeCase {"ALawExpanded", {.code = 6, .bits = 8},
            LittleBytes({0xD5, 0x55, 0xAA, 0x2A}, 1), tavimo::SampleKind::Int16,
            Native<std::int16_t>({8, -8, 32256, -32256})},
        DecodeCase {"MuLawExpanded", {.code = 7, .bits = 8},
            LittleBytes({0xFF, 0x7F, 0x80, 0x00}, 1), tavimo::SampleKind::Int16,
            Native<std::int16_t>({0, 0, 32124, -32124})},
        DecodeCase {"Float64NarrowedTo32", {.code = 3, .bits = 64}, Doubles({0.5, -1.0, 0.0}),
            tavimo::SampleKind::Float32, Native<float>({0.5F, -1.0F, 0.0F})},
        DecodeCase {"Float64OutOfRangeClippedAndNonFiniteSilenced", {.code = 3, .bits = 64},
            Doubles({3.0, -7.5, kNaN, -kNaN, kInfinity, -kInfinity, 1e300}),
            tavimo::SampleKind::Float32,
            Native<float>({1.0F, -1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F})},
        // Full scale, values inside it and a subnormal keep their value exactly.
        DecodeCase {"Float32InRangeAsItIs", {.code = 3, .bits = 32},
            Floats({1.0F, -1.0F, 0.999F, -0.5F, 1e-40F, 0.0F}), tavimo::SampleKind::Float32,
            Native<float>({1.0F, -1.0F, 0.999F, -0.5F, 1e-40F, 0.0F})},
        DecodeCase {"Float32OutOfRangeClippedAndNonFiniteSilenced", {.code = 3, .bits = 32},
            Floats({1e30F, -1e30F, 1.0001F, kNaNF, -kNaNF, kInfinityF, -kInfinityF}),
            tavimo::SampleKind::Float32,
            Native<float>({1.0F, -1.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F})},
        DecodeCase {"StereoExtensibleFloat32",
            {.code = 3, .channels = 2, .bits = 32, .extensible = true}, Floats({kNaNF, 2.0F}),
            tavimo::SampleKind::Float32, Native<float>({0.0F, 1.0F})},
        DecodeCase {"ExtensibleFloat64", {.code = 3, .bits = 64, .extensible = true},
            Doubles({0.25}), tavimo::SampleKind::Float32, Native<float>({0.25F})},
        // A cut-short last frame is left out before converting.
        DecodeCase {"Signed24CutShort", {.bits = 24},
            Prefix(LittleBytes({0x010203, 0x040506}, 3), 5), tavimo::SampleKind::Int32,
            Native<std::int32_t>({0x01020300})}),
    [](const auto &info) { return std::string(info.param.name); });

// Files as sound editors write them (the fuzzing corpus, made by sox: 20 ms of a 441 Hz tone whose
// highest sample is half of full scale, in each kind of sample a cue may come in). The compressed
// kinds come within 0.02 of that.
constexpr double kToneHighest = 0.5;
struct RealFileCase {
    const char *name;
    tavimo::SampleKind kind;
    int channels;
    int rate;
    int frames; // at least this many: ADPCM fills its last block with silence
};

class DecodeWavReads : public testing::TestWithParam<RealFileCase> { };

double HighestOfFirstChannel(const tavimo::PlayableSound &sound)
{
    const auto width = sound.kind == tavimo::SampleKind::Int16 ? 2u : 4u;
    double highest = -1;
    for (std::size_t at = 0; at + width <= sound.samples.size();
         at += width * static_cast<std::size_t>(sound.channels)) {
        double level = 0;
        if (sound.kind == tavimo::SampleKind::Int16) {
            std::int16_t sample = 0;
            std::memcpy(&sample, &sound.samples[at], width);
            level = sample / 32768.0;
        } else if (sound.kind == tavimo::SampleKind::Int32) {
            std::int32_t sample = 0;
            std::memcpy(&sample, &sound.samples[at], width);
            level = sample / 2147483648.0;
        } else {
            float sample = 0;
            std::memcpy(&sample, &sound.samples[at], width);
            level = sample;
        }
        highest = std::max(highest, level);
    }
    return highest;
}

TEST_P(DecodeWavReads, FilesSoundEditorsWriteAtTheirLoudness)
{
    const RealFileCase &c = GetParam();
    const Bytes file = ReadFile(std::string(TAVIMO_WAV_CORPUS "/") + c.name + ".wav");
    ASSERT_FALSE(file.empty());
    const auto sound = tavimo::DecodeWav(file);
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, c.kind);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->sampleRate, c.rate);
    const std::size_t frame
        = static_cast<std::size_t>(c.channels) * (c.kind == tavimo::SampleKind::Int16 ? 2 : 4);
    EXPECT_EQ(sound->samples.size() % frame, 0u);
    EXPECT_GE(sound->samples.size() / frame, static_cast<std::size_t>(c.frames));
    EXPECT_NEAR(HighestOfFirstChannel(*sound), kToneHighest, 0.02);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecodeWavReads,
    testing::Values(RealFileCase {"pcm-u8-mono", tavimo::SampleKind::Int16, 1, 8000, 160},
        RealFileCase {"pcm-s16-stereo", tavimo::SampleKind::Int16, 2, 22050, 441},
        RealFileCase {"pcm-s16-6ch", tavimo::SampleKind::Int16, 6, 8000, 160},
        RealFileCase {"pcm-s24-mono", tavimo::SampleKind::Int32, 1, 8000, 160},
        RealFileCase {"pcm-s32-mono", tavimo::SampleKind::Int32, 1, 8000, 160},
        RealFileCase {"float32-stereo", tavimo::SampleKind::Float32, 2, 8000, 160},
        RealFileCase {"float64-mono", tavimo::SampleKind::Float32, 1, 8000, 160},
        RealFileCase {"alaw-mono", tavimo::SampleKind::Int16, 1, 8000, 160},
        RealFileCase {"ulaw-mono", tavimo::SampleKind::Int16, 1, 8000, 160},
        RealFileCase {"ima-adpcm-mono", tavimo::SampleKind::Int16, 1, 8000, 160},
        RealFileCase {"ms-adpcm-stereo", tavimo::SampleKind::Int16, 2, 8000, 160}),
    [](const auto &info) {
        std::string name = info.param.name;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// libsndfile decodes GSM, but a cue has no need of it.
TEST(DecodeWav, RefusesOtherCompressedSamples)
{
    const Bytes file = ReadFile(TAVIMO_WAV_CORPUS "/gsm-mono.wav");
    ASSERT_FALSE(file.empty());
    EXPECT_FALSE(tavimo::DecodeWav(file));
}

TEST(DecodeWav, ReadsTheShippedCues)
{
    // Both cues are 16-bit mono; each lasts between a third of a second and two seconds, and
    // every sample of the file is played.
    for (const char *name : {"Claps.wav", "Oops.wav"}) {
        SCOPED_TRACE(name);
        const Bytes file = ReadFile(std::string(TAVIMO_SOUND_DIR "/") + name);
        ASSERT_FALSE(file.empty());
        const auto sound = tavimo::DecodeWav(file);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->kind, tavimo::SampleKind::Int16);
        EXPECT_EQ(sound->channels, 1);
        const double seconds = static_cast<double>(sound->samples.size()) / 2 / sound->sampleRate;
        EXPECT_GT(seconds, 0.33);
        EXPECT_LT(seconds, 2.0);
        EXPECT_EQ(sound->samples.size(), file.size() - kSamplesStart);
    }
}

} // namespace
