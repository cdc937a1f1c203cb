#pragma once

#include "question.h"
#include "texts.h"

#include <string>
#include <string_view>

namespace tavimo {

enum class Verdict {
    Right,
    Wrong,
    InputError, // a text that was looked at is not a number; nothing is counted
};

// An answer is only judged once both boxes hold something (blanks count as something).
bool BothBoxesFilled(std::string_view hourText, std::string_view minText);

// Judges the hour first; the minute text is only read when the hour is right, so letters in the
// minutes beside a wrong hour make a wrong answer, not an input error. The texts are UTF-8; any
// decimal digit in them reads as its ASCII digit.
Verdict Judge(Time question, std::string_view hourText, std::string_view minText);

// What the player is told: the pattern (English unless a translation is given, see texts.h)
// with the numbers filled in, in the digits that start at zero (see SchoolDigitZero). The
// minutes below ten get a zero in front.
std::string RevealText(Time question, std::string_view pattern = kRevealPattern,
    char32_t zero = U'0'); // "The Time Is: 7 : 05"
std::string ScoreText(int correct, int judged, std::string_view pattern = kScorePattern,
    char32_t zero = U'0'); // "Correct: 3/5"

} // namespace tavimo
