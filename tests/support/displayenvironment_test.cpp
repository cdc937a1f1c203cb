/*
 * Checks by table whether a platform setting and the two display variables name a display, and
 * whether a platform name is a Wayland one. Each row runs as a test of its own, named after its
 * name field, and reaches the test body through GetParam(). The variables are passed in as
 * strings, so no row has to change the process environment.
 */
#include "displayenvironment.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct DisplayCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char *name;
    const char *platform;
    const char *x11;
    const char *wayland;
    bool named;
};

// GoogleTest finds this by argument-dependent lookup, so it stays in the namespace of its type;
// without it a failing row prints as raw bytes.
void PrintTo(const DisplayCase &c, std::ostream *out)
{
    *out << c.name;
}

class NamesADisplay : public testing::TestWithParam<DisplayCase> { };

TEST_P(NamesADisplay, FromTheEnvironment)
{
    const DisplayCase &c = GetParam();
    // Unqualified, the name would mean the fixture class.
    EXPECT_EQ(tavimo::NamesADisplay(c.platform, c.x11, c.wayland), c.named);
}

// One usable entry in a list is enough: "wayland;xcb" with only :0 passes through xcb. An empty
// platform accepts either display, yet the empty entry in ";xcb" does not let wayland-0 count.
INSTANTIATE_TEST_SUITE_P(Environments, NamesADisplay,
    testing::Values(DisplayCase {"Nothing", "", "", "", false},
        DisplayCase {"X11", "", ":0", "", true}, DisplayCase {"Wayland", "", "", "wayland-0", true},
        DisplayCase {"XcbWithoutX11Display", "xcb", "", "wayland-0", false},
        DisplayCase {"XcbWithDisplay", "xcb", ":1", "", true},
        DisplayCase {"WaylandWithoutWaylandDisplay", "wayland", ":0", "", false},
        DisplayCase {"WaylandEglWithDisplay", "wayland-egl", "", "wayland-1", true},
        DisplayCase {"WaylandEglWithoutWaylandDisplay", "wayland-egl", ":0", "", false},
        DisplayCase {"WaylandWithOptionsWithoutWaylandDisplay", "wayland:nohint", ":0", "", false},
        DisplayCase {"WaylandThenXcbWithX11Display", "wayland;xcb", ":0", "", true},
        DisplayCase {"WaylandThenXcbWithWaylandDisplay", "wayland;xcb", "", "wayland-0", true},
        DisplayCase {"WaylandThenXcbWithNeither", "wayland;xcb", "", "", false},
        DisplayCase {
            "XcbThenWaylandEglWithWaylandDisplay", "xcb;wayland-egl", "", "wayland-0", true},
        DisplayCase {"ListEndingInOffscreen", "wayland;offscreen", "", "", true},
        DisplayCase {"EmptyEntryThenXcbWithoutX11Display", ";xcb", "", "wayland-0", false},
        DisplayCase {"Offscreen", "offscreen", "", "", true},
        DisplayCase {"OffscreenWithOptions", "offscreen:configfile=x.json", "", "", true}),
    [](const auto &info) { return std::string(info.param.name); });

struct PlatformCase {
    const char *name;
    const char *platform;
    bool wayland;
};

void PrintTo(const PlatformCase &c, std::ostream *out)
{
    *out << c.name;
}

class IsWaylandPlatform : public testing::TestWithParam<PlatformCase> { };

// The running platform's name decides how the main window opens (windowstate.cpp).
TEST_P(IsWaylandPlatform, ByItsName)
{
    EXPECT_EQ(tavimo::IsWaylandPlatform(GetParam().platform), GetParam().wayland);
}

// Longer Wayland names count too, so comparing with "wayland" alone would fail two rows.
INSTANTIATE_TEST_SUITE_P(Platforms, IsWaylandPlatform,
    testing::Values(PlatformCase {"Wayland", "wayland", true},
        PlatformCase {"WaylandEgl", "wayland-egl", true},
        PlatformCase {"WaylandXcompositeGlx", "wayland-xcomposite-glx", true},
        PlatformCase {"Xcb", "xcb", false}, PlatformCase {"Offscreen", "offscreen", false},
        PlatformCase {"Nothing", "", false}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
