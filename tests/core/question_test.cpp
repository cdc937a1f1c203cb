#include "question.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>

namespace {

std::uint32_t Scaled(std::uint32_t r, std::uint32_t n)
{
    return static_cast<std::uint32_t>((std::uint64_t {r} * n) >> 32);
}

// Finds a seed whose first minute candidate (from the second output) is or is not a multiple of 5.
std::uint32_t SeedWithFirstMinuteCandidate(bool accepted)
{
    for (std::uint32_t seed = 1;; ++seed) {
        std::mt19937 generator(seed);
        generator();
        if ((Scaled(generator(), 60) % 5 == 0) == accepted)
            return seed;
    }
}

TEST(DrawQuestion, FollowsTheGeneratorOutputs)
{
    for (const std::uint32_t seed : {0u, 1u, 5489u, 123456789u, 0xFFFFFFFFu,
             SeedWithFirstMinuteCandidate(true), SeedWithFirstMinuteCandidate(false)}) {
        SCOPED_TRACE(seed);
        std::mt19937 reference(seed);
        const int expectedHour = static_cast<int>(Scaled(reference(), 12)) + 1;
        int expectedMin = -1;
        int candidates = 0;
        do {
            expectedMin = static_cast<int>(Scaled(reference(), 60));
            ++candidates;
        } while (expectedMin % 5 != 0);

        const tavimo::Time drawn = tavimo::DrawQuestion(seed);
        EXPECT_EQ(drawn.hour, expectedHour);
        EXPECT_EQ(drawn.min, expectedMin);
        if (seed == SeedWithFirstMinuteCandidate(false)) {
            EXPECT_GT(candidates, 1) << "this seed must exercise a refused minute candidate";
        }
    }
}

TEST(DrawQuestion, KnownSeedGivesKnownTime)
{
    // The first outputs of the standard generator for its default seed 5489 are
    // 3499211612, 581869302, 3890346734, 3586334585: hour 1 + floor(12 * r0 / 2^32) = 10; the
    // minute candidates 8 and 54 are refused and the fourth output gives 50.
    const tavimo::Time drawn = tavimo::DrawQuestion(5489);
    EXPECT_EQ(drawn.hour, 10);
    EXPECT_EQ(drawn.min, 50);
}

TEST(DrawQuestion, StaysInRangeAndReachesEveryTime)
{
    std::set<std::pair<int, int>> seen;
    int tiedToHour = 0;
    constexpr int kDraws = 100000;
    for (std::uint32_t seed = 0; seed < kDraws; ++seed) {
        const tavimo::Time t = tavimo::DrawQuestion(seed);
        ASSERT_GE(t.hour, 1);
        ASSERT_LE(t.hour, 12);
        ASSERT_GE(t.min, 0);
        ASSERT_LE(t.min, 55);
        ASSERT_EQ(t.min % 5, 0);
        seen.insert({t.hour, t.min});
        if (t.min == 5 * (t.hour - 1))
            ++tiedToHour;
    }
    EXPECT_EQ(seen.size(), 144u);
    // With one seed per question the minutes are independent of the hour: about 1 in 12 match
    // 5 * (hour - 1), not the 27 % a second seeding before the minutes would give.
    const double share = static_cast<double>(tiedToHour) / kDraws;
    EXPECT_NEAR(share, 1.0 / 12, 0.01);
}

} // namespace
