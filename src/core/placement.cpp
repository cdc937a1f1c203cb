/*
 * Halves the spare width and height separately: 800 in 1920 starts at 560.
 */
#include "placement.h"

#include <algorithm>

namespace tavimo {

Point CentredTopLeft(int desktopWidth, int desktopHeight, int width, int height)
{
    return {std::max(0, (desktopWidth - width) / 2), std::max(0, (desktopHeight - height) / 2)};
}

} // namespace tavimo
