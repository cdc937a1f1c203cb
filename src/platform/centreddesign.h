#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

class QWidget;

// Keeps a window's design, laid out and drawn for a fixed size, at its place in the window: at
// the window's top-left corner while the window is no larger than the design, and centred in the
// room beyond it once the window is made larger (a tiling window manager's tile, a window
// maximised on Wayland). The window's controls move with it; the window draws its own painting
// from origin().
class CentredDesign : public QObject {
public:
    CentredDesign(QWidget &window, QSize design);

    // Where the design's top-left corner stands in the window.
    QPoint origin() const { return m_origin; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_window;
    QSize m_design;
    QPoint m_origin;
};
