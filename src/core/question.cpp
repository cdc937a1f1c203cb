#include "question.h"

#include <chrono>

namespace tavimo {

std::uint32_t DrawBelow(std::mt19937 &generator, std::uint32_t n)
{
    const std::uint64_t r = generator();
    return static_cast<std::uint32_t>((r * n) >> 32);
}

Time DrawQuestion(std::uint32_t seed)
{
    // One seed per question: seeding again before the minutes would replay the hour's draw as
    // their first try, and the minutes would be 5 * (hour - 1) in about 27 % of questions (a
    // fifth of first tries land there, and a twelfth of the rest) instead of 1 in 12.
    std::mt19937 generator(seed);
    Time time {};
    time.hour = static_cast<int>(DrawBelow(generator, 12)) + 1;
    do {
        time.min = static_cast<int>(DrawBelow(generator, 60));
    } while (time.min % 5 != 0);
    return time;
}

std::uint32_t MillisecondTick()
{
    using namespace std::chrono;
    const auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ms.count());
}

} // namespace tavimo
