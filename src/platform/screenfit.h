#pragma once

#include <QSize>

#include <memory>

class QWidget;
class ScrollingFrame;

// Fits a window of a fixed design to the screen it opens on. Where the screen's free area holds
// the design, the window stands as it is, its largest size within that area. Where it does not
// (a small screen, a large scale factor), the window is held in a frame as large as the free
// area that scrolls it, so every control can still be reached; focus moving to a control
// scrolls it into view. Lives as long as the window is shown.
class ScreenFit {
public:
    ScreenFit(QWidget &window, QSize restored);
    ~ScreenFit();
    ScreenFit(const ScreenFit &) = delete;
    ScreenFit &operator=(const ScreenFit &) = delete;

    // Where the window scrolls, the part of it (the score line) stays in view with the focused
    // control wherever the frame has room for both.
    void keepInView(QWidget &part);

    // The window to show: the window itself, or the frame that holds it.
    QWidget &topLevel() const;

private:
    QWidget &m_window;
    std::unique_ptr<ScrollingFrame> m_frame;
};
