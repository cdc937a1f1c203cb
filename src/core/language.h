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
// enough for two lines of the hint in their place; Urdu too, although its books print Nastaliq,
// whose lines are about half as tall again and run into the score line and the boxes.
std::span<const std::string_view> TranslationFaces(std::string_view translation);

// Which of the player's languages chose the translation: the first of `preferred` for which
// ChooseTranslation answers `translation` ("ar-MA" among "fr-FR", "ar-MA" for "ar"), or the
// translation's own name where none does (a language set by hand). Its region tells which digits
// the player's schools teach (see SchoolDigitZero).
std::string ChosenLocale(std::span<const std::string> preferred, std::string_view translation);

// The zero of the digits a player's young readers learn first, in which the clock's numerals,
// the hint, the score and the revealed time are written. `locale` is a translation's name or the
// player's language that chose it (ChosenLocale: "ar-EG", "ar_MA.UTF-8"). Persian, Bengali,
// Burmese, Khmer, Nepali and Marathi schools teach their own digits before 0-9; so do Arabic
// schools from Egypt and Sudan to the Arabian Peninsula, Iraq and the Levant (the Arabic-Indic
// digits, also for Arabic without a region, as most Arab pupils learn them first), but not those
// of the Maghreb (Morocco, Algeria, Tunisia, Libya), which teach 0-9. Every other language,
// English included, gets '0'. Typed answers are read in any digits whatever this says.
char32_t SchoolDigitZero(std::string_view locale);

} // namespace tavimo
