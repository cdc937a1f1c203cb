#include "windowstate.h"

#include "desktop.h"
#include "displayenvironment.h"
#include "placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace {

// Reads the window manager's answers to the window shown maximised for as long as the window
// lives: the player may maximise it again where the window manager takes it past its largest
// size. The window manager's reports of the window's state reach the window's QWindow alone
// (the widget hears of a state only when it differs from the one it last asked for); its sizes
// reach the widget.
class MaximisedWatch : public QObject {
public:
    explicit MaximisedWatch(QWidget &window)
        : QObject(&window)
        , m_window(window)
        , m_watch({window.maximumWidth(), window.maximumHeight()})
    {
        window.installEventFilter(this);
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        using Step = tavimo::MaximisedWithinLargest::Step;
        Step step = Step::None;
        if (watched == m_window.windowHandle() && event->type() == QEvent::WindowStateChange) {
            const Qt::WindowStates state = m_window.windowHandle()->windowStates();
            if (!(state & (Qt::WindowMinimized | Qt::WindowFullScreen)))
                step = m_watch.Reported(state & Qt::WindowMaximized);
        } else if (watched == &m_window && event->type() == QEvent::Resize) {
            step = m_watch.Resized(m_window.isMaximized(), {m_window.width(), m_window.height()});
        }
        // Taken after the event, not inside Qt's handling of it.
        if (step != Step::None)
            QMetaObject::invokeMethod(
                this, [this, step] { take(step); }, Qt::QueuedConnection);
        return false;
    }

private:
    void take(tavimo::MaximisedWithinLargest::Step step)
    {
        if (step == tavimo::MaximisedWithinLargest::Step::Unmaximise) {
            // The size waits for the window manager's report: one that keeps the window
            // maximised (a tiling one) answers a resize by leaving the window as it is, which
            // Qt would not hear of, and it would take the window for the size it asked.
            m_window.showNormal();
            return;
        }
        m_window.resize(m_window.maximumSize());
        CentreOnDesktop(m_window, m_window.maximumSize());
    }

    QWidget &m_window;
    tavimo::MaximisedWithinLargest m_watch;
};

} // namespace

void ShowMainWindow(QWidget &window)
{
    if (!tavimo::IsWaylandPlatform(QGuiApplication::platformName().toStdString())) {
        window.showMaximized();
        new MaximisedWatch(window);
        return;
    }
    window.resize(window.maximumSize());
    window.show();
    // The compositor may still maximise the window: the maximise button of the title bar Qt
    // draws, a key binding of the compositor's own (Weston's Super+Shift+M). A maximised window
    // must then fill the area it is given, and Qt holds it to its largest size, which ends the
    // program with a protocol error. Once shown at its design size the window is held to no
    // largest size; the design keeps its size, centred, within a larger window.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
