/*
 * Matches the user's locale names against the shipped translations, and finds the digits and font
 * faces that go with the result. Parse splits a name into a LanguageTag, on which the choices of
 * translation and digits rest. ChosenLocale runs ChooseTranslation on one name at a time, so both
 * follow the same matching rules. Nothing here keeps state: the tables are constant.
 */
#include "language.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace tavimo {

namespace {

// Parse brings each part to a fixed case, so the rest of the code can compare parts with plain ==.
struct LanguageTag {
    std::string language; // lower case: "pt"
    std::string script; // title case: "Hant", or empty
    std::string region; // upper case: "BR", or empty
};

std::string Lower(std::string_view text)
{
    std::string result(text);
    // The lambda takes unsigned char because std::tolower is undefined for a negative char value.
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return std::tolower(c); });
    return result;
}

std::string Upper(std::string_view text)
{
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(),
        [](unsigned char c) { return std::toupper(c); });
    return result;
}

// Splits at "-" or "_" and tells the later parts by length: four characters are a script, two or
// three a region, so "zh-hant-tw" gives "zh", "Hant", "TW", and "es_419" has region "419". A
// script counts only before the region; parts that fit neither are dropped. An empty name gives an
// empty tag.
LanguageTag Parse(std::string_view name)
{
    // A POSIX name's encoding and modifier ("de_DE.UTF-8@euro") say nothing of the language.
    name = name.substr(0, name.find_first_of(".@"));
    LanguageTag tag;
    bool first = true;
    while (!name.empty()) {
        // Without a separator find_first_of returns npos; the clamp makes the last part run to the
        // end.
        const std::size_t end = std::min(name.find_first_of("-_"), name.size());
        const std::string_view part = name.substr(0, end);
        // Drops the separator too; the clamp covers the last part, which has none.
        name.remove_prefix(std::min(end + 1, name.size()));
        if (first) {
            tag.language = Lower(part);
            first = false;
        } else if (part.size() == 4 && tag.script.empty() && tag.region.empty()) {
            tag.script = Lower(part);
            tag.script[0]
                = static_cast<char>(std::toupper(static_cast<unsigned char>(tag.script[0])));
        } else if ((part.size() == 2 || part.size() == 3) && tag.region.empty()) {
            tag.region = Upper(part);
        }
    }
    return tag;
}

// Chinese written in Traditional characters, by the tag's script or else by its region.
bool IsTraditionalChinese(const LanguageTag &tag)
{
    // A script overrules the region: "zh-Hans-TW" is not Traditional.
    if (!tag.script.empty())
        return tag.script == "Hant";
    return tag.region == "TW" || tag.region == "HK" || tag.region == "MO";
}

bool InRegions(const LanguageTag &tag, std::span<const std::string_view> regions)
{
    // A tag without a region matches no list here, so plain "ar" is not taken as Maghreb and plain
    // "es" not as Latin American.
    return std::find(regions.begin(), regions.end(), tag.region) != regions.end();
}

// Spanish as written in the Americas (the United States' included), rather than in Spain.
bool IsLatinAmericanSpanish(const LanguageTag &tag)
{
    static constexpr std::string_view kRegions[] = {"419", "AR", "BO", "CL", "CO", "CR", "CU", "DO",
        "EC", "GT", "HN", "MX", "NI", "PA", "PE", "PR", "PY", "SV", "US", "UY", "VE"};
    return InRegions(tag, kRegions);
}

// Arabic as written where schools teach the digits 0-9 first.
bool IsMaghrebArabic(const LanguageTag &tag)
{
    static constexpr std::string_view kRegions[] = {"MA", "DZ", "TN", "LY"};
    return InRegions(tag, kRegions);
}

struct SchoolDigits {
    std::string_view language;
    char32_t zero;
};

constexpr SchoolDigits kSchoolDigits[] = {
    {"ar", U'\u0660'}, // Arabic-Indic, but for the Maghreb's regions
    {"fa", U'\u06F0'}, // Extended Arabic-Indic
    {"bn", U'\u09E6'},
    {"my", U'\u1040'},
    {"km", U'\u17E0'},
    {"ne", U'\u0966'}, // Devanagari
    {"mr", U'\u0966'},
};

struct ScriptFaces {
    std::string_view translation;
    std::array<std::string_view, 2> faces;
};

constexpr ScriptFaces kScriptFaces[] = {
    {"zh_CN", {"Noto Sans CJK SC", "Microsoft YaHei"}},
    {"zh_TW", {"Noto Sans CJK TC", "Microsoft JhengHei"}},
    {"ja", {"Noto Sans CJK JP", "Yu Gothic UI"}},
    {"ko", {"Noto Sans CJK KR", "Malgun Gothic"}},
    {"ar", {"Noto Naskh Arabic", "Segoe UI"}},
    {"fa", {"Noto Naskh Arabic", "Segoe UI"}},
    {"ur", {"Noto Naskh Arabic", "Segoe UI"}},
    {"hi", {"Noto Sans Devanagari", "Nirmala UI"}},
    {"mr", {"Noto Sans Devanagari", "Nirmala UI"}},
    {"ne", {"Noto Sans Devanagari", "Nirmala UI"}},
    {"bn", {"Noto Sans Bengali", "Nirmala UI"}},
    {"gu", {"Noto Sans Gujarati", "Nirmala UI"}},
    {"pa", {"Noto Sans Gurmukhi", "Nirmala UI"}},
    {"kn", {"Noto Sans Kannada", "Nirmala UI"}},
    {"ml", {"Noto Sans Malayalam", "Nirmala UI"}},
    {"ta", {"Noto Sans Tamil", "Nirmala UI"}},
    {"te", {"Noto Sans Telugu", "Nirmala UI"}},
    {"th", {"Noto Sans Thai", "Leelawadee UI"}},
    {"km", {"Noto Sans Khmer", "Leelawadee UI"}},
    {"my", {"Noto Sans Myanmar", "Myanmar Text"}},
    {"am", {"Noto Sans Ethiopic", "Ebrima"}},
};

} // namespace

// Needs the exact name of a translation, such as "zh_CN", not a locale like "zh-cn". The span
// points into a constant table, so it stays valid; it is empty when the translation has no entry.
std::span<const std::string_view> TranslationFaces(std::string_view translation)
{
    for (const ScriptFaces &script : kScriptFaces)
        if (script.translation == translation)
            return script.faces;
    return {};
}

// The region matters only for Arabic: "ar_EG" gives U+0660, "ar_MA" gives '0'. Languages outside
// the table get '0' as well.
char32_t SchoolDigitZero(std::string_view locale)
{
    const LanguageTag tag = Parse(locale);
    if (tag.language == "ar" && IsMaghrebArabic(tag))
        return U'0';
    for (const SchoolDigits &digits : kSchoolDigits)
        if (digits.language == tag.language)
            return digits.zero;
    return U'0';
}

// Returns the first preferred name that leads to the translation by itself, which keeps its
// region: for "ar" and the names "fr_FR", "ar_MA" it gives "ar_MA", from which SchoolDigitZero
// picks 0-9, where plain "ar" would give Arabic-Indic digits. If no name fits, the translation's
// own name is returned.
std::string ChosenLocale(std::span<const std::string> preferred, std::string_view translation)
{
    const std::string shipped[] = {std::string(translation)};
    for (const std::string &name : preferred)
        if (!translation.empty() && ChooseTranslation(std::span(&name, 1), shipped) == translation)
            return name;
    return std::string(translation);
}

// The order of preferred outweighs a closer match: with "pt_PT", "fr_FR" wanted and "fr", "pt_BR"
// shipped, the first name finds neither "pt_PT" nor "pt" but settles on "pt_BR" before French is
// tried. An empty result means no translation.
std::string ChooseTranslation(
    std::span<const std::string> preferred, std::span<const std::string> shipped)
{
    auto find = [&](auto matches) {
        const auto found = std::find_if(shipped.begin(), shipped.end(), matches);
        return found == shipped.end() ? std::string() : *found;
    };
    for (const std::string &name : preferred) {
        LanguageTag tag = Parse(name);
        if (tag.language == "tl")
            tag.language = "fil"; // Tagalog, the language Filipino is built on
        // English ends the search rather than being skipped, so "en_US" followed by "de" gives no
        // translation, not German.
        if (tag.language == "en" || tag.language == "c" || tag.language == "posix")
            return {};
        std::string chosen;
        if (tag.language == "zh") {
            // Chinese has no fallback to the other script: if the wanted one is not shipped, the
            // next preferred name is tried.
            const std::string script = IsTraditionalChinese(tag) ? "zh_TW" : "zh_CN";
            chosen = find([&](const std::string &s) { return s == script; });
        } else {
            // Tried before the exact region, so "es_MX" takes "es_419" when it is shipped and
            // otherwise goes through the steps below.
            if (tag.language == "es" && IsLatinAmericanSpanish(tag))
                chosen = find([](const std::string &s) { return s == "es_419"; });
            // Without a region this is "de_", say, and the plain language is left to the next
            // step.
            const std::string withRegion = tag.language + '_' + tag.region;
            if (chosen.empty())
                chosen = find([&](const std::string &s) { return s == withRegion; });
            if (chosen.empty())
                chosen = find([&](const std::string &s) { return s == tag.language; });
            // Last resort: any region of the same language, the first in shipped order.
            if (chosen.empty())
                chosen
                    = find([&](const std::string &s) { return Parse(s).language == tag.language; });
        }
        if (!chosen.empty())
            return chosen;
    }
    return {};
}

} // namespace tavimo
