#include "screenfit.h"

#include "accessible.h"
#include "desktop.h"
#include "placement.h"

#include <QApplication>
#include <QPointer>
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

} // namespace

// Scrolls the whole of the focused control into view, wherever the focus came from: Qt's own
// scroll area shows only a box's text cursor, which leaves the rest of the box cut off. A part
// kept in view (the score line) is shown with it along each direction where both fit, so that
// nobody has to scroll to see it; where they do not, the control comes first.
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

    void keepInView(QWidget &part)
    {
        m_kept = &part;
        showFocused();
    }

protected:
    bool focusNextPrevChild(bool next) override
    {
        return QWidget::focusNextPrevChild(next); // the focus change scrolls
    }

    // Shown, maximised or resized by hand, the frame shows the focused control and the kept part
    // again.
    void resizeEvent(QResizeEvent *event) override
    {
        QScrollArea::resizeEvent(event);
        showFocused();
    }

private:
    void showFocused()
    {
        if (QWidget *focus = widget() ? widget()->focusWidget() : nullptr)
            showWhole(*focus);
    }

    QRect withMargin(const QWidget &part) const
    {
        return QRect(part.mapTo(widget(), QPoint()), part.size())
            .adjusted(-kMargin, -kMargin, kMargin, kMargin);
    }

    void showWhole(const QWidget &control)
    {
        QRect area = withMargin(control);
        if (m_kept && m_kept->isVisibleTo(widget())) {
            const QRect both = area.united(withMargin(*m_kept));
            const QSize room = viewport()->size();
            if (both.width() <= room.width()) {
                area.setLeft(both.left());
                area.setRight(both.right());
            }
            if (both.height() <= room.height()) {
                area.setTop(both.top());
                area.setBottom(both.bottom());
            }
        }
        ensureVisible(area.center().x(), area.center().y(), area.width() / 2, area.height() / 2);
    }

    QPointer<QWidget> m_kept;
};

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

void ScreenFit::keepInView(QWidget &part)
{
    if (m_frame)
        m_frame->keepInView(part);
}

QWidget &ScreenFit::topLevel() const
{
    return m_frame ? *m_frame : m_window;
}
