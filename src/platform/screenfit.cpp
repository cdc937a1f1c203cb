#include "screenfit.h"

#include "accessible.h"
#include "desktop.h"
#include "placement.h"

#include <QApplication>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>

namespace {

// The window manager's frame is known only once the window is shown: room for a caption bar and
// borders is kept for it.
constexpr tavimo::Extent kFrameGuess {16, 48};

QSize ToSize(tavimo::Extent extent)
{
    return {extent.width, extent.height};
}

// Room kept round a control scrolled into view.
constexpr int kMargin = 16;

// Scrolls the whole of the focused control into view, wherever the focus came from: Qt's own
// scroll area shows only a box's text cursor, which leaves the rest of the box cut off.
class ScrollingFrame : public QScrollArea {
public:
    ScrollingFrame()
    {
        setFocusPolicy(Qt::NoFocus); // the Tab order stays the window's own
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (now && widget() && widget()->isAncestorOf(now))
                showWhole(*now);
        });
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        return QWidget::focusNextPrevChild(next); // the focus change scrolls
    }

private:
    void showWhole(const QWidget &control)
    {
        const QRect area(control.mapTo(widget(), QPoint()), control.size());
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2 + kMargin,
            area.height() / 2 + kMargin);
    }
};

} // namespace

ScreenFit::ScreenFit(QWidget &window, QSize restored)
    : m_window(window)
{
    const QScreen *screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    const QSize freeArea = screen->availableGeometry().size();
    const tavimo::WindowFit fit
        = tavimo::FitWindow({freeArea.width(), freeArea.height()}, kFrameGuess,
            {restored.width(), restored.height()}, {window.maximumWidth(), window.maximumHeight()});
    if (!fit.scrolls) {
        window.setMaximumSize(ToSize(fit.largest));
        return;
    }
    m_frame = std::make_unique<ScrollingFrame>();
    OfferAsWindow(*m_frame); // screen readers find the frame as the window, which it now is
    m_frame->setWindowTitle(window.windowTitle());
    m_frame->setFrameShape(QFrame::NoFrame);
    m_frame->setPalette(window.palette()); // the window's own background round its design
    m_frame->viewport()->setBackgroundRole(QPalette::Window);
    window.resize(restored);
    QWidget *focus = window.focusWidget(); // moving the window into the frame takes it away
    m_frame->setWidget(&window);
    if (focus)
        focus->setFocus();
    m_frame->setMaximumSize(ToSize(fit.largest));
    m_frame->resize(ToSize(fit.restored));
    CentreOnDesktop(*m_frame, ToSize(fit.restored));
}

ScreenFit::~ScreenFit()
{
    if (m_frame)
        m_frame->takeWidget(); // the window is not the frame's to delete
}

QWidget &ScreenFit::topLevel() const
{
    return m_frame ? *m_frame : m_window;
}
