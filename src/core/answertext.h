#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tavimo {

// Reads a whole answer text as a signed 32-bit integer, or nothing when it is not one.
//
// Accepted, in this order: leading spaces and tabs; an optional "+" or "-"; an optional base
// prefix ("$", "x", "X", "0x", "0X" hexadecimal, "%" binary, "&" octal); digits of that base to
// the very end. Decimal values must fit the 32-bit range; hexadecimal, binary and octal values
// may use all 32 bits and read as the signed value of those bits ("$FFFFFFFF" is -1, and a minus
// sign negates modulo 2^32). Texts over 255 characters, and any byte that is not ASCII, fail.
std::optional<std::int32_t> StrToInt(std::string_view text);

} // namespace tavimo
