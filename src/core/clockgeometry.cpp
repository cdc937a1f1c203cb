#include "clockgeometry.h"

#include <cmath>

namespace tavimo {
namespace {

constexpr double kPi = 3.14;

// Degrees clockwise from 3 o'clock, y growing downwards; the result is truncated toward zero.
Point HandEnd(double degrees, double reachX, double reachY)
{
    const double radians = degrees * kPi / 180;
    return {static_cast<int>(std::cos(radians) * reachX + kClockCentre.x),
        static_cast<int>(std::sin(radians) * reachY + kClockCentre.y)};
}

} // namespace

Point HourHandEnd(int hour, int min)
{
    const double adjHours = min / 60.0 + hour;
    return HandEnd(adjHours * 30 - 90, 130, 135);
}

Point MinuteHandEnd(int min)
{
    const int degrees = min * 6 - 90;
    return HandEnd(degrees, 175, 160);
}

} // namespace tavimo
