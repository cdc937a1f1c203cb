#include "messagebox.h"

#include "stalekeys.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

// Room a caption bar takes besides its text: the window manager's icon and buttons, and padding.
constexpr int kCaptionBarExtras = 160;

// The program's message box. It sits in the middle of the screen rather than over its parent,
// and no key pressed before it opened dismisses it: not the repeats of an Enter still held down
// from submitting a wrong answer, nor a second Enter pressed while the machine was busy. Only a
// fresh press does.
class ScreenCentredMessageBox : public QMessageBox {
public:
    ScreenCentredMessageBox(const QString &title, const QString &text, QWidget *parent)
        : QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok, parent)
    {
        qApp->installEventFilter(this);
        // A short text (a time, in some languages) would make the box narrower than its caption
        // bar needs, and the window manager would shorten the program's name: an empty item as
        // wide as the caption keeps the box from getting narrower.
        if (auto *grid = qobject_cast<QGridLayout *>(layout())) {
            const int captionWidth
                = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(title)
                + kCaptionBarExtras;
            grid->addItem(
                new QSpacerItem(captionWidth, 0), grid->rowCount(), 0, 1, grid->columnCount());
        }
    }

protected:
    // Once the window manager has framed the box (by its first paint, or when it becomes
    // active), its real frame is known: should the guess have been off, the box is centred again
    // by that, after the event.
    bool event(QEvent *event) override
    {
        const bool mayBeFramed = !m_framed
            && (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate);
        const QMargins frame
            = mayBeFramed && windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (!frame.isNull()) {
            m_framed = true;
            s_lastFrame = frame;
            if (frame != m_assumedFrame)
                QMetaObject::invokeMethod(
                    this, [this, frame] { centreOnScreen(frame); }, Qt::QueuedConnection);
        }
        return QMessageBox::event(event);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const bool repeatedKey
            = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            && static_cast<QKeyEvent *>(event)->isAutoRepeat();
        if (repeatedKey && watched->isWidgetType() && isAncestorOf(static_cast<QWidget *>(watched)))
            return true;
        return QMessageBox::eventFilter(watched, event);
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        m_staleKeys = StaleKeyFilter::Start(*this);
        m_assumedFrame = GuessedFrame();
        centreOnScreen(m_assumedFrame);
    }

private:
    // Places the box so that its frame's middle is the screen's. The position is given for the
    // box itself, inside its frame: before the window manager has framed it, Qt cannot allow
    // for a frame when given the frame's position.
    void centreOnScreen(QMargins frameMargins)
    {
        const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
        QRect frame = geometry().marginsAdded(frameMargins);
        frame.moveCenter(target->geometry().center());
        setGeometry(frame.marginsRemoved(frameMargins));
    }

    // The window manager tells the box's own frame only once it has framed it; until then the
    // last message's frame is the best guess, and for the first message the parent window's.
    QMargins GuessedFrame() const
    {
        if (!s_lastFrame.isNull())
            return s_lastFrame;
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        return owner && owner->windowHandle() ? owner->windowHandle()->frameMargins() : QMargins();
    }

    static inline QMargins s_lastFrame;

    std::unique_ptr<StaleKeyFilter> m_staleKeys;
    QMargins m_assumedFrame;
    bool m_framed = false;
};

} // namespace

void ShowInformation(QWidget *parent, const QString &text)
{
    ScreenCentredMessageBox box(QGuiApplication::applicationDisplayName(), text, parent);
    box.exec();
}
