#include "clockgeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tavimo {
void PrintTo(const Point &p, std::ostream *os)
{
    *os << "(" << p.x << ", " << p.y << ")";
}
} // namespace tavimo

namespace {

using tavimo::Point;

struct MinuteCase {
    int min;
    Point end;
};

class MinuteHandEndTest : public testing::TestWithParam<MinuteCase> { };

TEST_P(MinuteHandEndTest, EndsAtTheKnownPixel)
{
    EXPECT_EQ(tavimo::MinuteHandEnd(GetParam().min), GetParam().end);
}

// Every minute the quiz can ask; 15 is exact (angle 0), 30 truncates to 434 rather than 435.
INSTANTIATE_TEST_SUITE_P(EveryMinuteValue, MinuteHandEndTest,
    testing::Values(MinuteCase {0, {275, 115}}, MinuteCase {5, {362, 136}},
        MinuteCase {10, {426, 195}}, MinuteCase {15, {450, 275}}, MinuteCase {20, {426, 354}},
        MinuteCase {25, {362, 413}}, MinuteCase {30, {275, 434}}, MinuteCase {35, {187, 413}},
        MinuteCase {40, {123, 355}}, MinuteCase {45, {100, 275}}, MinuteCase {50, {123, 195}},
        MinuteCase {55, {187, 136}}),
    [](const auto &info) { return "min" + std::to_string(info.param.min); });

struct HourCase {
    int hour;
    int min;
    Point end;
};

class HourHandEndTest : public testing::TestWithParam<HourCase> { };

TEST_P(HourHandEndTest, EndsAtTheKnownPixel)
{
    EXPECT_EQ(tavimo::HourHandEnd(GetParam().hour, GetParam().min), GetParam().end);
}

// Every full hour (3:00 exact, 6:00 truncates to 409, 12:00 to 274) and times between hours.
INSTANTIATE_TEST_SUITE_P(FullHoursAndBetween, HourHandEndTest,
    testing::Values(HourCase {1, 0, {340, 158}}, HourCase {2, 0, {387, 207}},
        HourCase {3, 0, {405, 275}}, HourCase {4, 0, {387, 342}}, HourCase {5, 0, {340, 391}},
        HourCase {6, 0, {275, 409}}, HourCase {7, 0, {210, 391}}, HourCase {8, 0, {162, 342}},
        HourCase {9, 0, {145, 275}}, HourCase {10, 0, {162, 207}}, HourCase {11, 0, {209, 158}},
        HourCase {12, 0, {274, 140}}, HourCase {6, 30, {241, 405}}, HourCase {9, 45, {154, 223}},
        HourCase {1, 5, {344, 161}}, HourCase {2, 55, {404, 269}}, HourCase {11, 55, {269, 140}}),
    [](const auto &info) {
        return "at" + std::to_string(info.param.hour) + "h" + std::to_string(info.param.min);
    });

// What every front end draws: the face, the numerals clockwise from 12, the hour hand, the minute
// hand over it, the hub over both; the hands from the centre to the pixels above.
TEST(ClockFace, DrawsTheFaceNumeralsHandsAndHubInThatOrder)
{
    using Kind = tavimo::ClockShape::Kind;
    const std::vector<tavimo::ClockShape> shapes = tavimo::ClockFace(10, 25);
    ASSERT_EQ(shapes.size(), 16U);

    EXPECT_EQ(shapes.front().kind, Kind::Ellipse);
    EXPECT_EQ(shapes.front().fill, tavimo::kFaceColour);
    EXPECT_EQ(shapes.front().penWidth, 10); // the ring spans radius 220 to 230
    std::string numerals;
    for (std::size_t i = 1; i <= 12; ++i) {
        EXPECT_EQ(shapes[i].kind, Kind::Text);
        numerals += std::string(shapes[i].text) + ' ';
    }
    EXPECT_EQ(numerals, "12 1 2 3 4 5 6 7 8 9 10 11 ");

    const tavimo::ClockShape &hourHand = shapes[13];
    const tavimo::ClockShape &minuteHand = shapes[14];
    EXPECT_EQ(hourHand.kind, Kind::Line);
    EXPECT_EQ(hourHand.colour, tavimo::kHourHandColour);
    EXPECT_EQ(hourHand.from, tavimo::kClockCentre);
    EXPECT_EQ(hourHand.to, tavimo::HourHandEnd(10, 25));
    EXPECT_EQ(minuteHand.colour, tavimo::kMinuteHandColour);
    EXPECT_EQ(minuteHand.to, tavimo::MinuteHandEnd(25));
    EXPECT_EQ(hourHand.penWidth, 25);
    EXPECT_EQ(minuteHand.penWidth, 10);

    const tavimo::ClockShape &hub = shapes.back();
    EXPECT_EQ(hub.kind, Kind::Ellipse);
    EXPECT_EQ(hub.penWidth, 20); // round a 20 px box: a black disc 40 px across
    EXPECT_EQ(hub.to.x - hub.from.x, 20);
    EXPECT_EQ(hub.from.x + hub.to.x, 2 * tavimo::kClockCentre.x); // centred on the hands' start
    EXPECT_EQ(hub.from.y + hub.to.y, 2 * tavimo::kClockCentre.y);
}

// A face in other digits differs from the usual one in its numerals' text alone.
TEST(ClockFace, NumeralsInOtherDigitsKeepTheirCells)
{
    const std::vector<tavimo::ClockShape> usual = tavimo::ClockFace(4, 50);
    std::vector<tavimo::ClockShape> khmer = tavimo::ClockFace(4, 50, U'\u17E0');
    ASSERT_EQ(khmer.size(), usual.size());
    EXPECT_EQ(khmer[1].text, "១២");
    EXPECT_EQ(khmer[10].text, "៩");
    EXPECT_EQ(khmer[1].usual, "12"); // the numeral whose place it takes
    for (std::size_t i = 1; i <= 12; ++i)
        khmer[i].text = usual[i].text;
    EXPECT_EQ(khmer, usual);
}

} // namespace
