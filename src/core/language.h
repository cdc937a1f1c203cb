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

} // namespace tavimo
