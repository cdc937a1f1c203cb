#include "messagebox.h"

#include "stalekeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

namespace {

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
    }

protected:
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
        const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
        QRect frame = geometry().marginsAdded(FrameMargins());
        frame.moveCenter(target->geometry().center());
        move(frame.topLeft());
    }

private:
    // The window manager tells the box's own frame only once it is on screen; until then the
    // parent window's frame is the best guess of how much the box grows by its frame.
    QMargins FrameMargins() const
    {
        QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        const QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (margins.isNull() && owner && owner->windowHandle())
            margins = owner->windowHandle()->frameMargins();
        return margins;
    }

    std::unique_ptr<StaleKeyFilter> m_staleKeys;
};

} // namespace

void ShowInformation(QWidget *parent, const QString &text)
{
    ScreenCentredMessageBox box(QGuiApplication::applicationDisplayName(), text, parent);
    box.exec();
}
