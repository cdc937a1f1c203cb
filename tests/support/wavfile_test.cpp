#include "wavfile.h"

#include <gtest/gtest.h>

#include <cstdint>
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
    const std::uint32_t align = f.channels * f.bits / 8 + f.alignDelta;
    Put(out, f.rate * align, 4);
    Put(out, align, 2);
    Put(out, f.bits, 2);
    if (f.extensible) {
        Put(out, 22, 2); // the extension's size
        Put(out, f.bits, 2); // valid bits
        Put(out, 0, 4); // channel mask
        Put(out, f.code, 2); // the sub-format GUID, whose first two bytes are the format code
        out.insert(out.end(), 14, std::byte {0x42});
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

// Floating-point samples as they stand in a file: their bits, little-endian.
template<typename Float, typename Bits> Bytes FloatBytes(std::initializer_list<Float> values)
{
    Bytes out;
    static_assert(sizeof(Float) == sizeof(Bits));
    for (const Float value : values) {
        Bits bits; // std::bit_cast, which the WebAssembly build's standard library lacks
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

constexpr std::size_t kSamplesStart = 44;

TEST(ParseWav, ReadsAPlainPcmFile)
{
    const auto sound = tavimo::ParseWav(Wav({}, 1000, 1000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, tavimo::SampleKind::Int16);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->dataOffset, kSamplesStart);
    EXPECT_EQ(sound->dataSize, 1000u);
}

TEST(ParseWav, SkipsOtherChunksWithTheirPadding)
{
    const auto sound = tavimo::ParseWav(Wav({.channels = 2}, 400, 400, true));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->channels, 2);
    EXPECT_EQ(sound->dataOffset, kSamplesStart + 12);
    EXPECT_EQ(sound->dataSize, 400u);
}

TEST(ParseWav, PlaysATruncatedFileAsFarAsItGoesInWholeFrames)
{
    const auto sound = tavimo::ParseWav(Wav({.channels = 2}, 1001, 66000));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->dataSize, 1000u); // 250 frames of 4 bytes; the odd byte is left out
}

struct SampleCase {
    const char *name;
    Format format;
    tavimo::SampleKind kind;
};

class ParseWavSamples : public testing::TestWithParam<SampleCase> { };

TEST_P(ParseWavSamples, KnowsTheSampleKind)
{
    const auto sound = tavimo::ParseWav(Wav(GetParam().format, 64, 64));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParseWavSamples,
    testing::Values(SampleCase {"Unsigned8", {.bits = 8}, tavimo::SampleKind::UInt8},
        SampleCase {"Signed16", {.bits = 16}, tavimo::SampleKind::Int16},
        SampleCase {"Signed24", {.bits = 24}, tavimo::SampleKind::Int24},
        SampleCase {"Signed32", {.bits = 32}, tavimo::SampleKind::Int32},
        SampleCase {"Float32", {.code = 3, .bits = 32}, tavimo::SampleKind::Float32},
        SampleCase {"Float64", {.code = 3, .bits = 64}, tavimo::SampleKind::Float64},
        SampleCase {
            "ExtensibleSigned24", {.bits = 24, .extensible = true}, tavimo::SampleKind::Int24},
        SampleCase {"ExtensibleFloat64", {.code = 3, .bits = 64, .extensible = true},
            tavimo::SampleKind::Float64},
        SampleCase {"LowestRate", {.rate = 8000}, tavimo::SampleKind::Int16},
        SampleCase {"HighestRate", {.rate = 384000}, tavimo::SampleKind::Int16}),
    [](const auto &info) { return std::string(info.param.name); });

struct RefusedCase {
    const char *name;
    Bytes file;
};

class ParseWavRefuses : public testing::TestWithParam<RefusedCase> { };

TEST_P(ParseWavRefuses, WhatCannotBePlayed)
{
    EXPECT_FALSE(tavimo::ParseWav(GetParam().file));
}

Bytes Prefix(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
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

INSTANTIATE_TEST_SUITE_P(Files, ParseWavRefuses,
    testing::Values(RefusedCase {"Empty", {}},
        RefusedCase {"RiffHeaderOnly", Prefix(Wav({}, 100, 100), 12)},
        RefusedCase {"HeaderWithoutSamples", Prefix(Wav({}, 100, 100), kSamplesStart)},
        RefusedCase {"FormatChunkCutShort", Prefix(Wav({}, 100, 100), 30)},
        RefusedCase {"LessThanOneFrame", Wav({.channels = 2}, 3, 100)},
        RefusedCase {"NotAWaveFile", NotWave()},
        RefusedCase {"DataBeforeFormat", DataBeforeFormat()},
        RefusedCase {"OddLastChunkWithoutPad", OddLastChunkWithoutPad()},
        RefusedCase {"Adpcm", Wav({.code = 2, .bits = 4}, 100, 100)},
        RefusedCase {"ALaw", Wav({.code = 6, .bits = 8}, 100, 100)},
        RefusedCase {"MuLaw", Wav({.code = 7, .bits = 8}, 100, 100)},
        RefusedCase {"ExtensibleMuLaw", Wav({.code = 7, .bits = 8, .extensible = true}, 100, 100)},
        RefusedCase {"TwelveBit", Wav({.bits = 12}, 96, 96)},
        RefusedCase {"Float16", Wav({.code = 3, .bits = 16}, 96, 96)},
        RefusedCase {"NoChannels", Wav({.channels = 0}, 100, 100)},
        RefusedCase {"TooManyChannels", Wav({.channels = 9}, 180, 180)},
        RefusedCase {"NoSampleRate", Wav({.rate = 0}, 100, 100)},
        RefusedCase {"OneHertz", Wav({.rate = 1}, 100, 100)},
        RefusedCase {"FortyNineHertz", Wav({.rate = 49}, 100, 100)},
        RefusedCase {"JustBelowTelephoneRate", Wav({.rate = 7999}, 100, 100)},
        RefusedCase {"AboveHighestRate", Wav({.rate = 384001}, 100, 100)},
        RefusedCase {"AbsurdSampleRate", Wav({.rate = 4'000'000'000u}, 100, 100)},
        RefusedCase {"BlockLargerThanFrame", Wav({.alignDelta = 2}, 100, 100)},
        RefusedCase {"BlockSmallerThanFrame", Wav({.channels = 2, .alignDelta = -2}, 100, 100)},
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
                        tavimo::SampleKind::Int16, LittleBytes({0x7FFF, 0x8000, 0x0001}, 2)},
        DecodeCase {"Unsigned8AsItIs", {.bits = 8}, LittleBytes({0, 128, 255}, 1),
            tavimo::SampleKind::UInt8, LittleBytes({0, 128, 255}, 1)},
        // Loudest positive, loudest negative, smallest step and silence keep their place.
        DecodeCase {"Signed24WidenedTo32", {.bits = 24},
            LittleBytes({0x7FFFFF, 0x800000, 0x000001, 0}, 3), tavimo::SampleKind::Int32,
            LittleBytes({0x7FFFFF00, 0x80000000, 0x00000100, 0}, 4)},
        DecodeCase {"StereoExtensibleSigned24", {.channels = 2, .bits = 24, .extensible = true},
            LittleBytes({0x123456, 0xFEDCBA}, 3), tavimo::SampleKind::Int32,
            LittleBytes({0x12345600, 0xFEDCBA00}, 4)},
        DecodeCase {"Float64NarrowedTo32", {.code = 3, .bits = 64}, Doubles({0.5, -1.0, 0.0}),
            tavimo::SampleKind::Float32, Floats({0.5F, -1.0F, 0.0F})},
        DecodeCase {"Float64OutOfRangeClippedAndNonFiniteSilenced", {.code = 3, .bits = 64},
            Doubles({3.0, -7.5, kNaN, -kNaN, kInfinity, -kInfinity, 1e300}),
            tavimo::SampleKind::Float32, Floats({1.0F, -1.0F, 0.0F, 0.0F, 0.0F, 0.0F, 1.0F})},
        // Full scale, values inside it and a subnormal keep their value exactly.
        DecodeCase {"Float32InRangeAsItIs", {.code = 3, .bits = 32},
            Floats({1.0F, -1.0F, 0.999F, -0.5F, 1e-40F, 0.0F}), tavimo::SampleKind::Float32,
            Floats({1.0F, -1.0F, 0.999F, -0.5F, 1e-40F, 0.0F})},
        DecodeCase {"Float32OutOfRangeClippedAndNonFiniteSilenced", {.code = 3, .bits = 32},
            Floats({1e30F, -1e30F, 1.0001F, kNaNF, -kNaNF, kInfinityF, -kInfinityF}),
            tavimo::SampleKind::Float32, Floats({1.0F, -1.0F, 1.0F, 0.0F, 0.0F, 0.0F, 0.0F})},
        DecodeCase {"StereoExtensibleFloat32",
            {.code = 3, .channels = 2, .bits = 32, .extensible = true}, Floats({kNaNF, 2.0F}),
            tavimo::SampleKind::Float32, Floats({0.0F, 1.0F})},
        DecodeCase {"ExtensibleFloat64", {.code = 3, .bits = 64, .extensible = true},
            Doubles({0.25}), tavimo::SampleKind::Float32, Floats({0.25F})},
        // A cut-short last frame is left out before converting.
        DecodeCase {"Signed24CutShort", {.bits = 24},
            Prefix(LittleBytes({0x010203, 0x040506}, 3), 5), tavimo::SampleKind::Int32,
            LittleBytes({0x01020300}, 4)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DecodeWav, RefusesWhatParseWavRefuses)
{
    EXPECT_FALSE(tavimo::DecodeWav(Wav({.rate = 49}, 100, 100)));
    EXPECT_FALSE(tavimo::DecodeWav(Bytes {}));
}

TEST(ParseWav, ReadsTheShippedCues)
{
    // Both cues are 16-bit mono; each lasts between a third of a second and two seconds.
    for (const char *name : {"Claps.wav", "Oops.wav"}) {
        SCOPED_TRACE(name);
        std::FILE *f = std::fopen((std::string(TAVIMO_SOUND_DIR "/") + name).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Bytes file;
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
            file.push_back(static_cast<std::byte>(c));
        std::fclose(f);
        const auto sound = tavimo::ParseWav(file);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->kind, tavimo::SampleKind::Int16);
        EXPECT_EQ(sound->channels, 1);
        const double seconds = static_cast<double>(sound->dataSize) / 2 / sound->sampleRate;
        EXPECT_GT(seconds, 0.33);
        EXPECT_LT(seconds, 2.0);
        EXPECT_EQ(sound->dataOffset + sound->dataSize, file.size());
    }
}

} // namespace
