/*
 * Converts between ASCII digits and the decimal digits of other scripts in UTF-8 text. AsciiDigits
 * reads the text one character at a time with DecodeOne, looks each multi-byte character up with
 * DecimalDigitValue and copies through whatever is not a digit. WithDigits goes the other way,
 * adding each digit's value to a given zero and encoding the sum with AppendUtf8. Both directions
 * rest on a script's ten digits being consecutive code points.
 */
#include "digits.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace tavimo {

namespace {

// Every decimal digit in Unicode 14 belongs to a run of ten, zero to nine; these are the zeros.
constexpr std::array<char32_t, 66> kZeros {0x30, 0x660, 0x6F0, 0x7C0, 0x966, 0x9E6, 0xA66, 0xAE6,
    0xB66, 0xBE6, 0xC66, 0xCE6, 0xD66, 0xDE6, 0xE50, 0xED0, 0xF20, 0x1040, 0x1090, 0x17E0, 0x1810,
    0x1946, 0x19D0, 0x1A80, 0x1A90, 0x1B50, 0x1BB0, 0x1C40, 0x1C50, 0xA620, 0xA8D0, 0xA900, 0xA9D0,
    0xA9F0, 0xAA50, 0xABF0, 0xFF10, 0x104A0, 0x10D30, 0x11066, 0x110F0, 0x11136, 0x111D0, 0x112F0,
    0x11450, 0x114D0, 0x11650, 0x116C0, 0x11730, 0x118E0, 0x11950, 0x11C50, 0x11D50, 0x11DA0,
    0x16A60, 0x16AC0, 0x16B50, 0x1D7CE, 0x1D7D8, 0x1D7E2, 0x1D7EC, 0x1D7F6, 0x1E140, 0x1E2F0,
    0x1E950, 0x1FBF0};
// DecimalDigitValue searches this table with upper_bound, which needs ascending order; an entry
// added out of place stops the build here.
static_assert(std::is_sorted(kZeros.begin(), kZeros.end()));

// One UTF-8 sequence at the front of the text: the character and its length in bytes, or a
// length of 0 where the bytes are not a well-formed sequence.
struct Decoded {
    char32_t character = 0;
    std::size_t length = 0;
};

// The text must not be empty, as its first byte is read unchecked. Every failure returns length 0,
// which the caller has to turn into a step of its own.
Decoded DecodeOne(std::string_view text)
{
    const auto lead = static_cast<std::uint8_t>(text[0]);
    std::size_t length = 0;
    char32_t character = 0;
    if (lead < 0x80)
        return {lead, 1};
    // C0 and C1 could only start overlong two-byte forms, and leads above F4 would pass U+10FFFF,
    // so neither range is accepted.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        character = lead & 0x1FU;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        character = lead & 0x0FU;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        character = lead & 0x07U;
    } else {
        return {};
    }
    if (text.size() < length)
        return {};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<std::uint8_t>(text[i]);
        if ((next & 0xC0U) != 0x80U)
            return {};
        character = (character << 6) | (next & 0x3FU);
    }
    // A lead of E0 or F0 can still begin a value that fits a shorter form: E0 80 80 decodes to 0
    // and is refused here.
    const bool overlong
        = (length == 3 && character < 0x800) || (length == 4 && character < 0x10000);
    if (overlong || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return {};
    return {character, length};
}

// U+06F5, for example, takes the two-byte branch and becomes DB B5. The character is not checked,
// so it must be a valid code point.
void AppendUtf8(std::string &out, char32_t character)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (character < 0x80) {
        out += byte(character);
    } else if (character < 0x800) {
        out += byte(0xC0 | (character >> 6));
        out += byte(0x80 | (character & 0x3F));
    } else if (character < 0x10000) {
        out += byte(0xE0 | (character >> 12));
        out += byte(0x80 | ((character >> 6) & 0x3F));
        out += byte(0x80 | (character & 0x3F));
    } else {
        out += byte(0xF0 | (character >> 18));
        out += byte(0x80 | ((character >> 12) & 0x3F));
        out += byte(0x80 | ((character >> 6) & 0x3F));
        out += byte(0x80 | (character & 0x3F));
    }
}

} // namespace

int DecimalDigitValue(char32_t character)
{
    // The entry before the first larger zero starts the one run that can hold the character: for
    // U+0663 that is 0x660, giving offset 3. An offset of 10 or more lies in the gap after the
    // run.
    const auto after = std::upper_bound(kZeros.begin(), kZeros.end(), character);
    if (after == kZeros.begin())
        return -1;
    const char32_t offset = character - *(after - 1);
    return offset < 10 ? static_cast<int>(offset) : -1;
}

std::string AsciiDigits(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const Decoded next = DecodeOne(utf8);
        // A malformed byte is copied alone and decoding resumes at the next one, so the loop moves
        // on at each pass and no input is lost.
        const std::size_t length = next.length == 0 ? 1 : next.length;
        const int digit = next.length > 1 ? DecimalDigitValue(next.character) : -1;
        if (digit >= 0)
            out.push_back(static_cast<char>('0' + digit));
        else
            out.append(utf8.substr(0, length));
        utf8.remove_prefix(length);
    }
    return out;
}

std::string WithDigits(std::string_view text, char32_t zero)
{
    std::string out;
    // Three bytes cover a digit up to U+FFFF; zeros beyond that need four, and the string then
    // grows by itself.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        if (c >= '0' && c <= '9')
            AppendUtf8(out, zero + static_cast<char32_t>(c - '0'));
        else
            out += c;
    }
    return out;
}

} // namespace tavimo
