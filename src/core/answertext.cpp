#include "answertext.h"

namespace tavimo {
namespace {

constexpr std::size_t kMaxTextLength = 255;

// The value of c as a digit of base, or -1 when it is none.
int DigitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    return value < base ? value : -1;
}

// Strips a base prefix from the front of text and returns the base it names (10 when none).
int TakeBasePrefix(std::string_view &text)
{
    if (text.starts_with("0x") || text.starts_with("0X")) {
        text.remove_prefix(2);
        return 16;
    }
    if (text.empty())
        return 10;
    switch (text.front()) {
    case '$':
    case 'x':
    case 'X':
        text.remove_prefix(1);
        return 16;
    case '%':
        text.remove_prefix(1);
        return 2;
    case '&':
        text.remove_prefix(1);
        return 8;
    default:
        return 10;
    }
}

} // namespace

std::optional<std::int32_t> StrToInt(std::string_view text)
{
    if (text.size() > kMaxTextLength)
        return std::nullopt;

    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);

    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }

    const int base = TakeBasePrefix(text);
    while (text.size() > 1 && text.front() == '0')
        text.remove_prefix(1);
    if (text.empty())
        return std::nullopt;

    // Decimal keeps to the signed range; the other bases may fill all 32 bits.
    const std::uint64_t limit = base != 10 ? 0xFFFFFFFFu : negative ? 0x80000000u : 0x7FFFFFFFu;
    std::uint64_t value = 0;
    for (const char c : text) {
        const int digit = DigitValue(c, base);
        if (digit < 0)
            return std::nullopt;
        value = value * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (value > limit)
            return std::nullopt;
    }

    auto bits = static_cast<std::uint32_t>(value);
    if (negative)
        bits = 0u - bits;
    return static_cast<std::int32_t>(bits);
}

} // namespace tavimo
