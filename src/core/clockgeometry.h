#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tavimo {

struct Point {
    int x;
    int y;

    friend bool operator==(const Point &, const Point &) = default;
};

// The clock face is drawn at fixed pixels: centre (275, 275) inside the box (50, 50)-(500, 500).
inline constexpr Point kClockCentre {275, 275};
inline constexpr Point kClockBoxFrom {50, 50};
inline constexpr Point kClockBoxTo {500, 500};

// Where the hands end for a time. The reaches differ horizontally and vertically and the angle
// uses pi = 3.14, so these are the exact pixels the clock has always shown, not a true circle.
Point HourHandEnd(int hour, int min);
Point MinuteHandEnd(int min);

struct Colour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;

    friend bool operator==(const Colour &, const Colour &) = default;
};

// The face and numeral colours are fixed so the clock looks the same under any desktop theme.
inline constexpr Colour kFaceColour {224, 255, 255};
// The cream behind the clock and the splash picture.
inline constexpr Colour kWindowColour {255, 251, 240};
inline constexpr Colour kNumeralColour {0, 0, 0};
inline constexpr Colour kHourHandColour {255, 0, 0};
inline constexpr Colour kMinuteHandColour {0, 128, 0};

// One thing the clock is drawn with. Every front end draws the same list in its order, so the
// clock is defined once: lines and outlines with round ends, text placed by the top-left corner of
// its cell in a sans-serif face at the given size in points (1/72 inch at 96 pixels an inch).
struct ClockShape {
    enum class Kind { Ellipse, Text, Line };

    Kind kind;
    Colour colour; // the outline or line; the text's ink
    int penWidth = 0; // of the outline or line
    Colour fill {}; // inside the ellipse
    int fontPoints = 0; // of the text
    Point from {}; // the ellipse's box, corner to corner; the line's ends; the text
    Point to {}; // cell's top-left corner (from) only
    std::string text {}; // numerals only
    std::string usual {}; // numerals only: the same numeral in 0-9, whose place the text takes

    friend bool operator==(const ClockShape &, const ClockShape &) = default;
};

// The clock showing the time: the face with its ring, the twelve numerals, the hour hand, the
// minute hand over it, and the hub over both. The numerals are written in the digits that start
// at zero (see SchoolDigitZero), each in the same cell whatever its digits.
std::vector<ClockShape> ClockFace(int hour, int min, char32_t zero = U'0');

} // namespace tavimo
