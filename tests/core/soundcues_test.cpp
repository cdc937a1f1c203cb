#include "soundcues.h"

#include <gtest/gtest.h>

namespace {

TEST(CueWanted, OnlyWhenSwitchedOnAndNotMissing)
{
    EXPECT_TRUE(tavimo::CueWanted(true, false));
    EXPECT_FALSE(tavimo::CueWanted(false, false));
    EXPECT_FALSE(tavimo::CueWanted(true, true)); // the sounds are known to be missing
    EXPECT_FALSE(tavimo::CueWanted(false, true));
}

} // namespace
