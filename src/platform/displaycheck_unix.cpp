/*
 * Hands the display's environment variables to NamesADisplay, which decides.
 */
#include "displaycheck.h"

#include "displayenvironment.h"

#include <cstdlib>

namespace {

const char *Variable(const char *name)
{
    // getenv answers null for an unset variable, which is passed on as empty.
    const char *value = std::getenv(name);
    return value ? value : "";
}

} // namespace

bool DisplayAvailable()
{
    return tavimo::NamesADisplay(
        Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"), Variable("WAYLAND_DISPLAY"));
}
