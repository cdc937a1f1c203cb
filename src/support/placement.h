#pragma once

namespace tavimo {

// A place on the desktop, in its pixels from the top-left corner.
struct Position {
    int x;
    int y;
};

// Top-left corner that centres a window of the given size on a desktop of the given size, or a
// window's design of the given size in a window of the given size. Halves are truncated; a
// window larger than the desktop starts at 0 instead of off-screen, and a design larger than its
// window at the window's corner.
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

// Follows what the window manager does with a window shown maximised that must never be larger
// than its largest size. Most keep a maximised window within that size (openbox, KWin). xfwm4
// will not maximise a window that has a largest size: its first report leaves the window
// unmaximised. Metacity and Marco maximise it past that size, and a tiling window manager (i3)
// makes it as large as its tile. In each of those the window is better unmaximised at its
// largest size; a tiling window manager keeps it as large as its tile all the same, and the
// window's design then stands centred in it.
class MaximisedWithinLargest {
public:
    explicit MaximisedWithinLargest(Extent largest);

    enum class Step {
        None,
        Unmaximise, // ask the window manager to take the window out of its maximised state
        ShowAtLargest, // the window is unmaximised: make it its largest size, centred
    };

    // The window manager reported the window's state, maximised or not.
    Step Reported(bool maximised);
    // The window was resized, as the window manager made it; maximised as the window has it.
    Step Resized(bool maximised, Extent size);

private:
    Extent m_largest;
    bool m_answered = false; // the window manager has answered the request to maximise
    bool m_unmaximising = false; // the window asked to be unmaximised and waits for the report
};

} // namespace tavimo
