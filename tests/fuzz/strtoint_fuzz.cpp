// Feeds arbitrary bytes to tavimo::StrToInt and compares every answer with a second, deliberately
// plain reading of the same rules written here. A crash, a sanitizer report or a disagreement
// stops the fuzzer.
#include "answertext.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

// The rules, read the long way: strip, classify, then check and convert the digit string whole.
std::optional<std::int32_t> Model(const std::string &text)
{
    if (text.length() > 255)
        return std::nullopt;
    std::size_t at = text.find_first_not_of(" \t");
    if (at == std::string::npos)
        return std::nullopt;
    std::string rest = text.substr(at);

    const bool minus = rest[0] == '-';
    if (rest[0] == '-' || rest[0] == '+')
        rest.erase(0, 1);

    unsigned base = 10;
    if (rest.rfind("0x", 0) == 0 || rest.rfind("0X", 0) == 0) {
        base = 16;
        rest.erase(0, 2);
    } else if (!rest.empty() && std::string("$xX").find(rest[0]) != std::string::npos) {
        base = 16;
        rest.erase(0, 1);
    } else if (!rest.empty() && rest[0] == '%') {
        base = 2;
        rest.erase(0, 1);
    } else if (!rest.empty() && rest[0] == '&') {
        base = 8;
        rest.erase(0, 1);
    }
    if (rest.empty())
        return std::nullopt;

    const std::string digits = base == 16 ? "0123456789abcdefABCDEF"
        : base == 10                      ? "0123456789"
        : base == 8                       ? "01234567"
                                          : "01";
    if (rest.find_first_not_of(digits) != std::string::npos)
        return std::nullopt;

    const std::size_t firstSignificant = rest.find_first_not_of('0');
    const std::string significant
        = firstSignificant == std::string::npos ? "" : rest.substr(firstSignificant);
    // More significant digits than 32 bits can hold in that base can never fit.
    const std::size_t maxDigits = base == 16 ? 8 : base == 10 ? 10 : base == 8 ? 11 : 32;
    if (significant.size() > maxDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : significant) {
        const unsigned digit = c <= '9' ? unsigned(c - '0') : unsigned((c | 0x20) - 'a' + 10);
        value = value * base + digit;
    }

    if (base == 10) {
        if (minus ? value > 2147483648u : value > 2147483647u)
            return std::nullopt;
        const long long v = minus ? -static_cast<long long>(value) : static_cast<long long>(value);
        return static_cast<std::int32_t>(v);
    }
    if (value > 0xFFFFFFFFu)
        return std::nullopt;
    std::uint64_t bits = static_cast<std::uint64_t>(value);
    if (minus)
        bits = (std::uint64_t {1} << 32) - bits;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto actual = tavimo::StrToInt(text);
    const auto expected = Model(text);
    if (actual != expected) {
        std::fprintf(stderr, "disagreement on \"%s\": StrToInt %s %d, model %s %d\n", text.c_str(),
            actual ? "reads" : "refuses", actual.value_or(0), expected ? "reads" : "refuses",
            expected.value_or(0));
        std::abort();
    }
    return 0;
}
