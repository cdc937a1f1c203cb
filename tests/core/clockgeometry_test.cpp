#include "clockgeometry.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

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

} // namespace
