/*
 * Runs a table of environments through NamesADisplay, passing the platform name, the X11 display
 * and the Wayland display as plain strings, so no real environment is read or changed.
 */
#include "displayenvironment.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct DisplayCase {
    const char *name;
    const char *platform;
    const char *x11;
    const char *wayland;
    bool named;
};

class NamesADisplay : public testing::TestWithParam<DisplayCase> { };

TEST_P(NamesADisplay, FromTheEnvironment)
{
    const DisplayCase &c = GetParam();
    EXPECT_EQ(tavimo::NamesADisplay(c.platform, c.x11, c.wayland), c.named);
}

// A named platform needs its own kind of display: "xcb" with only "wayland-0" gives false. With no
// platform named either display is enough, while "offscreen", with or without options after a
// colon, needs neither.
INSTANTIATE_TEST_SUITE_P(Environments, NamesADisplay,
    testing::Values(DisplayCase {"Nothing", "", "", "", false},
        DisplayCase {"X11", "", ":0", "", true}, DisplayCase {"Wayland", "", "", "wayland-0", true},
        DisplayCase {"XcbWithoutX11Display", "xcb", "", "wayland-0", false},
        DisplayCase {"XcbWithDisplay", "xcb", ":1", "", true},
        DisplayCase {"WaylandWithoutWaylandDisplay", "wayland", ":0", "", false},
        DisplayCase {"WaylandEglWithDisplay", "wayland-egl", "", "wayland-1", true},
        DisplayCase {"Offscreen", "offscreen", "", "", true},
        DisplayCase {"OffscreenWithOptions", "offscreen:configfile=x.json", "", "", true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
