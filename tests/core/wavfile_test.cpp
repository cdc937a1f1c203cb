/*
 * Builds WAV files in memory and checks what ParseWav reports about them: the kind of sample, the
 * channels, the rate, and where the samples begin and how many bytes they take. Put and Tag append
 * raw fields, Wav puts a whole file together from them, and the helpers further down cut or alter
 * such a file into one that must be refused. The last test reads the two shipped cues from disk.
 */
#include "wavfile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::byte>;

// Appends the lowest byte first, as WAV stores its numbers: 22050 is 0x5622 and becomes 22 56 00
// 00 in four bytes. The width must not exceed 4, because a 32-bit value cannot be shifted by 32 or
// more.
void Put(Bytes &out, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        out.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
}

// Writes exactly four characters and no terminator, so "fmt " needs its trailing space.
void Tag(Bytes &out, const char *tag)
{
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::byte>(tag[i]));
}

// The defaults describe 16-bit mono PCM, and a test names only what it changes. Code 1 stands for
// integer samples and 3 for floating point. Designated initialisers must keep the order of these
// members.
struct Format {
    std::uint16_t code = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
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
    Put(out, 16, 4);
    Put(out, f.code, 2);
    Put(out, f.channels, 2);
    Put(out, f.rate, 4);
    // Bytes in one frame, that is one sample for each channel: 2 channels of 16 bits give 4.
    const std::uint32_t align = f.channels * f.bits / 8;
    Put(out, f.rate * align, 4);
    Put(out, align, 2);
    Put(out, f.bits, 2);
    Tag(out, "data");
    Put(out, claimedDataBytes, 4);
    out.insert(out.end(), dataBytes, std::byte {0x11});
    return out;
}

// 12 bytes of RIFF header, 24 of format chunk with its own header, and 8 of data chunk header.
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
    // The extra chunk takes 8 bytes of header, 3 of content and 1 of padding. Without the pad byte
    // the next chunk would be looked for one byte too early.
    EXPECT_EQ(sound->dataOffset, kSamplesStart + 12);
    EXPECT_EQ(sound->dataSize, 400u);
}

TEST(ParseWav, PlaysATruncatedFileAsFarAsItGoesInWholeFrames)
{
    // The header claims 66000 bytes but only 1001 are there, so the size has to come from the
    // file's real length.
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
    // 64 bytes are a whole number of frames for each sample size in the table.
    const auto sound = tavimo::ParseWav(Wav(GetParam().format, 64, 64));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->kind, GetParam().kind);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ParseWavSamples,
    testing::Values(SampleCase {"Unsigned8", {.bits = 8}, tavimo::SampleKind::UInt8},
        SampleCase {"Signed16", {.bits = 16}, tavimo::SampleKind::Int16},
        SampleCase {"Signed32", {.bits = 32}, tavimo::SampleKind::Int32},
        SampleCase {"Float32", {.code = 3, .bits = 32}, tavimo::SampleKind::Float32}),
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

// Works on its own copy. The size must not exceed the file's length, since resize would then add
// zero bytes instead of cutting.
Bytes Prefix(Bytes file, std::size_t size)
{
    file.resize(size);
    return file;
}

Bytes NotWave()
{
    Bytes file = Wav({}, 100, 100);
    // Byte 8 is the W of "WAVE", after the RIFF tag and the four size bytes.
    file[8] = std::byte {'A'};
    return file;
}

// The four data bytes are all present, but no format chunk says how to read them.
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
    // Cutting at 36 removes the empty data chunk and leaves the header and the format. With the
    // chunk added below the file is 47 bytes long, so stepping over the absent pad byte leads to
    // 48, beyond its end.
    Bytes file = Prefix(Wav({}, 0, 0), kSamplesStart - 8);
    Tag(file, "LIST");
    Put(file, 3, 4);
    file.insert(file.end(), 3, std::byte {0});
    return file;
}

// The sizes are chosen so that each row fails for its own reason. 96 bytes are 32 whole 24-bit
// frames, so only the sample size is at fault there, while 3 bytes are less than one 4-byte stereo
// frame. The cut at 30 leaves 10 of the format chunk's 16 bytes.
INSTANTIATE_TEST_SUITE_P(Files, ParseWavRefuses,
    testing::Values(RefusedCase {"Empty", {}},
        RefusedCase {"RiffHeaderOnly", Prefix(Wav({}, 100, 100), 12)},
        RefusedCase {"HeaderWithoutSamples", Prefix(Wav({}, 100, 100), kSamplesStart)},
        RefusedCase {"FormatChunkCutShort", Prefix(Wav({}, 100, 100), 30)},
        RefusedCase {"LessThanOneFrame", Wav({.channels = 2}, 3, 100)},
        RefusedCase {"NotAWaveFile", NotWave()},
        RefusedCase {"DataBeforeFormat", DataBeforeFormat()},
        RefusedCase {"OddLastChunkWithoutPad", OddLastChunkWithoutPad()},
        RefusedCase {"Compressed", Wav({.code = 2}, 100, 100)},
        RefusedCase {"TwentyFourBit", Wav({.bits = 24}, 96, 96)},
        RefusedCase {"NoChannels", Wav({.channels = 0}, 100, 100)},
        RefusedCase {"TooManyChannels", Wav({.channels = 9}, 180, 180)},
        RefusedCase {"NoSampleRate", Wav({.rate = 0}, 100, 100)},
        RefusedCase {"AbsurdSampleRate", Wav({.rate = 4'000'000'000u}, 100, 100)},
        RefusedCase {"Text", Bytes(40, std::byte {'x'})}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ParseWav, ReadsTheShippedCues)
{
    // Both cues are 16-bit mono; each lasts between a third of a second and two seconds.
    for (const char *name : {"Claps.wav", "Oops.wav"}) {
        SCOPED_TRACE(name);
        std::FILE *f = std::fopen((std::string(TAVIMO_SOUND_DIR "/") + name).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        Bytes file;
        // The character is kept as an int so that a byte of 0xFF is not mistaken for EOF.
        for (int c = std::fgetc(f); c != EOF; c = std::fgetc(f))
            file.push_back(static_cast<std::byte>(c));
        std::fclose(f);
        const auto sound = tavimo::ParseWav(file);
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->kind, tavimo::SampleKind::Int16);
        EXPECT_EQ(sound->channels, 1);
        // Dividing by 2 holds only for 16-bit mono, which the two checks above expect.
        const double seconds = static_cast<double>(sound->dataSize) / 2 / sound->sampleRate;
        EXPECT_GT(seconds, 0.33);
        EXPECT_LT(seconds, 2.0);
        // The samples run to the last byte, so the shipped files are neither cut short nor
        // followed by another chunk.
        EXPECT_EQ(sound->dataOffset + sound->dataSize, file.size());
    }
}

} // namespace
