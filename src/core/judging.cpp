/*
 * Judges a typed answer against the question and words the messages that give the solution and the
 * score. Judge maps the player's digits to ASCII before StrToInt parses them; the two text
 * functions go the other way with WithDigits and then fill the pattern. No score is held here, so
 * the counts come from the caller.
 */
#include "judging.h"

#include "answertext.h"
#include "digits.h"

namespace tavimo {

bool BothBoxesFilled(std::string_view hourText, std::string_view minText)
{
    return !hourText.empty() && !minText.empty();
}

Verdict Judge(Time question, std::string_view hourText, std::string_view minText)
{
    const auto hour = StrToInt(AsciiDigits(hourText));
    if (!hour)
        return Verdict::InputError;
    if (*hour != question.hour)
        return Verdict::Wrong;
    const auto min = StrToInt(AsciiDigits(minText));
    if (!min)
        return Verdict::InputError;
    return *min == question.min ? Verdict::Right : Verdict::Wrong;
}

std::string RevealText(Time question, std::string_view pattern, char32_t zero)
{
    // The zero is put in front before WithDigits runs, so that it is translated too: 5 becomes
    // "05", then both digits change script.
    std::string minutes = std::to_string(question.min);
    if (question.min < 10)
        minutes.insert(minutes.begin(), '0');
    return Fill(
        pattern, WithDigits(std::to_string(question.hour), zero), WithDigits(minutes, zero));
}

std::string ScoreText(int correct, int judged, std::string_view pattern, char32_t zero)
{
    return Fill(pattern, WithDigits(std::to_string(correct), zero),
        WithDigits(std::to_string(judged), zero));
}

} // namespace tavimo
