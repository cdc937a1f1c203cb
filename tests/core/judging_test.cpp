/*
 * Pins how an answer typed in two boxes is judged and how the feedback is worded. Judge takes the
 * question and both texts and yields one of three verdicts, while BothBoxesFilled looks only at
 * whether texts are empty. The feedback functions put numbers into a pattern, which may be a
 * translated one, and can write them in another script's digits.
 */
#include "judging.h"

#include <gtest/gtest.h>

namespace {

using tavimo::Time;
using tavimo::Verdict;

struct JudgeCase {
    const char *name;
    Time question;
    const char *hour;
    const char *min;
    Verdict verdict;
};

class JudgeTest : public testing::TestWithParam<JudgeCase> { };

TEST_P(JudgeTest, GivesTheVerdict)
{
    const JudgeCase &c = GetParam();
    EXPECT_EQ(tavimo::Judge(c.question, c.hour, c.min), c.verdict);
}

// The hour settles the verdict first. For 3:05, hour "4" is Wrong even with "ab" as minutes, but
// hour "3" with the same minutes is an InputError, because only then do the minutes matter.
INSTANTIATE_TEST_SUITE_P(Answers, JudgeTest,
    testing::Values(JudgeCase {"Right", {3, 5}, "3", "5", Verdict::Right},
        JudgeCase {"RightWithZeros", {3, 5}, "03", "05", Verdict::Right},
        JudgeCase {"RightWithSignAndBlank", {3, 5}, "+3", " 5", Verdict::Right},
        JudgeCase {"RightHexHour", {12, 0}, "xC", "0", Verdict::Right},
        JudgeCase {"WrongMinutes", {3, 5}, "3", "10", Verdict::Wrong},
        JudgeCase {"WrongHour", {3, 5}, "4", "5", Verdict::Wrong},
        JudgeCase {"WrongHourLettersInMinutes", {3, 5}, "4", "ab", Verdict::Wrong},
        JudgeCase {"RightHourLettersInMinutes", {3, 5}, "3", "ab", Verdict::InputError},
        JudgeCase {"LettersInHour", {3, 5}, "ab", "5", Verdict::InputError},
        JudgeCase {"DigitThenLetterInHour", {3, 5}, "3a", "5", Verdict::InputError},
        JudgeCase {"RightHourLoneBlankMinutes", {3, 5}, "3", " ", Verdict::InputError}),
    [](const auto &info) { return std::string(info.param.name); });

// Filled is not the same as readable: a lone blank passes here, yet Judge answers InputError for
// it when the hour is right.
TEST(BothBoxesFilled, BlanksCountAsFilled)
{
    EXPECT_TRUE(tavimo::BothBoxesFilled("3", "5"));
    EXPECT_TRUE(tavimo::BothBoxesFilled(" ", " "));
    EXPECT_FALSE(tavimo::BothBoxesFilled("", "5"));
    EXPECT_FALSE(tavimo::BothBoxesFilled("3", ""));
    EXPECT_FALSE(tavimo::BothBoxesFilled("", ""));
}

TEST(FeedbackTexts, RevealPadsOnlyTheMinutes)
{
    EXPECT_EQ(tavimo::RevealText({7, 0}), "The Time Is: 7 : 00");
    EXPECT_EQ(tavimo::RevealText({12, 5}), "The Time Is: 12 : 05");
    EXPECT_EQ(tavimo::RevealText({3, 45}), "The Time Is: 3 : 45");
    EXPECT_EQ(tavimo::RevealText({10, 10}), "The Time Is: 10 : 10");
}

TEST(FeedbackTexts, ScoreCountsRightOfJudged)
{
    EXPECT_EQ(tavimo::ScoreText(3, 5), "Correct: 3/5");
    EXPECT_EQ(tavimo::ScoreText(0, 12), "Correct: 0/12");
}

TEST(FeedbackTexts, FillATranslatedPattern)
{
    // A translation may put the numbers in another order, and may hold other per cent signs.
    EXPECT_EQ(tavimo::RevealText({3, 5}, "%2 past %1"), "05 past 3");
    EXPECT_EQ(
        tavimo::RevealText({12, 0}, "正しい時刻は %1 : %2 です"), "正しい時刻は 12 : 00 です");
    // Only %1 and %2 are replaced. The sign after "100" and the one after %2 stay, so 1 and 2 give
    // "100% 1 of 2%".
    EXPECT_EQ(tavimo::ScoreText(1, 2, "100% %1 of %2%"), "100% 1 of 2%");
}

// The numbers are written in the reader's school digits; digits of the pattern are its own.
TEST(FeedbackTexts, NumbersInTheGivenDigits)
{
    EXPECT_EQ(tavimo::RevealText({12, 5}, "ساعت %1:%2 است", U'\u06F0'), "ساعت ۱۲:۰۵ است");
    EXPECT_EQ(tavimo::RevealText({3, 40}, "%1:%2", U'\u09E6'), "৩:৪০");
    // The leading 2 belongs to the pattern and stays ASCII, while 10 and 12 are converted.
    EXPECT_EQ(tavimo::ScoreText(10, 12, "2 %1/%2", U'\u1040'), "2 ၁၀/၁၂");
}

} // namespace
