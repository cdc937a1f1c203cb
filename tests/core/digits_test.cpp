#include "answertext.h"
#include "digits.h"
#include "judging.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

struct NativeAnswer {
    const char *name;
    const char *hour;
    const char *min;
    tavimo::Verdict verdict;
};

class NativeDigits : public testing::TestWithParam<NativeAnswer> { };

// The question is 12:05 throughout.
TEST_P(NativeDigits, AreReadAsTheirAsciiDigits)
{
    const NativeAnswer &answer = GetParam();
    EXPECT_EQ(tavimo::Judge({12, 5}, answer.hour, answer.min), answer.verdict);
}

INSTANTIATE_TEST_SUITE_P(Answers, NativeDigits,
    testing::Values(NativeAnswer {"FullWidth", "１２", "０５", tavimo::Verdict::Right},
        NativeAnswer {"ArabicIndic", "١٢", "٥", tavimo::Verdict::Right},
        NativeAnswer {"Persian", "۱۲", "۰۵", tavimo::Verdict::Right},
        NativeAnswer {"Devanagari", "१२", "५", tavimo::Verdict::Right},
        NativeAnswer {"Bengali", "১২", "০৫", tavimo::Verdict::Right},
        NativeAnswer {"Mixed", "1２", "5", tavimo::Verdict::Right},
        NativeAnswer {"SignAndBlankAsEver", " +１２", "٥", tavimo::Verdict::Right},
        NativeAnswer {"HexPrefixWithNativeDigits", "$٠c", "5", tavimo::Verdict::Right},
        NativeAnswer {"WrongHour", "１１", "x", tavimo::Verdict::Wrong},
        NativeAnswer {"WrongMinutes", "١٢", "١٠", tavimo::Verdict::Wrong},
        // Only digits are taken over: full-width letters, an ideographic space and a digit
        // followed by a letter are refused as they are today.
        NativeAnswer {"FullWidthHexLetters", "ｘＣ", "5", tavimo::Verdict::InputError},
        NativeAnswer {"IdeographicSpace", "\u3000１２", "5", tavimo::Verdict::InputError},
        NativeAnswer {"DigitThenLetter", "１２a", "5", tavimo::Verdict::InputError},
        // Superscripts and circled numbers are not decimal digits.
        NativeAnswer {"Superscript", "¹²", "5", tavimo::Verdict::InputError},
        NativeAnswer {"Circled", "⑫", "5", tavimo::Verdict::InputError}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(AsciiDigits, LeavesEverythingButDigitsAsItIs)
{
    EXPECT_EQ(tavimo::AsciiDigits("ab ç ５\xFF\xC3"), "ab ç 5\xFF\xC3"); // stray bytes kept
    EXPECT_EQ(tavimo::AsciiDigits("\xE0\x80\xB0"), "\xE0\x80\xB0"); // an overlong "0" is no digit
    EXPECT_EQ(tavimo::AsciiDigits("𝟗𞥙"), "99"); // beyond the first plane too
    EXPECT_EQ(tavimo::DecimalDigitValue(U'/'), -1);
    EXPECT_EQ(tavimo::DecimalDigitValue(U':'), -1);
    EXPECT_EQ(tavimo::DecimalDigitValue(0x10FFFF), -1);
}

// Writing in a script's digits and reading them back gives the text again, for digits of two,
// three and four UTF-8 bytes; nothing but the ASCII digits changes.
TEST(WithDigits, WritesEachAsciiDigitInTheGivenRun)
{
    EXPECT_EQ(tavimo::WithDigits("12:05 ab/é", U'\u0966'), "१२:०५ ab/é");
    EXPECT_EQ(tavimo::WithDigits("7", U'0'), "7");
    for (const char32_t zero :
        {U'\u0660', U'\u06F0', U'\u09E6', U'\u1040', U'\u17E0', U'\uFF10', U'\U0001D7CE'}) {
        const std::string written = tavimo::WithDigits("0123456789:x", zero);
        EXPECT_EQ(tavimo::AsciiDigits(written), "0123456789:x") << static_cast<unsigned>(zero);
        EXPECT_EQ(written.substr(written.size() - 2), ":x");
    }
}

// Taking the player's digits only turns refusals into readings: every text that reads today,
// reads the same, and so does every text of plain ASCII.
TEST(AsciiDigits, ChangesNoTextThatReadsToday)
{
    const std::string alphabet = " \t+-$xX%&0123456789abcdefABCDEFgz.\xC3\xA9";
    std::mt19937 random(20261215);
    std::uniform_int_distribution<std::size_t> length(0, 12);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    int read = 0;
    for (int i = 0; i < 200'000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n)
            text.push_back(alphabet[pick(random)]);
        const auto today = tavimo::StrToInt(text);
        if (today) {
            ++read;
            ASSERT_EQ(tavimo::StrToInt(tavimo::AsciiDigits(text)), today) << text;
        }
        if (text.find('\xC3') == std::string::npos) {
            ASSERT_EQ(tavimo::AsciiDigits(text), text);
        }
    }
    EXPECT_GT(read, 1000); // the texts were not all refusals
}

} // namespace
