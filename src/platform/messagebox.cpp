#include "messagebox.h"

#include "stalekeys.h"
#include "unmapnow.h"

#include <QApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <memory>
#include <vector>

namespace {

// Room a caption bar takes besides its text: the window manager's icon and buttons, and padding.
constexpr int kCaptionBarExtras = 160;

// The message's face: the light grey of Qt's own dialogs on a plain desktop, as it has always
// looked, set apart from the cream window behind it.
const QColor kMessageFace(0xef, 0xef, 0xef);

// The message's own look: black on its grey in the application's faces and size, its button as
// the main window's. A widget's own style sheet wins over the application's whatever
// the selectors, so naming every property here leaves nothing for an application style sheet
// (Qt's -stylesheet option, a desktop's theme) to change; nor does a dark desktop palette.
QString OwnLook()
{
    const QFont font = QApplication::font();
    QStringList faces = font.families();
    if (faces.isEmpty())
        faces << font.family();
    const QString fontRules
        = QStringLiteral("font-family: \"%1\"; font-size: %2px; font-style: normal; "
                         "font-weight: normal; letter-spacing: 0px; word-spacing: 0px; "
                         "text-decoration: none;")
              .arg(faces.join(QStringLiteral("\", \"")))
              .arg(QFontInfo(font).pixelSize());
    return QStringLiteral(
        "* { %1 color: #000000; background: transparent; border: none; "
        "border-radius: 0px; margin: 0px; padding: 0px; min-width: 0px; "
        "min-height: 0px; max-width: 10000px; max-height: 10000px; "
        "selection-color: #ffffff; selection-background-color: #3875d7; }\n"
        "QMessageBox { background-color: %2; }\n"
        "QPushButton { background-color: #e1e1e1; border: 1px solid #adadad; "
        "border-radius: 3px; padding: 4px 12px; min-width: 56px; }\n"
        "QPushButton:hover { background-color: #e5f1fb; border-color: #0078d7; }\n"
        "QPushButton:pressed { background-color: #cce4f7; }\n"
        "QPushButton:focus { border: 2px solid #0078d7; }")
        .arg(fontRules, kMessageFace.name());
}

// The program's message box. It sits in the middle of the screen rather than over its parent
// (on Wayland, where no client places its own windows, the compositor puts it over its parent),
// and no key pressed before it opened dismisses it: not the repeats of an Enter still held down
// from submitting a wrong answer, nor a second Enter pressed while the machine was busy. Only a
// fresh press does. The keys typed after that press belong to the window behind it: on a machine
// that lags, the window system still hands them to the box after it has closed.
class ScreenCentredMessageBox : public QMessageBox {
public:
    ScreenCentredMessageBox(const QString &title, QWidget *parent)
        : QMessageBox(QMessageBox::Information, title, QString(), QMessageBox::Ok, parent)
    {
        qApp->installEventFilter(this);
        // Where the compositor leaves the caption bar to its clients (Weston, Mutter), Qt draws
        // one with minimise and maximise buttons whatever the window's flags, which a message
        // must not have: on Wayland it has no caption bar, and its OK button, Enter or Escape
        // close it. Being its window's child, it is still placed over that window.
        if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            setWindowFlag(Qt::FramelessWindowHint);
        applyOwnLook();
        keepCaptionRoom();
    }

    // Qt takes the box's native window away whenever the box is dismissed, yet leaves that
    // window linked to the application's focus tracking, one link more each time it is shown:
    // kept for every message, the window gathered a link a message (88 bytes, and one more call
    // on every focus change in the box). Before the box shows again, the window Qt has emptied
    // goes, its links with it, and the box gets a fresh one.
    void dropEmptiedWindow()
    {
        if (!isVisible() && windowHandle() && !windowHandle()->handle())
            destroy();
    }

    // Passes the keys the box was handed after it closed to the focused control of the window
    // behind it, and from now on every such key as it comes. Called once the program has dealt
    // with the answer, so that they land in the emptied answer boxes.
    void passOnLateKeys()
    {
        m_passingOn = true;
        for (const auto &key : m_lateKeys)
            passOn(*key);
        m_lateKeys.clear();
    }

    // However it is closed (its button, Enter, Escape, the compositor's close), the box goes at
    // once, so that the keys typed next reach the window behind it. Every way hides it here, but
    // not every way passes through done().
    void setVisible(bool visible) override
    {
        if (!visible && isVisible())
            UnmapAtOnce(*this);
        QMessageBox::setVisible(visible);
    }

protected:
    // A new style or style sheet lays the box out afresh, without the caption's room.
    void changeEvent(QEvent *event) override
    {
        QMessageBox::changeEvent(event);
        if (event->type() == QEvent::StyleChange)
            keepCaptionRoom();
    }

    void hideEvent(QHideEvent *event) override
    {
        m_closed = true;
        m_staleKeys.reset();
        QMessageBox::hideEvent(event);
    }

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
        const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
        const bool toThisBox = watched == this
            || (watched->isWidgetType() && isAncestorOf(static_cast<QWidget *>(watched)));
        if (!key || !toThisBox)
            return QMessageBox::eventFilter(watched, event);
        const auto *pressed = static_cast<QKeyEvent *>(event);
        if (!m_closed)
            return pressed->isAutoRepeat(); // a held key's repeats never dismiss the box
        if (m_passingOn)
            passOn(*pressed);
        else
            m_lateKeys.emplace_back(static_cast<QKeyEvent *>(pressed->clone()));
        return true;
    }

    void showEvent(QShowEvent *event) override
    {
        m_closed = false;
        m_passingOn = false;
        m_lateKeys.clear();
        m_framed = false;
        // The application's font may have changed since the last message (another language).
        applyOwnLook();
        QMessageBox::showEvent(event);
        m_staleKeys = StaleKeyFilter::Start(*this);
        m_assumedFrame = GuessedFrame();
        centreOnScreen(m_assumedFrame);
    }

private:
    void applyOwnLook()
    {
        const QString look = OwnLook();
        if (styleSheet() != look)
            setStyleSheet(look);
    }

    // A short text (a time, in some languages) would make the box narrower than its caption bar
    // needs, and the window manager would shorten the program's name: an empty item as wide as
    // the caption keeps the box from getting narrower.
    void keepCaptionRoom()
    {
        auto *grid = qobject_cast<QGridLayout *>(layout());
        if (!grid)
            return;
        const int captionWidth = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar"))
                                     .horizontalAdvance(windowTitle())
            + kCaptionBarExtras;
        for (int i = 0; i < grid->count(); ++i)
            if (QSpacerItem *room = grid->itemAt(i)->spacerItem();
                room && room->sizeHint().width() == captionWidth)
                return;
        grid->addItem(
            new QSpacerItem(captionWidth, 0), grid->rowCount(), 0, 1, grid->columnCount());
    }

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

    void passOn(const QKeyEvent &key) const
    {
        QWidget *owner = parentWidget() ? parentWidget()->window() : nullptr;
        if (!owner)
            return;
        std::unique_ptr<QEvent> copy(key.clone());
        QApplication::sendEvent(owner->focusWidget() ? owner->focusWidget() : owner, copy.get());
    }

    static inline QMargins s_lastFrame;

    std::unique_ptr<StaleKeyFilter> m_staleKeys;
    bool m_closed = false;
    bool m_passingOn = false;
    std::vector<std::unique_ptr<QKeyEvent>> m_lateKeys;
    QMargins m_assumedFrame;
    bool m_framed = false;
};

} // namespace

void ShowInformation(QWidget *parent, const QString &text)
{
    const QString title = QGuiApplication::applicationDisplayName();
    if (!parent) { // no window behind it to pass keys on to
        ScreenCentredMessageBox box(title, nullptr);
        box.setText(text);
        box.exec();
        return;
    }
    // One box serves every message of a window: a new box for each message left its button's
    // icon behind in Qt's pixmap cache, about a kilobyte a message. Between messages the box
    // stays, hidden, so that keys the window system addresses to it after it closed still reach
    // the window behind it; it goes with that window.
    static QPointer<ScreenCentredMessageBox> box;
    if (!box || box->parentWidget() != parent) {
        delete box;
        box = new ScreenCentredMessageBox(title, parent);
    }
    box->dropEmptiedWindow();
    box->setText(text);
    box->exec();
    // The caller deals with the answer before the event loop runs again: only then are the keys
    // typed after the closing press passed on.
    QMetaObject::invokeMethod(box, &ScreenCentredMessageBox::passOnLateKeys, Qt::QueuedConnection);
}
