#include "displayenvironment.h"

#include <algorithm>

namespace tavimo {

bool IsWaylandPlatform(std::string_view platform)
{
    return platform.starts_with("wayland"); // "wayland", "wayland-egl", ...
}

bool NamesADisplay(
    std::string_view qpaPlatform, std::string_view x11Display, std::string_view waylandDisplay)
{
    if (qpaPlatform.empty())
        return !x11Display.empty() || !waylandDisplay.empty();
    // Qt tries the platforms of a list ("wayland;xcb") in turn: one that can open will do.
    while (!qpaPlatform.empty()) {
        const std::size_t end = std::min(qpaPlatform.find(';'), qpaPlatform.size());
        const std::string_view name = qpaPlatform.substr(0, end); // options and all
        qpaPlatform.remove_prefix(std::min(end + 1, qpaPlatform.size()));
        if (name.empty())
            continue;
        if (name.starts_with("xcb")       ? !x11Display.empty()
                : IsWaylandPlatform(name) ? !waylandDisplay.empty()
                                          : true)
            return true;
    }
    return false;
}

} // namespace tavimo
