// What the web page calls in the quiz's core. Plain values cross over: numbers, strings, and
// objects with named fields.
#include "clockgeometry.h"
#include "digits.h"
#include "judging.h"
#include "language.h"
#include "question.h"
#include "quizsession.h"
#include "soundcues.h"
#include "splashcountdown.h"
#include "texts.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

using namespace emscripten;

// Turns the core's types into plain values that JavaScript can hold, and registers them with
// Embind under the names the page calls. Enums cross as words, colours as CSS strings and absent
// optional texts as empty strings. The free functions keep no state here: those that take a locale
// turn it into a zero digit with SchoolDigitZero and pass that to the core. A running quiz lives
// in WebQuizSession, which wraps one core session, so its question, answer and sound calls must go
// to the same object.
struct WebShape {
    std::string kind; // "ellipse", "text" or "line"
    std::string colour; // CSS "#rrggbb"
    int penWidth;
    std::string fill;
    int fontPoints;
    // Filled from the core shape's from point, then its to point.
    int x1, y1, x2, y2;
    std::string text;
    std::string usual; // the text in 0-9, whose place it takes
};

// Expects each part in 0 to 255, since a larger one would index kHex past its sixteen digits.
std::string Css(tavimo::Colour c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string css = "#";
    for (const int part : {c.red, c.green, c.blue}) {
        // The high four bits come first, and a leading zero is kept so that the result has seven
        // characters: 10 gives "0a" and 224 gives "e0".
        css += kHex[part >> 4];
        css += kHex[part & 15];
    }
    return css;
}

// `locale`, here and below, picks the digits numbers are written in: the player's language that
// chose the translation (see ChosenLocale), or the translation's name, empty for English.
std::vector<WebShape> ClockFace(int hour, int min, const std::string &locale)
{
    std::vector<WebShape> shapes;
    for (const tavimo::ClockShape &s :
        tavimo::ClockFace(hour, min, tavimo::SchoolDigitZero(locale))) {
        // Any kind other than Ellipse and Text becomes "line", so a kind added to the core needs
        // its own case here.
        const char *kind = s.kind == tavimo::ClockShape::Kind::Ellipse ? "ellipse"
            : s.kind == tavimo::ClockShape::Kind::Text                 ? "text"
                                                                       : "line";
        // The values are matched to WebShape's fields by position. Two numbers swapped here, or
        // two int fields reordered there, would still compile and misplace the shape.
        shapes.push_back({kind, Css(s.colour), s.penWidth, Css(s.fill), s.fontPoints, s.from.x,
            s.from.y, s.to.x, s.to.y, s.text, s.usual});
    }
    return shapes;
}

// With no default label, the compiler can warn when a verdict is added to the enum but not handled
// here.
std::string VerdictName(tavimo::Verdict verdict)
{
    switch (verdict) {
    case tavimo::Verdict::Right:
        return "right";
    case tavimo::Verdict::Wrong:
        return "wrong";
    case tavimo::Verdict::InputError:
        break;
    }
    return "inputError";
}

// What an answer asks of the page (see AnswerOutcome); an empty text stands for none.
struct WebOutcome {
    std::string verdict; // "right", "wrong", "inputError", or "none" when nothing was judged
    std::string cue; // the cue's sound file
    std::string message;
    std::string score;
    bool newQuestion = false;
};

// The page's run of the quiz. translate(english, n) gives one of the core's texts in the
// player's language (asked for only while it is made); locale picks the digits.
class WebQuizSession {
public:
    // The lambda holds translate by reference, which is good only while the constructor runs, so
    // the session must not call it later. The view is copied into a std::string because Embind
    // passes that to JavaScript as a string.
    WebQuizSession(const val &translate, const std::string &locale)
        : m_session([&translate](std::string_view english,
                        int n) { return translate(std::string(english), n).as<std::string>(); },
            tavimo::SchoolDigitZero(locale))
    {
    }

    tavimo::Time question() { return m_session.GetHourMin(); }
    bool ready(const std::string &hourText, const std::string &minText) const
    {
        // Called on the class, not on m_session, so the result does not depend on this session's
        // question or score.
        return tavimo::QuizSession::Ready(hourText, minText);
    }
    WebOutcome checkAnswer(const std::string &hourText, const std::string &minText)
    {
        const auto outcome = m_session.CheckAnswer(hourText, minText);
        // Only the verdict is set; the texts stay empty and newQuestion stays false.
        if (!outcome)
            return {"none"};
        // The cue is optional and is dereferenced only after the test.
        return {VerdictName(outcome->verdict),
            outcome->cue ? std::string(tavimo::WebCueFile(*outcome->cue)) : std::string(),
            outcome->message.value_or(""), outcome->score.value_or(""), outcome->newQuestion};
    }
    void finishAnswer() { m_session.FinishAnswer(); }
    void switchSound() { m_session.SwitchSound(); }
    std::string soundSwitchCaption() const { return m_session.SoundSwitchCaption(); }

private:
    tavimo::QuizSession m_session;
};

// The braces build the time by position, hour first.
std::string RevealText(int hour, int min, const std::string &pattern, const std::string &locale)
{
    return tavimo::RevealText({hour, min}, pattern, tavimo::SchoolDigitZero(locale));
}

// Both counts are ints, so the compiler will not notice if correct and judged change places.
std::string ScoreText(
    int correct, int judged, const std::string &pattern, const std::string &locale)
{
    return tavimo::ScoreText(correct, judged, pattern, tavimo::SchoolDigitZero(locale));
}

std::string WithDigits(const std::string &text, const std::string &locale)
{
    return tavimo::WithDigits(text, tavimo::SchoolDigitZero(locale));
}

std::string ChosenLocale(const std::vector<std::string> &preferred, const std::string &translation)
{
    return tavimo::ChosenLocale(preferred, translation);
}

std::string CueFile(bool applause)
{
    return std::string(tavimo::WebCueFile(applause ? tavimo::Cue::Applause : tavimo::Cue::Oops));
}

std::string ChooseTranslation(
    const std::vector<std::string> &preferred, const std::vector<std::string> &shipped)
{
    return tavimo::ChooseTranslation(preferred, shipped);
}

std::vector<std::string> TranslationFaces(const std::string &language)
{
    // Only a vector of std::string is registered for the page, so each face is converted into one.
    const auto faces = tavimo::TranslationFaces(language);
    return {faces.begin(), faces.end()};
}

std::string Text(const std::string &name)
{
    if (name == "inputError")
        return std::string(tavimo::kInputErrorText);
    if (name == "reveal")
        return std::string(tavimo::kRevealPattern);
    if (name == "score")
        return std::string(tavimo::kScorePattern);
    if (name == "soundOff")
        return std::string(tavimo::kSoundOffCaption);
    if (name == "soundOn")
        return std::string(tavimo::kSoundOnCaption);
    if (name == "clock")
        return std::string(tavimo::kClockName);
    if (name == "failed")
        return std::string(tavimo::kPageFailedText);
    // An unknown or misspelt name gives an empty string, not an error.
    return {};
}

} // namespace

// The quoted names are what the page's script uses. A C++ function can be renamed freely, but a
// changed string breaks its callers.
EMSCRIPTEN_BINDINGS(tavimo_core)
{
    value_object<tavimo::Time>("Time")
        .field("hour", &tavimo::Time::hour)
        .field("min", &tavimo::Time::min);
    value_object<WebShape>("Shape")
        .field("kind", &WebShape::kind)
        .field("colour", &WebShape::colour)
        .field("penWidth", &WebShape::penWidth)
        .field("fill", &WebShape::fill)
        .field("fontPoints", &WebShape::fontPoints)
        .field("x1", &WebShape::x1)
        .field("y1", &WebShape::y1)
        .field("x2", &WebShape::x2)
        .field("y2", &WebShape::y2)
        .field("text", &WebShape::text)
        .field("usual", &WebShape::usual);
    // A registered vector reaches JavaScript as a handle read with size() and get(), not as an
    // array, and the page must call delete() on it to free the memory.
    register_vector<WebShape>("Shapes");
    value_object<WebOutcome>("Outcome")
        .field("verdict", &WebOutcome::verdict)
        .field("cue", &WebOutcome::cue)
        .field("message", &WebOutcome::message)
        .field("score", &WebOutcome::score)
        .field("newQuestion", &WebOutcome::newQuestion);
    // Unlike the value objects, this crosses as a handle to a C++ object that keeps its state
    // between calls and lasts until the page calls delete().
    class_<WebQuizSession>("QuizSession")
        .constructor<const val &, const std::string &>()
        .function("question", &WebQuizSession::question)
        .function("ready", &WebQuizSession::ready)
        .function("checkAnswer", &WebQuizSession::checkAnswer)
        .function("finishAnswer", &WebQuizSession::finishAnswer)
        .function("switchSound", &WebQuizSession::switchSound)
        .function("soundSwitchCaption", &WebQuizSession::soundSwitchCaption);
    register_vector<std::string>("Strings");

    function("clockFace", &ClockFace);
    function("revealText", &RevealText);
    function("scoreText", &ScoreText);
    function("withDigits", &WithDigits);
    function("chosenLocale", &ChosenLocale);
    function("cueFile", &CueFile);
    // The unary plus turns the lambda into a function pointer, from which Embind deduces the
    // signature. This version takes the sound state as an argument, so it needs no session.
    function(
        "soundSwitchCaption", +[](bool on) { return std::string(tavimo::SoundSwitchCaption(on)); });
    function("chooseTranslation", &ChooseTranslation);
    function("translationFaces", &TranslationFaces);
    function("text", &Text);
    function(
        "splashTicksCounted", +[] { return tavimo::kSplashTicksCounted; });
    function(
        "splashTickMilliseconds", +[] { return tavimo::kSplashTickMilliseconds; });
    // Embind passes a lone char as a number, so the letter is wrapped in a string of length one.
    function(
        "soundShortcutLetter", +[] { return std::string(1, tavimo::kSoundShortcutLetter); });
    function(
        "smallestHintPixels", +[] { return tavimo::kSmallestHintPixels; });
    // The square from the window's corner that holds the clock, centred on the clock's centre.
    function(
        "clockSize", +[] { return 2 * tavimo::kClockCentre.x; });
}
