#include "placement.h"

#include <gtest/gtest.h>

namespace {

TEST(CentredTopLeft, CentresAndTruncates)
{
    const tavimo::Point p = tavimo::CentredTopLeft(1920, 1080, 775, 525);
    EXPECT_EQ(p.x, 572); // 1145 / 2 truncated
    EXPECT_EQ(p.y, 277); // 555 / 2 truncated
}

TEST(CentredTopLeft, SpansEveryMonitor)
{
    // Two 1280 x 1024 monitors side by side: the window sits across the middle of both.
    const tavimo::Point p = tavimo::CentredTopLeft(2560, 1024, 512, 512);
    // (2560 - 512) / 2 is 1024 and (1024 - 512) / 2 is 256.
    EXPECT_EQ(p.x, 1024);
    EXPECT_EQ(p.y, 256);
}

TEST(CentredTopLeft, NeverStartsOffScreen)
{
    // Plain centring would give negative positions here, since 640 - 775 is -135; they are held at
    // 0 so that the window's top left corner stays reachable.
    const tavimo::Point p = tavimo::CentredTopLeft(640, 480, 775, 525);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

} // namespace
