#include "stalekeys.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <array>
#include <cstdint>

namespace {

// The X server keeps events in the order it made them. When the message opens we ask it which
// keys are down and touch a property of the message's window; once the property's notice is in,
// a key that was down already is dropped, repeats and all, until it has been let go. Keys pressed
// before the notice need nothing of us: the server addressed them to the window that had the
// focus then, the main window, which the open message blocks. Nothing here waits on the server:
// the key map's answer is in before the notice that follows it.
class X11StaleKeyFilter : public StaleKeyFilter, public QAbstractNativeEventFilter {
public:
    X11StaleKeyFilter(xcb_connection_t *connection, xcb_window_t window)
        : m_connection(connection)
        , m_window(window)
        , m_keysDown(xcb_query_keymap(connection))
    {
        // An empty append changes nothing but still makes the server send its notice.
        xcb_change_property(
            connection, XCB_PROP_MODE_APPEND, window, kMarker, XCB_ATOM_STRING, 8, 0, nullptr);
        xcb_flush(connection);
        qApp->installNativeEventFilter(this);
    }

    ~X11StaleKeyFilter() override
    {
        qApp->removeNativeEventFilter(this);
        if (!m_opened)
            xcb_discard_reply(m_connection, m_keysDown.sequence);
    }

    X11StaleKeyFilter(const X11StaleKeyFilter &) = delete;
    X11StaleKeyFilter &operator=(const X11StaleKeyFilter &) = delete;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *notice = static_cast<const xcb_property_notify_event_t *>(message);
            if (!m_opened && notice->window == m_window && notice->atom == kMarker)
                markOpened();
            return false;
        }
        case XCB_KEY_PRESS: {
            const auto *press = static_cast<const xcb_key_press_event_t *>(message);
            return m_opened && stillHeld(press->detail, press->time);
        }
        case XCB_KEY_RELEASE: {
            const auto *release = static_cast<const xcb_key_release_event_t *>(message);
            if (!m_opened)
                return false;
            Held &held = m_held[release->detail];
            if (held == Held::No)
                return false;
            held = Held::ReleasedAt;
            m_releasedAt[release->detail] = release->time;
            return true;
        }
        default:
            return false;
        }
    }

private:
    // A property of no meaning on a message's window, so touching it disturbs nothing.
    static constexpr xcb_atom_t kMarker = XCB_ATOM_CUT_BUFFER7;

    enum class Held : std::uint8_t { No, Down, ReleasedAt };

    void markOpened()
    {
        m_opened = true;
        if (xcb_query_keymap_reply_t *reply
            = xcb_query_keymap_reply(m_connection, m_keysDown, nullptr)) {
            for (std::size_t key = 0; key < m_held.size(); ++key)
                m_held[key] = (reply->keys[key / 8] >> (key % 8)) & 1U ? Held::Down : Held::No;
            free(reply); // NOLINT(cppcoreguidelines-no-malloc): xcb's own allocation
        }
    }

    // A key down since before the message opened stays held through its repeats. X sends each
    // repeat as a release and a press with the same time, so only a press at another time than
    // the last release is a fresh one.
    bool stillHeld(xcb_keycode_t key, xcb_timestamp_t time)
    {
        Held &held = m_held[key];
        if (held == Held::Down || (held == Held::ReleasedAt && time == m_releasedAt[key])) {
            held = Held::Down;
            return true;
        }
        held = Held::No;
        return false;
    }

    xcb_connection_t *m_connection;
    xcb_window_t m_window;
    xcb_query_keymap_cookie_t m_keysDown;
    bool m_opened = false;
    std::array<Held, 256> m_held {};
    std::array<xcb_timestamp_t, 256> m_releasedAt {};
};

} // namespace

std::unique_ptr<StaleKeyFilter> StaleKeyFilter::Start(QWidget &message)
{
    const auto *x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !message.windowHandle())
        return nullptr;
    return std::make_unique<X11StaleKeyFilter>(
        x11->connection(), static_cast<xcb_window_t>(message.winId()));
}
