#include "messagebox.h"

#include <QAbstractEventDispatcher>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <xcb/xcb.h>

#include <functional>

namespace {

// Runs the check on the program's message box once it is up and ready says so, then closes the
// box; false when no such box came in time.
bool WhileTheMessageShows(QWidget *parent, const std::function<bool(QWidget &)> &ready,
    const std::function<void(QWidget &)> &check)
{
    bool ran = false;
    const QDeadlineTimer deadline(20000);
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget *box = QApplication::activeModalWidget();
        if (box && ready(*box)) {
            check(*box);
            ran = true;
        }
        if (box && (ran || deadline.hasExpired()))
            box->close();
    });
    poll.start();
    ShowInformation(parent, QStringLiteral("The Time Is: 3:05"));
    return ran;
}

bool Framed(const QWidget &window)
{
    return window.windowHandle() && !window.windowHandle()->frameMargins().isNull();
}

// Offers an X event to the program's native event filters, as Qt does with each event from the
// server; true when one of them swallowed it.
bool Swallowed(xcb_key_press_event_t &event)
{
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(
        "xcb_generic_event_t", &event, &result);
}

xcb_key_press_event_t KeyEvent(
    std::uint8_t type, xcb_keycode_t key, xcb_timestamp_t time, const QWidget &window)
{
    xcb_key_press_event_t event {};
    event.response_type = type;
    event.detail = key;
    event.time = time;
    event.event = static_cast<xcb_window_t>(window.winId());
    return event; // a release has the same layout
}

// Records the X key codes of the Enter presses a window gets.
class EnterWatcher : public QObject {
public:
    QList<quint32> pressed;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->key() == Qt::Key_Return)
                pressed << key->nativeScanCode();
        }
        return false;
    }
};

} // namespace

// The program's message box on a real X server with a window manager, which gives it a caption
// bar of its own and hands on a held key's repeats as fresh presses.
class X11MessageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void messageIsCentredOnceItsFrameIsKnown();
    void keysHeldSinceBeforeTheMessageAreSwallowed();
};

void X11MessageTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    QWidget probe;
    probe.show();
    QVERIFY(QTest::qWaitForWindowExposed(&probe));
    QTRY_VERIFY2_WITH_TIMEOUT(Framed(probe), "the window manager frames windows", 20000);
}

// The first message has no earlier one to take its frame from: the box is placed without a
// frame, and centred again once the window manager has framed it, caption bar and all.
void X11MessageTest::messageIsCentredOnceItsFrameIsKnown()
{
    const QPoint middle = QGuiApplication::primaryScreen()->geometry().center();
    QRect frame;
    const auto centred = [&](QWidget &box) {
        frame = box.frameGeometry();
        return Framed(box) && (frame.center() - middle).manhattanLength() <= 1;
    };
    const bool ran = WhileTheMessageShows(nullptr, centred, [](QWidget &) {});
    QVERIFY2(ran,
        qPrintable(QStringLiteral("frame at %1,%2 %3x%4, the screen's middle %5,%6")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())
                       .arg(middle.x())
                       .arg(middle.y())));
}

// Enter held down from submitting the answer: its presses, repeats and all, are swallowed until it
// has been let go; then a fresh press, and any other key, gets through to the box.
void X11MessageTest::keysHeldSinceBeforeTheMessageAreSwallowed()
{
    QWidget window;
    EnterWatcher watcher;
    window.installEventFilter(&watcher);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(QProcess::execute("xdotool", {"keydown", "Return"}), 0);
    const auto release = qScopeGuard([] { QProcess::execute("xdotool", {"keyup", "Return"}); });
    QTRY_VERIFY_WITH_TIMEOUT(!watcher.pressed.isEmpty(), 20000); // the server has it down
    const auto enter = static_cast<xcb_keycode_t>(watcher.pressed.first());
    const auto other = static_cast<xcb_keycode_t>(enter + 1);

    struct Step {
        const char *what;
        std::uint8_t type;
        xcb_keycode_t key;
        xcb_timestamp_t time;
        bool swallowed;
    };
    const Step steps[] = {
        {"a press of the held Enter", XCB_KEY_PRESS, enter, 1000, true},
        {"its repeat's release", XCB_KEY_RELEASE, enter, 1040, true},
        {"its repeat's press", XCB_KEY_PRESS, enter, 1040, true},
        {"the release that lets it go", XCB_KEY_RELEASE, enter, 1100, true},
        {"a fresh press", XCB_KEY_PRESS, enter, 1300, false},
        {"its release", XCB_KEY_RELEASE, enter, 1400, false},
        {"another key", XCB_KEY_PRESS, other, 1500, false},
    };
    QStringList wrong;
    const auto exposed = [](QWidget &box) {
        // The box's notice to itself comes before it is exposed: the filter knows it is open.
        return box.windowHandle() && box.windowHandle()->isExposed();
    };
    const bool ran = WhileTheMessageShows(&window, exposed, [&](QWidget &box) {
        for (const Step &step : steps) {
            xcb_key_press_event_t event = KeyEvent(step.type, step.key, step.time, box);
            if (Swallowed(event) != step.swallowed)
                wrong << QStringLiteral("%1 %2").arg(
                    step.what, step.swallowed ? "got through" : "was swallowed");
        }
    });
    QVERIFY2(ran, "the message opened");
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; "))));
}

QTEST_MAIN(X11MessageTest)
#include "x11message_test.moc"
