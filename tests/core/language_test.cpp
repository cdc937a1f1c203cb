#include "language.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kShipped {"de", "fr", "es", "it", "pt_BR", "nl", "pl", "tr", "ru",
    "uk", "zh_CN", "ja", "ar", "fa", "hi", "bn", "id", "vi", "ko", "sw", "zh_TW"};

struct Choice {
    const char *name;
    std::vector<std::string> preferred;
    std::string chosen; // empty: English
};

void PrintTo(const Choice &choice, std::ostream *out)
{
    *out << choice.name;
}

class Translation : public testing::TestWithParam<Choice> { };

TEST_P(Translation, IsTheOneThePlayerReadsBest)
{
    EXPECT_EQ(tavimo::ChooseTranslation(GetParam().preferred, kShipped), GetParam().chosen);
}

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
        Choice {"FirstSpokenWins", {"ca-ES", "gl", "es-ES", "fr"}, "es"},
        Choice {"EnglishFirstStaysEnglish", {"en-GB", "de"}, ""},
        Choice {"EnglishAfterAnother", {"ko-KR", "en-US"}, "ko"}, Choice {"CLocale", {"C"}, ""},
        Choice {"NothingSpoken", {"ca", "eu"}, ""}, Choice {"NoLanguagesAtAll", {}, ""},
        Choice {"EmptyAndOddNames", {"", "-", "_x", "sw-KE"}, "sw"}),
    [](const testing::TestParamInfo<Choice> &info) { return std::string(info.param.name); });

TEST(Translation, ChineseIsNotTakenForItsOtherScript)
{
    // With only one Chinese shipped, a reader of the other script gets English rather than a
    // script they may not read.
    const std::vector<std::string> simplifiedOnly {"de", "zh_CN"};
    EXPECT_EQ(tavimo::ChooseTranslation(std::vector<std::string> {"zh-TW"}, simplifiedOnly), "");
    EXPECT_EQ(
        tavimo::ChooseTranslation(std::vector<std::string> {"zh-HK", "de"}, simplifiedOnly), "de");
}

} // namespace
