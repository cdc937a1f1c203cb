#pragma once

namespace tavimo {

// A place on the desktop, in its pixels from the top-left corner.
struct Position {
    int x;
    int y;
};

// Top-left corner that centres a window of the given size on a desktop of the given size.
// Halves are truncated; a window larger than the desktop starts at 0 instead of off-screen.
Position CentredTopLeft(int desktopWidth, int desktopHeight, int width, int height);

struct Extent {
    int width;
    int height;

    friend bool operator==(const Extent &, const Extent &) = default;
};

// How a window of a fixed design fits the free area of its screen. The design's restored size
// holds every control and its largest size caps the window. Where the free area, less the window
// manager's frame, cannot hold the restored design (a small screen, a large scale factor), the
// window's content scrolls instead; either way the window is never larger than that room.
struct WindowFit {
    bool scrolls; // the content scrolls inside the window
    Extent restored; // the window's size when not maximised, frame excluded
    Extent largest; // its largest size, frame excluded
};
WindowFit FitWindow(Extent freeArea, Extent frame, Extent restored, Extent largest);

} // namespace tavimo
