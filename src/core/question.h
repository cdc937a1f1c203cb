#pragma once

#include <cstdint>
#include <random>

namespace tavimo {

// A time as the clock shows it: hour 1..12, minutes a multiple of 5 in 0..55.
struct Time {
    int hour;
    int min;

    friend bool operator==(const Time &, const Time &) = default;
};

// The next output of the generator scaled into 0..n-1: the upper 32 bits of r * n.
std::uint32_t DrawBelow(std::mt19937 &generator, std::uint32_t n);

// The question drawn right after seeding the generator with seed. The hour comes from the
// first output; the minutes from the outputs after it, drawing below 60 until a multiple of 5.
Time DrawQuestion(std::uint32_t seed);

// A 32-bit millisecond reading of a monotonic clock, used to seed each question.
std::uint32_t MillisecondTick();

} // namespace tavimo
