/*
 * Turns a time into pixels. HourHandEnd and MinuteHandEnd change it to an angle, which HandEnd
 * projects from the clock's centre; ClockFace puts both ends and the fixed numerals into one list
 * of shapes. A later shape in the list covers an earlier one.
 */
#include "clockgeometry.h"

#include "digits.h"

#include <cmath>
#include <iterator>

namespace tavimo {
namespace {

constexpr double kPi = 3.14;

// Degrees clockwise from 3 o'clock, y growing downwards; the result is truncated toward zero.
Point HandEnd(double degrees, double reachX, double reachY)
{
    const double radians = degrees * kPi / 180;
    // The centre is added before the cast, so truncation drops the fraction of a positive
    // coordinate, alike on both sides of the centre.
    return {static_cast<int>(std::cos(radians) * reachX + kClockCentre.x),
        static_cast<int>(std::sin(radians) * reachY + kClockCentre.y)};
}

} // namespace

Point HourHandEnd(int hour, int min)
{
    // Dividing by 60.0 keeps the fraction, so the hand moves between numerals: 3:30 gives 3.5
    // hours, and 3.5 * 30 - 90 = 15 degrees. With pi at 3.14 a full turn is not exact: hour 12
    // ends at (274, 140), hour 0 at (275, 140).
    const double adjHours = min / 60.0 + hour;
    return HandEnd(adjHours * 30 - 90, 130, 135);
}

Point MinuteHandEnd(int min)
{
    // Minute 15 gives 0 degrees and the end (450, 275); minute 0 gives -90 degrees and (275, 115).
    const int degrees = min * 6 - 90;
    return HandEnd(degrees, 175, 160);
}

namespace {

struct Numeral {
    std::string_view text;
    Point cell; // top-left corner of its text cell
};

// In the order they are drawn.
constexpr Numeral kNumerals[] = {
    {"12", {254, 59}},
    {"1", {363, 83}},
    {"2", {425, 153}},
    {"3", {457, 250}},
    {"4", {425, 347}},
    {"5", {362, 417}},
    {"6", {260, 440}},
    {"7", {165, 417}},
    {"8", {96, 347}},
    {"9", {70, 250}},
    {"10", {95, 153}},
    {"11", {165, 83}},
};

constexpr Colour kBlack {0, 0, 0};
constexpr int kNumeralPoints = 30;

} // namespace

std::vector<ClockShape> ClockFace(int hour, int min, char32_t zero)
{
    using Kind = ClockShape::Kind;
    std::vector<ClockShape> shapes;
    // The numerals plus the face, two hands and the hub, so the vector never has to grow.
    shapes.reserve(std::size(kNumerals) + 4);
    shapes.push_back({.kind = Kind::Ellipse,
        .colour = kBlack,
        .penWidth = 10,
        .fill = kFaceColour,
        .from = kClockBoxFrom,
        .to = kClockBoxTo});
    for (const Numeral &numeral : kNumerals)
        shapes.push_back({.kind = Kind::Text,
            .colour = kNumeralColour,
            .fontPoints = kNumeralPoints,
            .from = numeral.cell,
            .text = WithDigits(numeral.text, zero),
            .usual = std::string(numeral.text)});
    shapes.push_back({.kind = Kind::Line,
        .colour = kHourHandColour,
        .penWidth = 25,
        .from = kClockCentre,
        .to = HourHandEnd(hour, min)});
    shapes.push_back({.kind = Kind::Line,
        .colour = kMinuteHandColour,
        .penWidth = 10,
        .from = kClockCentre,
        .to = MinuteHandEnd(min)});
    // The hub keeps the face's fill; its wide outline makes it a black disc.
    shapes.push_back({.kind = Kind::Ellipse,
        .colour = kBlack,
        .penWidth = 20,
        .fill = kFaceColour,
        .from = {265, 265},
        .to = {285, 285}});
    return shapes;
}

} // namespace tavimo
