#pragma once

#include <string>
#include <string_view>

namespace tavimo {

// The value of a Unicode decimal digit (general category Nd: the ASCII digits, the Arabic-Indic,
// Persian, Devanagari, Bengali and full-width ones among many), or -1 for any other character.
int DecimalDigitValue(char32_t character);

// The UTF-8 text with every decimal digit replaced by its ASCII digit, so that an answer typed
// with the player's own digits (a Japanese input method's １２, an Arabic keyboard's ١٢) reads
// as 12. Everything else, malformed UTF-8 included, is left as it is.
std::string AsciiDigits(std::string_view utf8);

// The text with every ASCII digit written in the run of ten digits that starts at zero ('0', the
// Persian U+06F0, the Bengali U+09E6 ...), in UTF-8; anything else is left as it is.
std::string WithDigits(std::string_view text, char32_t zero);

} // namespace tavimo
