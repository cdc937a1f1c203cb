#include "judging.h"

#include "answertext.h"

namespace tavimo {

bool BothBoxesFilled(std::string_view hourText, std::string_view minText)
{
    return !hourText.empty() && !minText.empty();
}

Verdict Judge(Time question, std::string_view hourText, std::string_view minText)
{
    const auto hour = StrToInt(hourText);
    if (!hour)
        return Verdict::InputError;
    if (*hour != question.hour)
        return Verdict::Wrong;
    const auto min = StrToInt(minText);
    if (!min)
        return Verdict::InputError;
    return *min == question.min ? Verdict::Right : Verdict::Wrong;
}

std::string MinutesText(int min)
{
    std::string text = std::to_string(min);
    if (min < 10)
        text.insert(text.begin(), '0');
    return text;
}

std::string RevealText(Time question)
{
    return Fill(kRevealPattern, std::to_string(question.hour), MinutesText(question.min));
}

std::string ScoreText(int correct, int judged)
{
    return Fill(kScorePattern, std::to_string(correct), std::to_string(judged));
}

} // namespace tavimo
