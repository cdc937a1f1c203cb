/*
 * Decides from the three texts alone and opens no connection, so true means a display is named,
 * not that it can be reached.
 */
#include "displayenvironment.h"

namespace tavimo {

bool NamesADisplay(
    std::string_view qpaPlatform, std::string_view x11Display, std::string_view waylandDisplay)
{
    if (qpaPlatform.starts_with("xcb"))
        return !x11Display.empty();
    if (qpaPlatform.starts_with("wayland"))
        return !waylandDisplay.empty();
    if (!qpaPlatform.empty())
        return true;
    return !x11Display.empty() || !waylandDisplay.empty();
}

} // namespace tavimo
