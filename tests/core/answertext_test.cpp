/*
 * Pins down which texts tavimo::StrToInt reads as a signed 32-bit number and which it refuses by
 * returning an empty result. Two tables of named cases each feed one parameterised test: the first
 * compares the value read, the second checks only that there is none. A case's name ends up in its
 * test's name, so GoogleTest needs it unique within its table and made of letters, digits or
 * underscores.
 */
#include "answertext.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Case {
    const char *name;
    std::string text;
    std::int32_t value;
};

class StrToIntReads : public testing::TestWithParam<Case> { };

TEST_P(StrToIntReads, TheValue)
{
    const auto result = tavimo::StrToInt(GetParam().text);
    // Stops this case when nothing was read, since the next line dereferences the result. The
    // quotes make leading and trailing blanks visible in the failure message.
    ASSERT_TRUE(result.has_value()) << '"' << GetParam().text << '"';
    EXPECT_EQ(*result, GetParam().value);
}

// Decimal texts must lie within the signed range, while prefixed ones may fill all 32 bits and are
// read as two's complement: $FFFFFFFF is 4294967295, less 2^32 gives -1. A minus sign then negates
// that, so -$FFFFFFFF is 1, and -$80000000 stays the minimum because +2147483648 does not fit.
INSTANTIATE_TEST_SUITE_P(AcceptedForms, StrToIntReads,
    testing::Values(Case {"Plain", "7", 7}, Case {"LeadingZero", "07", 7},
        Case {"LoneZero", "0", 0}, Case {"OnlyZeros", "000", 0}, Case {"LeadingBlank", " 7", 7},
        Case {"LeadingTab", "\t7", 7}, Case {"BlanksAndTabs", " \t \t12", 12},
        Case {"Plus", "+3", 3}, Case {"Minus", "-3", -3}, Case {"MinusZero", "-0", 0},
        Case {"BlankThenSign", "  -45", -45}, Case {"DollarHex", "$c", 12},
        Case {"LowerXHex", "xC", 12}, Case {"UpperXHex", "XC", 12},
        Case {"ZeroLowerXHex", "0xc", 12}, Case {"ZeroUpperXHex", "0XC", 12},
        Case {"HexMixedCase", "$aBcD", 0xABCD}, Case {"HexLeadingZeros", "$000F", 15},
        Case {"Binary", "%1100", 12}, Case {"Octal", "&14", 12}, Case {"OctalZero", "&0", 0},
        Case {"SignedHex", "-$10", -16}, Case {"PlusBinary", "+%101", 5},
        Case {"DecimalMax", "2147483647", 2147483647},
        Case {"DecimalMin", "-2147483648", -2147483647 - 1},
        Case {"DecimalMaxWithZeros", "0000002147483647", 2147483647},
        Case {"HexAllBitsIsMinusOne", "$FFFFFFFF", -1},
        Case {"HexTopBit", "$80000000", -2147483647 - 1},
        Case {"HexPositiveMax", "$7FFFFFFF", 2147483647},
        Case {"NegatedAllBitsIsOne", "-$FFFFFFFF", 1},
        Case {"NegatedTopBitStays", "-$80000000", -2147483647 - 1},
        Case {"BinaryAllBits", "%" + std::string(32, '1'), -1},
        Case {"OctalAllBits", "&37777777777", -1},
        Case {"Length255", std::string(254, ' ') + "7", 7}),
    [](const auto &info) { return std::string(info.param.name); });

struct FailCase {
    const char *name;
    // A std::string carries its own length, so EmbeddedNul passes both characters; a plain literal
    // would end at the NUL and leave a valid "3".
    std::string text;
};

class StrToIntRefuses : public testing::TestWithParam<FailCase> { };

TEST_P(StrToIntRefuses, TheText)
{
    EXPECT_FALSE(tavimo::StrToInt(GetParam().text).has_value()) << '"' << GetParam().text << '"';
}

// Length counts apart from value: 254 blanks and a 7 are read above, one blank more is refused
// here, and so are 300 zeros.
INSTANTIATE_TEST_SUITE_P(FailingForms, StrToIntRefuses,
    testing::Values(FailCase {"Empty", ""}, FailCase {"OnlyBlanks", "   "},
        FailCase {"OnlySign", "-"}, FailCase {"OnlyPrefix", "$"},
        FailCase {"OnlyZeroXPrefix", "0x"}, FailCase {"SignAndPrefix", "+x"},
        FailCase {"TrailingBlank", "7 "}, FailCase {"BlankAfterSign", "- 7"},
        FailCase {"Letters", "ab"}, FailCase {"DigitThenLetter", "3a"},
        FailCase {"HexDigitInDecimal", "1f"}, FailCase {"DigitTwoInBinary", "%102"},
        FailCase {"DigitEightInOctal", "&8"}, FailCase {"DoubleSign", "--3"},
        FailCase {"PrefixBeforeSign", "$-3"}, FailCase {"DecimalPoint", "3.0"},
        FailCase {"EmbeddedNul", std::string("3\0", 2)}, FailCase {"Newline", "3\n"},
        FailCase {"LeadingNewline", "\n3"}, FailCase {"NonAsciiDigit", "\xd9\xa3"},
        FailCase {"NonAsciiAfterDigit", "3\xc3\xa9"}, FailCase {"DecimalOverMax", "2147483648"},
        FailCase {"DecimalUnderMin", "-2147483649"},
        FailCase {"DecimalHuge", "99999999999999999999"}, FailCase {"HexOver32Bits", "$100000000"},
        FailCase {"BinaryOver32Bits", "%1" + std::string(32, '0')},
        FailCase {"OctalOver32Bits", "&40000000000"},
        // Values that land back in range if the reading wraps at 64 bits (2^64 + 7).
        FailCase {"DecimalWrapsAt64Bits", "18446744073709551623"},
        FailCase {"HexWrapsAt64Bits", "$10000000000000007"},
        FailCase {"OctalWrapsAt64Bits", "&2000000000000000000007"},
        FailCase {"BinaryWrapsAt64Bits", "%1" + std::string(61, '0') + "111"},
        FailCase {"Length256", std::string(255, ' ') + "7"},
        FailCase {"LongZeros", std::string(300, '0')}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
