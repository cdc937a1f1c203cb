#pragma once

#include "clockgeometry.h"

namespace tavimo {

// Top-left corner that centres a window of the given size on a desktop of the given size.
// Halves are truncated; a window larger than the desktop starts at 0 instead of off-screen.
Point CentredTopLeft(int desktopWidth, int desktopHeight, int width, int height);

} // namespace tavimo
