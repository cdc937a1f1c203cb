#pragma once

#include <string>
#include <string_view>

// Every text of the quiz that is built from data, in English, the language the program is
// written in and falls back to. The windows show each through Qt's translation in the context
// kTextContext; TAVIMO_TEXT marks them for Qt's translation tools (lupdate is told that it stands
// for QT_TRANSLATE_NOOP) while the core stays free of Qt. %1 and %2 are filled in, in order.
#define TAVIMO_TEXT(context, text) text

namespace tavimo {

inline constexpr const char *kTextContext = "Quiz";

inline constexpr std::string_view kInputErrorText = TAVIMO_TEXT("Quiz",
    "Something Other Than A Number Was Entered - The Answer Boxes Are Cleared - Please Try Again");
inline constexpr std::string_view kRevealPattern = TAVIMO_TEXT("Quiz", "The Time Is: %1 : %2");
inline constexpr std::string_view kScorePattern = TAVIMO_TEXT("Quiz", "Correct: %1/%2");
inline constexpr std::string_view kSoundOffCaption = TAVIMO_TEXT("Quiz", "Turn Sound Off");
inline constexpr std::string_view kSoundOnCaption = TAVIMO_TEXT("Quiz", "Turn Sound On");
inline constexpr std::string_view kNoDisplayText = TAVIMO_TEXT("Quiz",
    "Tavimo needs a graphical display, and none was found: neither DISPLAY nor WAYLAND_DISPLAY is "
    "set.");

// The pattern with %1 and %2 replaced by the two values.
std::string Fill(std::string_view pattern, std::string_view first, std::string_view second);

} // namespace tavimo
