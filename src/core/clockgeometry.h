#pragma once

namespace tavimo {

struct Point {
    int x;
    int y;

    friend bool operator==(const Point &, const Point &) = default;
};

// The clock face is drawn at fixed pixels: centre (275, 275) inside the box (50, 50)-(500, 500).
inline constexpr Point kClockCentre {275, 275};

// Where the hands end for a time. The reaches differ horizontally and vertically and the angle
// uses pi = 3.14, so these are the exact pixels the clock has always shown, not a true circle.
Point HourHandEnd(int hour, int min);
Point MinuteHandEnd(int min);

} // namespace tavimo
