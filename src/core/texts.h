#pragma once

#include <string>
#include <string_view>

// Every text of the quiz that is built from data, in English, the language the program is
// written in and falls back to. The windows show each through Qt's translation in the context
// kTextContext; TAVIMO_TEXT marks them for Qt's translation tools (lupdate is told that it stands
// for QT_TRANSLATE_NOOP) while the core stays free of Qt. %1 and %2 are filled in, in order.
#define TAVIMO_TEXT(context, text) text
// The same for a text whose wording may depend on a number (Qt's numerus forms, read as
// QT_TRANSLATE_N_NOOP); the revealed time's depends on the hour.
#define TAVIMO_TEXT_N(context, text) text

namespace tavimo {

inline constexpr const char *kTextContext = "Quiz";

// The hint under the answer boxes is made smaller to fit its place, but never smaller than this
// many pixels: smaller is hard for a child to read. A text that still does not fit is shortened.
inline constexpr int kSmallestHintPixels = 11;

//: Shown to a child of 6 to 9 in a message box when a box holds something that is not a number.
inline constexpr std::string_view kInputErrorText = TAVIMO_TEXT("Quiz",
    "Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again");
//: The right time, shown to the child after a wrong answer. %1 is the hour (1 to 12, never
//: padded), %2 the minutes (always two digits); write the time as your language says a clock's
//: time. The forms are chosen by the hour, for languages whose words change with it.
inline constexpr std::string_view kRevealPattern = TAVIMO_TEXT_N("Quiz", "The Time Is: %1 : %2");
//: The score line: %1 right answers of %2 given. The same word as the score line's caption
//: "Correct:" before the first answer.
inline constexpr std::string_view kScorePattern = TAVIMO_TEXT("Quiz", "Correct: %1/%2");
//: A link-style switch; it names what a click does, not how the sound is now.
inline constexpr std::string_view kSoundOffCaption = TAVIMO_TEXT("Quiz", "Turn Sound Off");
//: A link-style switch; it names what a click does, not how the sound is now.
inline constexpr std::string_view kSoundOnCaption = TAVIMO_TEXT("Quiz", "Turn Sound On");
//: Printed in a terminal for a grown-up when the program cannot open a window.
inline constexpr std::string_view kNoDisplayText = TAVIMO_TEXT("Quiz",
    "Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is "
    "set.");
//: Shown in the web page in place of its opening picture when a file of the page could not be
//: loaded or the quiz could not start. Read by a child of 6 to 9 and the grown-up helping: short,
//: plain words.
inline constexpr std::string_view kPageFailedText
    = TAVIMO_TEXT("Quiz", "Tavimo could not start. Please load the page again.");
//: The name of the clock picture, read out by screen readers. Only what it is, never the time it
//: shows: the child is asked to read that.
inline constexpr std::string_view kClockName = TAVIMO_TEXT("Quiz", "The clock");

// The pattern with %1 and %2 replaced by the two values.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second);

} // namespace tavimo
