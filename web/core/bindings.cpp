// What the web page calls in the quiz's core. Plain values cross over: numbers, strings, and
// objects with named fields.
#include "clockgeometry.h"
#include "judging.h"
#include "language.h"
#include "question.h"
#include "soundcues.h"
#include "splashcountdown.h"
#include "texts.h"

#include <emscripten/bind.h>

#include <string>
#include <vector>

namespace {

using namespace emscripten;

// A flat form of tavimo::ClockShape, with the kind and colours as strings. ClockFace fills it by
// position, so the order of the members matters: swapping two of the same type would still compile
// but mix up their values.
struct WebShape {
    std::string kind; // "ellipse", "text" or "line"
    std::string colour; // CSS "#rrggbb"
    int penWidth;
    std::string fill;
    int fontPoints;
    int x1, y1, x2, y2;
    std::string text;
    std::string usual; // the text in 0-9, whose place it takes
};

// Writes each part as two hex digits, high four bits first: 255, 251, 240 gives "#fffbf0". Parts
// must lie within 0 to 255, as a larger one would index past the end of kHex.
std::string Css(tavimo::Colour c)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string css = "#";
    for (const int part : {c.red, c.green, c.blue}) {
        css += kHex[part >> 4];
        css += kHex[part & 15];
    }
    return css;
}

// `language` is the translation's name, empty for English: it picks the numerals' digits.
std::vector<WebShape> ClockFace(int hour, int min, const std::string &language)
{
    std::vector<WebShape> shapes;
    for (const tavimo::ClockShape &s :
        tavimo::ClockFace(hour, min, tavimo::SchoolDigitZero(language))) {
        // Any kind other than Ellipse and Text comes out as "line", so a kind added to the core
        // needs its own branch here.
        const char *kind = s.kind == tavimo::ClockShape::Kind::Ellipse ? "ellipse"
            : s.kind == tavimo::ClockShape::Kind::Text                 ? "text"
                                                                       : "line";
        shapes.push_back({kind, Css(s.colour), s.penWidth, Css(s.fill), s.fontPoints, s.from.x,
            s.from.y, s.to.x, s.to.y, s.text, s.usual});
    }
    return shapes;
}

// The seed is a double, as JavaScript numbers are. The cast drops the fraction, so 3.9 becomes 3,
// and the whole part must fit in 0 to 4294967295, because converting a value outside that range is
// undefined.
tavimo::Time DrawQuestion(double seed)
{
    // The tavimo:: prefix is essential: without it the name would mean this wrapper, which would
    // call itself. The same goes for the other wrappers that share a core function's name.
    return tavimo::DrawQuestion(static_cast<std::uint32_t>(seed));
}

std::string Judge(int hour, int min, const std::string &hourText, const std::string &minText)
{
    // InputError leaves the switch for the final return, so a string comes back on every path.
    // Having no default lets the compiler warn when a new verdict is not handled.
    switch (tavimo::Judge({hour, min}, hourText, minText)) {
    case tavimo::Verdict::Right:
        return "right";
    case tavimo::Verdict::Wrong:
        return "wrong";
    case tavimo::Verdict::InputError:
        break;
    }
    return "inputError";
}

// The caller supplies the pattern, so a translated one can take the place of the one
// Text("reveal") returns, while `language` separately selects the digits.
std::string RevealText(int hour, int min, const std::string &pattern, const std::string &language)
{
    return tavimo::RevealText({hour, min}, pattern, tavimo::SchoolDigitZero(language));
}

std::string ScoreText(
    int correct, int judged, const std::string &pattern, const std::string &language)
{
    return tavimo::ScoreText(correct, judged, pattern, tavimo::SchoolDigitZero(language));
}

std::string CueFile(bool applause)
{
    return std::string(tavimo::CueFile(applause ? tavimo::Cue::Applause : tavimo::Cue::Oops));
}

std::string ChooseTranslation(
    const std::vector<std::string> &preferred, const std::vector<std::string> &shipped)
{
    return tavimo::ChooseTranslation(preferred, shipped);
}

std::vector<std::string> TranslationFaces(const std::string &language)
{
    // Copies the faces into the vector type registered below as "Strings", the form in which they
    // can cross to the page.
    const auto faces = tavimo::TranslationFaces(language);
    return {faces.begin(), faces.end()};
}

// Looks up a core text by a key that the page must spell exactly. An unknown key gives an empty
// string and no error, so a misspelling shows only as missing text.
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
    return {};
}

} // namespace

// The quoted names are what JavaScript sees, so renaming a C++ function or member leaves the page
// working as long as its string stays the same.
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
    // Unlike the value objects, which are copied into plain objects, a registered vector reaches
    // the page as a handle, read with size() and get() and released with delete().
    register_vector<WebShape>("Shapes");
    register_vector<std::string>("Strings");

    function("clockFace", &ClockFace);
    function("drawQuestion", &DrawQuestion);
    // The unary plus turns the lambda, which captures nothing, into a plain function pointer, the
    // form that function() accepts here.
    function(
        "bothBoxesFilled",
        +[](const std::string &h, const std::string &m) { return tavimo::BothBoxesFilled(h, m); });
    function("judge", &Judge);
    function("revealText", &RevealText);
    function("scoreText", &ScoreText);
    function("cueFile", &CueFile);
    function("cueWanted", &tavimo::CueWanted);
    function(
        "soundSwitchCaption", +[](bool on) { return std::string(tavimo::SoundSwitchCaption(on)); });
    function("chooseTranslation", &ChooseTranslation);
    function("translationFaces", &TranslationFaces);
    function("text", &Text);
    // The constants are exported as functions without arguments, so the page has to call them to
    // get the number.
    function(
        "splashTicksCounted", +[] { return tavimo::kSplashTicksCounted; });
    function(
        "splashTickMilliseconds", +[] { return tavimo::kSplashTickMilliseconds; });
    function(
        "smallestHintPixels", +[] { return tavimo::kSmallestHintPixels; });
    // The square from the window's corner that holds the clock, centred on the clock's centre.
    function(
        "clockSize", +[] { return 2 * tavimo::kClockCentre.x; });
}
