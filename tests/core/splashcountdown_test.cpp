/*
 * Drives SplashTick through a counter the caller owns, which stops at five while later calls keep
 * answering true.
 */
#include "splashcountdown.h"

#include <gtest/gtest.h>

TEST(SplashTick, ClosesOnTheSixthTickAndStaysClosed)
{
    int ticks = 0;
    for (int tick = 1; tick <= 5; ++tick)
        EXPECT_FALSE(tavimo::SplashTick(ticks)) << "tick " << tick;
    EXPECT_EQ(ticks, 5);
    EXPECT_TRUE(tavimo::SplashTick(ticks));
    EXPECT_TRUE(tavimo::SplashTick(ticks)); // a late seventh tick changes nothing
    EXPECT_EQ(ticks, 5);
}
