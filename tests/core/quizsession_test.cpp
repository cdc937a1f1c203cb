/*
 * Plays a QuizSession the way a window does: GetHourMin gives the time on the clock, CheckAnswer
 * judges the two boxes, and FinishAnswer closes the answer once its outcome has been shown. The
 * session asks a callback for a seed when it draws, so the tests can work out the expected
 * question with DrawQuestion from the same seed. A right or wrong answer is counted and makes a
 * new question due when finished, while a refused one leaves score and clock alone. The last tests
 * cover the sound switch, a fresh start, and texts in another language and other digits.
 */
#include "quizsession.h"

#include "digits.h"
#include "texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using tavimo::AnswerOutcome;
using tavimo::Cue;
using tavimo::QuizSession;
using tavimo::Time;
using tavimo::Verdict;

// The tests work out their answers from the time that was drawn, so none of them relies on which
// time this seed gives.
constexpr std::uint32_t kFirstSeed = 20240;

// A session whose questions come from the seeds kFirstSeed, kFirstSeed + 1, ...
struct Game {
    // Stands before the session because members are initialised in the order they are declared,
    // and the callback reads this one. The callback holds the address of its Game, so a copied
    // Game would go on counting in the object it was copied from.
    std::uint32_t nextSeed = kFirstSeed;
    // The empty first argument leaves the texts in English, and U'0' leaves the digits as 0-9.
    QuizSession session {{}, U'0', [this] { return nextSeed++; }};

    // Answers and finishes the answer, as a window does once it has shown the outcome.
    AnswerOutcome answer(const std::string &hour, const std::string &min)
    {
        std::optional<AnswerOutcome> outcome = session.CheckAnswer(hour, min);
        // An ASSERT needs a function that returns void, so a missing outcome is only reported
        // here, and value_or below keeps the test from reading an empty optional.
        EXPECT_TRUE(outcome.has_value()) << "answer " << hour << ":" << min << " was not judged";
        session.FinishAnswer();
        return outcome.value_or(AnswerOutcome {});
    }
};

// An hour from 1 to 12 that is not the given one: 3 gives 4, and 12 gives 1.
std::string Wrong(int hour)
{
    return std::to_string(hour % 12 + 1);
}

// The English message for a wrong answer. Only the minutes are padded, so five past three reads
// "The Time Is: 3 : 05".
std::string Reveal(Time t)
{
    return "The Time Is: " + std::to_string(t.hour) + " : " + (t.min < 10 ? "0" : "")
        + std::to_string(t.min);
}

TEST(QuizSession, DrawsAQuestionOnlyWhenOneIsDue)
{
    Game game;
    EXPECT_TRUE(game.session.QuestionDue());
    const Time first = game.session.GetHourMin();
    EXPECT_EQ(first, tavimo::DrawQuestion(kFirstSeed));
    EXPECT_FALSE(game.session.QuestionDue());
    // Painting the same clock again keeps the time, although the seed has moved on.
    EXPECT_EQ(game.session.GetHourMin(), first);
    // The two calls took one seed between them. A draw on each repaint would leave kFirstSeed + 2
    // here.
    EXPECT_EQ(game.nextSeed, kFirstSeed + 1);
}

// Each kind of answer to the first question, the sound on: the verdict, the cue, the message,
// the score and whether a new question follows.
struct AnswerCase {
    const char *name;
    // The answers are functions of the time because the table is built before any question has
    // been drawn.
    std::string (*hour)(Time);
    std::string (*min)(Time);
    Verdict verdict;
    std::optional<Cue> cue;
    bool revealed; // the message names the right time; otherwise it is the input error, or none
    const char *score; // nullptr: the score line stays as it was
};

std::string RightHour(Time t)
{
    return std::to_string(t.hour);
}
std::string RightMin(Time t)
{
    return std::to_string(t.min);
}
std::string OtherHour(Time t)
{
    return Wrong(t.hour);
}
std::string OtherMin(Time t)
{
    // Wraps past the hour: 55 gives 0, which is still a valid number of minutes but not the right
    // one.
    return std::to_string((t.min + 5) % 60);
}
std::string Letters(Time)
{
    // Both letters are hexadecimal digits, yet without a prefix such as 0x or $ they do not read
    // as a number.
    return "ab";
}

// The hour is judged first. A wrong hour settles the answer even with letters in the minutes,
// whereas a right hour with the same letters is an input error and leaves the score alone.
const AnswerCase kAnswerCases[] = {
    {"Right", RightHour, RightMin, Verdict::Right, Cue::Applause, false, "Correct: 1/1"},
    {"WrongHour", OtherHour, RightMin, Verdict::Wrong, Cue::Oops, true, "Correct: 0/1"},
    {"WrongMinutes", RightHour, OtherMin, Verdict::Wrong, Cue::Oops, true, "Correct: 0/1"},
    {"WrongHourLettersInMinutes", OtherHour, Letters, Verdict::Wrong, Cue::Oops, true,
        "Correct: 0/1"},
    {"RightHourLettersInMinutes", RightHour, Letters, Verdict::InputError, std::nullopt, false,
        nullptr},
    {"LettersInHour", Letters, RightMin, Verdict::InputError, std::nullopt, false, nullptr},
};

class QuizSessionAnswer : public testing::TestWithParam<AnswerCase> { };

TEST_P(QuizSessionAnswer, TellsTheWindowWhatToShowAndPlay)
{
    const AnswerCase &c = GetParam();
    Game game;
    const Time shown = game.session.GetHourMin();
    const AnswerOutcome outcome = game.answer(c.hour(shown), c.min(shown));

    EXPECT_EQ(outcome.verdict, c.verdict);
    EXPECT_EQ(outcome.cue, c.cue);
    std::optional<std::string> message;
    if (c.revealed)
        message = Reveal(shown);
    else if (c.verdict == Verdict::InputError)
        message = std::string(tavimo::kInputErrorText);
    // Compared as optionals, so an empty message would not pass for no message.
    EXPECT_EQ(outcome.message, message);
    // The null pointer has to be tested first, since a std::string must not be built from it.
    EXPECT_EQ(outcome.score, c.score ? std::optional<std::string>(c.score) : std::nullopt);

    const bool judged = c.verdict != Verdict::InputError;
    EXPECT_EQ(outcome.newQuestion, judged);
    EXPECT_EQ(game.session.QuestionDue(), judged);
    EXPECT_EQ(game.session.JudgedCount(), judged ? 1 : 0);
    EXPECT_EQ(game.session.CorrectCount(), c.verdict == Verdict::Right ? 1 : 0);
    // Asked only after a refused answer. After a judged one this call would draw the next
    // question.
    if (!judged) {
        EXPECT_EQ(game.session.GetHourMin(), shown); // the same clock stays up
    }
}

INSTANTIATE_TEST_SUITE_P(EachKind, QuizSessionAnswer, testing::ValuesIn(kAnswerCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(QuizSession, CountsAGameOfRightWrongAndRefusedAnswers)
{
    Game game;
    std::vector<std::string> scores;
    Time shown = game.session.GetHourMin();
    // Even rounds are right and odd rounds wrong, so the right answers grow every second round
    // while the total grows each time: 1/1, 1/2, 2/3 and so on to 3/6.
    for (int round = 0; round < 6; ++round) {
        const bool right = round % 2 == 0;
        const AnswerOutcome outcome
            = game.answer(right ? RightHour(shown) : OtherHour(shown), RightMin(shown));
        scores.push_back(outcome.score.value_or("unchanged"));
        // The refused answer comes while the next question is due but not yet drawn. It must
        // neither change the score nor use up a seed.
        EXPECT_EQ(game.answer("x", "5").score, std::nullopt)
            << "a refused answer after round " << round;
        const Time next = game.session.GetHourMin();
        // The opening question took kFirstSeed, so round 0 leads to kFirstSeed + 1. A seed lost to
        // the refused answer would show here.
        EXPECT_EQ(next, tavimo::DrawQuestion(kFirstSeed + 1 + round)) << "round " << round;
        shown = next;
    }
    EXPECT_EQ(scores,
        (std::vector<std::string> {"Correct: 1/1", "Correct: 1/2", "Correct: 2/3", "Correct: 2/4",
            "Correct: 3/5", "Correct: 3/6"}));
}

TEST(QuizSession, TheClockStaysUntilTheAnswerIsFinished)
{
    Game game;
    const Time shown = game.session.GetHourMin();
    // Calls CheckAnswer directly, because Game::answer would finish the answer at once and leave
    // no time in between to test.
    const auto outcome = game.session.CheckAnswer(Wrong(shown.hour), "0");
    ASSERT_TRUE(outcome);
    // While the message is up, a repaint shows the time it names, and a second Enter is no
    // second answer.
    EXPECT_FALSE(game.session.QuestionDue());
    EXPECT_EQ(game.session.GetHourMin(), shown);
    EXPECT_EQ(game.session.CheckAnswer(Wrong(shown.hour), "0"), std::nullopt);
    EXPECT_EQ(game.session.JudgedCount(), 1);
    game.session.FinishAnswer();
    EXPECT_TRUE(game.session.QuestionDue());
    EXPECT_TRUE(game.session.CheckAnswer("1", "0").has_value()); // the next answer is taken
}

TEST(QuizSession, NothingHappensWhileABoxIsEmpty)
{
    Game game;
    const Time shown = game.session.GetHourMin();
    for (const auto &[hour, min] : {std::pair {"", "5"}, {"3", ""}, {"", ""}}) {
        // Ready and CheckAnswer have to agree: where Ready says no, CheckAnswer returns nothing
        // and counts nothing.
        EXPECT_FALSE(QuizSession::Ready(hour, min));
        EXPECT_EQ(game.session.CheckAnswer(hour, min), std::nullopt) << hour << ":" << min;
    }
    EXPECT_TRUE(QuizSession::Ready(" ", " ")); // blanks count as something
    EXPECT_EQ(game.session.JudgedCount(), 0);
    EXPECT_EQ(game.session.GetHourMin(), shown);
}

TEST(QuizSession, TheSoundSwitchGovernsTheCuesOfLaterAnswers)
{
    Game game;
    EXPECT_TRUE(game.session.SoundIsOn());
    // The caption names what the switch will do next, not the present state.
    EXPECT_EQ(game.session.SoundSwitchCaption(), "Turn Sound Off");
    game.session.SwitchSound();
    EXPECT_EQ(game.session.SoundSwitchCaption(), "Turn Sound On");

    Time shown = game.session.GetHourMin();
    AnswerOutcome silent = game.answer(RightHour(shown), RightMin(shown));
    EXPECT_EQ(silent.cue, std::nullopt);
    EXPECT_EQ(silent.score, "Correct: 1/1"); // judged and counted as with sound
    shown = game.session.GetHourMin();
    silent = game.answer(OtherHour(shown), RightMin(shown));
    EXPECT_EQ(silent.cue, std::nullopt);
    // Only the cue depends on the switch. The message still names the right time.
    EXPECT_EQ(silent.message, Reveal(shown));

    game.session.SwitchSound();
    shown = game.session.GetHourMin();
    EXPECT_EQ(game.answer(OtherHour(shown), RightMin(shown)).cue, Cue::Oops);
}

TEST(QuizSession, StartBeginsTheRunAfresh)
{
    Game game;
    const Time shown = game.session.GetHourMin();
    // A right answer and a switched-off sound come first, so that the counts and the sound differ
    // from the values Start has to restore.
    game.answer(RightHour(shown), RightMin(shown));
    game.session.SwitchSound();
    game.session.Start();
    EXPECT_EQ(game.session.JudgedCount(), 0);
    EXPECT_EQ(game.session.CorrectCount(), 0);
    EXPECT_TRUE(game.session.SoundIsOn());
    EXPECT_TRUE(game.session.QuestionDue());
}

TEST(QuizSession, WordsItsTextsInThePlayersLanguageAndDigits)
{
    // Collects the number passed along with each request for the reveal text. It is declared
    // before the session because the callback keeps a reference to it.
    std::vector<int> revealForms;
    // Stands in for a translation: it receives the English text and a number that selects the
    // form, and returns a pattern in which %1 and %2 are filled in later. Texts it does not know
    // come back in English.
    const auto german = [&revealForms](std::string_view english, int n) -> std::string {
        if (english == tavimo::kRevealPattern) {
            revealForms.push_back(n);
            return n == 1 ? "Es ist %1 Uhr %2 (eins)" : "Es ist %1 Uhr %2";
        }
        if (english == tavimo::kScorePattern)
            return "Richtig: %1 von %2";
        if (english == tavimo::kInputErrorText)
            return "Nur Zahlen, bitte";
        if (english == tavimo::kSoundOffCaption)
            return "Ton aus";
        return std::string(english);
    };
    std::uint32_t seed = 0;
    Time shown {};
    // A seed whose question is at one o'clock, for the hour's own form.
    while ((shown = tavimo::DrawQuestion(seed)).hour != 1)
        ++seed;
    // The seed is captured by value and never advances, so each draw would give the same one
    // o'clock question.
    QuizSession session(german, U'\u06F0', [seed] { return seed; }); // Persian digits
    EXPECT_EQ(session.SoundSwitchCaption(), "Ton aus");
    ASSERT_EQ(session.GetHourMin(), shown);

    const auto refused = session.CheckAnswer("x", "0");
    session.FinishAnswer();
    EXPECT_EQ(refused->message, "Nur Zahlen, bitte");

    // The question is at one o'clock, so hour 2 is wrong whatever the minutes are.
    const auto wrong = session.CheckAnswer("2", "0");
    // The padding zero must come from the Persian run as well: 5 minutes read as two Persian
    // digits, not as an ASCII 0 and a Persian 5.
    const std::string persianMinutes = shown.min < 10
        ? "\u06F0" + tavimo::WithDigits(std::to_string(shown.min), U'\u06F0')
        : tavimo::WithDigits(std::to_string(shown.min), U'\u06F0');
    EXPECT_EQ(wrong->message, "Es ist \u06F1 Uhr " + persianMinutes + " (eins)");
    // Zero of one: the refused answer before this was not counted.
    EXPECT_EQ(wrong->score, "Richtig: \u06F0 von \u06F1");
    // Every hour's form was asked for once, so a language whose words change with the hour
    // reveals each time in its own form.
    for (int hour = 1; hour <= 12; ++hour)
        EXPECT_EQ(std::count(revealForms.begin(), revealForms.end(), hour), 1) << "hour " << hour;
}

} // namespace
