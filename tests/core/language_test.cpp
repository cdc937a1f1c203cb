/*
 * Checks how a player's language settings become one of the shipped translations, which digits go
 * with that translation, and which font faces draw it. ChooseTranslation walks the player's
 * settings in order and answers with a name from the shipped list, or with an empty string for
 * English. ChosenLocale goes the other way, from a translation back to the setting that led to it,
 * because SchoolDigitZero needs the region that the translation's own name lacks. The larger sets
 * of cases are tables of rows, so a new case is a new row with a name of its own.
 */
#include "language.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// English is not in the list, which is why the tests expect an empty string for it. Names use
// underscores, so a setting written "pt-BR" has to come back in the list's spelling, "pt_BR".
const std::vector<std::string> kShipped {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr", "ru",
    "uk", "zh_CN", "ja", "ar", "fa", "hi", "bn", "id", "vi", "ko", "sw", "zh_TW", "ur", "fil", "mr",
    "te", "ta", "gu", "kn", "ml", "pa", "ne", "am", "ha", "yo", "zu", "my", "th", "km", "ms", "uz",
    "kk", "ro", "cs", "el", "hu", "sv", "ca", "sr", "es_419"};

// One row of the table: the player's settings, best first, and the expected translation. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores.
struct Choice {
    const char *name;
    std::vector<std::string> preferred;
    std::string chosen; // empty: English
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Choice. Without it a failure would print the row as raw bytes.
void PrintTo(const Choice &choice, std::ostream *out)
{
    *out << choice.name;
}

class Translation : public testing::TestWithParam<Choice> { };

TEST_P(Translation, IsTheOneThePlayerReadsBest)
{
    EXPECT_EQ(tavimo::ChooseTranslation(GetParam().preferred, kShipped), GetParam().chosen);
}

// Languages that are not shipped are passed over: with "gl-ES", "eu", "es-ES", "fr" the third
// setting decides and gives "es". English, C and POSIX end the search instead, so "en-GB" before
// "de" gives the empty string and not "de". Encoding and modifier are ignored: "fr_CA.UTF-8@euro"
// comes down to "fr".
INSTANTIATE_TEST_SUITE_P(Players, Translation,
    testing::Values(Choice {"LanguageAlone", {"de"}, "de"},
        Choice {"LanguageWithRegion", {"de-AT", "de"}, "de"},
        Choice {"PosixName", {"fr_CA.UTF-8@euro"}, "fr"},
        Choice {"ShippedRegion", {"pt-BR"}, "pt_BR"},
        Choice {"OtherPortuguese", {"pt-PT"}, "pt_BR"}, Choice {"PortugueseAlone", {"pt"}, "pt_BR"},
        Choice {"ChineseOfChina", {"zh-CN"}, "zh_CN"},
        Choice {"ChineseOfSingapore", {"zh_SG"}, "zh_CN"},
        Choice {"ChineseOfMalaysia", {"zh-MY"}, "zh_CN"}, Choice {"ChineseAlone", {"zh"}, "zh_CN"},
        Choice {"ChineseOfTaiwan", {"zh-TW"}, "zh_TW"},
        Choice {"ChineseOfHongKong", {"zh_HK.UTF-8"}, "zh_TW"},
        Choice {"ChineseOfMacau", {"zh-MO"}, "zh_TW"},
        Choice {"TraditionalScript", {"zh-Hant"}, "zh_TW"},
        Choice {"ScriptBeforeRegion", {"zh-Hans-HK"}, "zh_CN"},
        Choice {"TraditionalScriptInSingapore", {"zh-Hant-SG"}, "zh_TW"},
        Choice {"CaseAsWritten", {"PT-pt"}, "pt_BR"},
        Choice {"FirstSpokenWins", {"gl-ES", "eu", "es-ES", "fr"}, "es"},
        Choice {"SpanishOfMexico", {"es-MX"}, "es_419"},
        Choice {"SpanishOfTheAmericas", {"es-419"}, "es_419"},
        Choice {"SpanishOfTheUnitedStates", {"es_US.UTF-8"}, "es_419"},
        Choice {"SpanishOfSpain", {"es-ES"}, "es"}, Choice {"SpanishAlone", {"es"}, "es"},
        Choice {"MalayIsNotIndonesian", {"ms-MY", "id"}, "ms"},
        Choice {"IndonesianIsNotMalay", {"id-ID", "ms"}, "id"},
        Choice {"SerbianInCyrillic", {"sr-Cyrl-RS"}, "sr"},
        Choice {"SerbianOfALatinLocale", {"sr_RS@latin"}, "sr"},
        Choice {"Filipino", {"fil-PH"}, "fil"}, Choice {"Tagalog", {"tl_PH.UTF-8"}, "fil"},
        Choice {"EnglishFirstStaysEnglish", {"en-GB", "de"}, ""},
        Choice {"EnglishAfterAnother", {"ko-KR", "en-US"}, "ko"}, Choice {"CLocale", {"C"}, ""},
        Choice {"CLocaleBeforeAnother", {"C", "de"}, ""},
        Choice {"CUtf8BeforeAnother", {"C.UTF-8", "fr"}, ""},
        Choice {"PosixBeforeAnother", {"POSIX", "de"}, ""},
        Choice {"NothingSpoken", {"gl", "eu"}, ""}, Choice {"NoLanguagesAtAll", {}, ""},
        Choice {"EmptyAndOddNames", {"", "-", "_x", "sw-KE"}, "sw"}),
    [](const testing::TestParamInfo<Choice> &info) { return std::string(info.param.name); });

// The digits each translation's children learn first; the rest, English included, read 0-9.
TEST(SchoolDigitZero, IsTheLanguagesOwnWhereItsSchoolsTeachThemFirst)
{
    // The result is the zero of a run of ten consecutive code points, so digit d is that zero plus
    // d: U+06F0 + 5 is the Persian five.
    EXPECT_EQ(tavimo::SchoolDigitZero("fa"), U'\u06F0');
    EXPECT_EQ(tavimo::SchoolDigitZero("bn"), U'\u09E6');
    EXPECT_EQ(tavimo::SchoolDigitZero("my"), U'\u1040');
    EXPECT_EQ(tavimo::SchoolDigitZero("km"), U'\u17E0');
    // Nepali and Marathi share the Devanagari digits, hence the same zero twice.
    EXPECT_EQ(tavimo::SchoolDigitZero("ne"), U'\u0966');
    EXPECT_EQ(tavimo::SchoolDigitZero("mr"), U'\u0966');
    // Hindi, Urdu and Thai have digits of their own and still expect 0-9, so the script alone does
    // not decide.
    for (const char *other : {"", "hi", "ur", "th", "zh_CN", "de", "fr_MA"})
        EXPECT_EQ(tavimo::SchoolDigitZero(other), U'0') << other;
}

// Arabic schools teach the Arabic-Indic digits first, but for the Maghreb's, which teach 0-9; a
// player's language setting names the region in either of its forms.
TEST(SchoolDigitZero, ArabicFollowsTheRegionsSchools)
{
    // Plain "ar" names no region and falls on the Arabic-Indic side.
    for (const char *indic : {"ar", "ar_EG", "ar-SA", "ar_IQ.UTF-8", "ar-SD", "ar_JO", "ar-AE"})
        EXPECT_EQ(tavimo::SchoolDigitZero(indic), U'\u0660') << indic;
    // In "ar-Arab-MA" a script stands between language and region, so the region cannot simply be
    // taken as the second part.
    for (const char *maghreb : {"ar_MA", "ar-DZ", "ar_TN.UTF-8", "ar-LY", "ar-Arab-MA"})
        EXPECT_EQ(tavimo::SchoolDigitZero(maghreb), U'0') << maghreb;
}

// The player's own setting that chose a translation, which SchoolDigitZero reads the region of.
TEST(ChosenLocale, IsTheFirstOfThePlayersLanguagesThatChoseTheTranslation)
{
    // The two Arabic settings call for different digits, 0-9 for Morocco and Arabic-Indic for
    // Egypt, so returning the later one would change what the player reads.
    const std::vector<std::string> moroccan {"fr-FR", "ar-MA", "ar-EG"};
    EXPECT_EQ(tavimo::ChosenLocale(moroccan, "ar"), "ar-MA");
    EXPECT_EQ(tavimo::ChosenLocale(moroccan, "fr"), "fr-FR");
    EXPECT_EQ(tavimo::ChosenLocale({}, "ar"), "ar"); // set by hand: the translation itself
    EXPECT_EQ(tavimo::ChosenLocale(moroccan, "de"), "de");
    // "es-MX" does not begin with "es_419", so the match has to follow the rules of the choice and
    // not compare names.
    EXPECT_EQ(tavimo::ChosenLocale({{"es-MX"}}, "es_419"), "es-MX");
    EXPECT_EQ(tavimo::ChosenLocale({{"en-US"}}, ""), ""); // English
}

// One row of the face table. The views point at string literals, which live as long as the
// program.
struct Faces {
    const char *translation;
    std::vector<std::string_view> faces; // empty: the platform's usual face
};

void PrintTo(const Faces &faces, std::ostream *out)
{
    *out << faces.translation;
}

class TranslationFaces : public testing::TestWithParam<Faces> { };

// Han characters take different forms in Japan, Korea, China and Taiwan, and one face carries
// one country's forms: a Japanese child reading Chinese forms is reading the wrong characters.
TEST_P(TranslationFaces, DrawEachLanguageInItsOwnForms)
{
    // The fixture has the same name as the function under test, so the call needs its tavimo::
    // prefix.
    const auto faces = tavimo::TranslationFaces(GetParam().translation);
    // Copied into a vector so that the comparison covers the number of faces and their order.
    EXPECT_EQ(std::vector<std::string_view>(faces.begin(), faces.end()), GetParam().faces);
}

// Each non-empty row lists a Noto face first and a Windows face second.
INSTANTIATE_TEST_SUITE_P(Languages, TranslationFaces,
    testing::Values(Faces {"ja", {"Noto Sans CJK JP", "Yu Gothic UI"}},
        Faces {"zh_CN", {"Noto Sans CJK SC", "Microsoft YaHei"}},
        Faces {"zh_TW", {"Noto Sans CJK TC", "Microsoft JhengHei"}},
        Faces {"ko", {"Noto Sans CJK KR", "Malgun Gothic"}},
        Faces {"ar", {"Noto Naskh Arabic", "Segoe UI"}},
        Faces {"hi", {"Noto Sans Devanagari", "Nirmala UI"}},
        Faces {"th", {"Noto Sans Thai", "Leelawadee UI"}}, Faces {"de", {}}, Faces {"", {}}),
    [](const testing::TestParamInfo<Faces> &info) {
        // GoogleTest does not accept an empty test name, and the row for English has an empty
        // translation.
        return info.param.translation[0] ? std::string(info.param.translation) : "English";
    });

// The table's rows run under the name Players/Translation, so this plain test can use Translation
// without a clash.
TEST(Translation, ChineseIsNotTakenForItsOtherScript)
{
    // With only one Chinese shipped, a reader of the other script gets English rather than a
    // script they may not read.
    const std::vector<std::string> simplifiedOnly {"de", "zh_CN"};
    EXPECT_EQ(tavimo::ChooseTranslation(std::vector<std::string> {"zh-TW"}, simplifiedOnly), "");
    // Chinese in the unshipped script counts as a language not spoken: the search goes on to "de"
    // instead of stopping at English.
    EXPECT_EQ(
        tavimo::ChooseTranslation(std::vector<std::string> {"zh-HK", "de"}, simplifiedOnly), "de");
}

} // namespace
