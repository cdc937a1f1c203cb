#pragma once

#include "question.h"

#include <QColor>
#include <QImage>

#include <cstdint>
#include <stdexcept>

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
