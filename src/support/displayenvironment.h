#pragma once

#include <string_view>

namespace tavimo {

// Whether Qt's platform of that name (QT_QPA_PLATFORM's, or the running one's) is one of its
// Wayland platforms.
bool IsWaylandPlatform(std::string_view platform);

// Whether the environment names a display that a window could open on, on systems where windows
// go to an X11 or Wayland display: a Qt platform asked for by name is taken at its word unless
// it is one of those two, a list of platforms names one if any of them does, and with no
// platform asked for either display variable will do.
bool NamesADisplay(
    std::string_view qpaPlatform, std::string_view x11Display, std::string_view waylandDisplay);

} // namespace tavimo
