/*
 * Keeps its count in the caller's variable, which starts at 0.
 */
#include "splashcountdown.h"

namespace tavimo {

bool SplashTick(int &ticksCounted)
{
    if (ticksCounted >= kSplashTicksCounted)
        return true;
    ++ticksCounted;
    return false;
}

} // namespace tavimo
