#pragma once

#include "question.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <stdexcept>
#include <vector>

// A seed that makes the quiz ask exactly the given time.
inline std::uint32_t SeedFor(tavimo::Time wanted)
{
    for (std::uint32_t seed = 0; seed < 1'000'000; ++seed)
        if (tavimo::DrawQuestion(seed) == wanted)
            return seed;
    throw std::runtime_error("no seed gives that time");
}

// True when the pixel is within a small distance of the colour, allowing for antialiasing.
inline bool Near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Feeds the window seeds that ask the given times in turn, then ordinary seeds; counts draws.
struct ScriptedQuestions {
    std::vector<tavimo::Time> times;
    int draws = 0;

    std::uint32_t next()
    {
        const auto index = static_cast<std::size_t>(draws++);
        return index < times.size() ? SeedFor(times[index])
                                    : static_cast<std::uint32_t>(index * 7919);
    }
};
