#pragma once

#include <span>
#include <string>
#include <string_view>

namespace tavimo {

// Which of the shipped translations a player reads best. `preferred` holds the player's languages,
// most wanted first, as BCP 47 tags ("pt-PT", "zh-Hant-HK") or POSIX locale names
// ("de_AT.UTF-8"); `shipped` holds the translations' names ("de", "pt_BR", "zh_TW").
//
// A language is matched with its region, then without it, then with any region Tavimo ships
// (Portuguese from Portugal reads the Brazilian translation rather than English). Chinese goes by
// its script: Traditional where it is written so or the region writes it so (Taiwan, Hong Kong,
// Macau), Simplified otherwise. English, the language the texts are written in, answers empty, as
// does a list with nothing Tavimo speaks; a later language never wins over an earlier English.
std::string ChooseTranslation(
    std::span<const std::string> preferred, std::span<const std::string> shipped);

// The faces a translation's texts are drawn in, best first: its script's own face in Noto (which
// names the forms its schools print: Chinese as in Taiwan rather than as in Japan, whatever the
// locale says), then the face Windows carries for that script. Empty where the platform's usual
// face serves. Arabic script is set in Naskh, the school books' style, whose lines are short
// enough for two lines of the hint in their place.
std::span<const std::string_view> TranslationFaces(std::string_view translation);

// The zero of the digits a translation's young readers learn first, in which the clock's numerals,
// the score and the revealed time are written: Persian, Bengali, Burmese, Khmer, Nepali and
// Marathi schools teach their own digits before 0-9; every other translation, English included,
// gets '0'. Typed answers are read in any digits whatever this says.
char32_t SchoolDigitZero(std::string_view translation);

} // namespace tavimo
