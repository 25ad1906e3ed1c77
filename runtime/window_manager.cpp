#include "runtime/window_manager.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSocketNotifier>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <poll.h>
#include <string>
#include <vector>
#include <xcb/xcb.h>

namespace rt::wm {

namespace {

// Qt's own connection to the X server; none on other platforms.
xcb_connection_t* qtConnection()
{
    if (!qGuiApp)
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name)
{
    static std::map<std::string, xcb_atom_t> known;
    if (auto it = known.find(name); it != known.end())
        return it->second;
    const auto cookie = xcb_intern_atom(c, 0, uint16_t(std::char_traits<char>::length(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    known.emplace(name, a);
    return a;
}

void discardEvents(xcb_connection_t* c)
{
    while (xcb_generic_event_t* e = xcb_poll_for_event(c))
        free(e);
}

// A connection of our own that hears the window system's answers about our
// windows: Qt reads its connection on a thread of its own and hands what it
// reads to the event loop, which must not run while a procedure moves a window.
xcb_connection_t* listener()
{
    static xcb_connection_t* c = nullptr;
    static bool tried = false;
    if (tried)
        return c;
    tried = true;
    if (!qtConnection())
        return nullptr;
    c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        c = nullptr;
        return nullptr;
    }
    // Answers nobody waits for are dropped as they come.
    auto* notifier = new QSocketNotifier(qintptr(xcb_get_file_descriptor(c)), QSocketNotifier::Read, qGuiApp);
    QObject::connect(notifier, &QSocketNotifier::activated, [] { discardEvents(c); });
    return c;
}

QWindow* handleOf(QWidget* w)
{
    w->winId();  // the native window exists from here on
    return w->windowHandle();
}

// In the X server's pixels.
QRect nativeRect(QWidget* w)
{
    const qreal ratio = w->windowHandle() ? w->windowHandle()->devicePixelRatio() : 1.0;
    const QRect r = w->geometry();
    return {int(std::lround(r.x() * ratio)), int(std::lround(r.y() * ratio)), int(std::lround(r.width() * ratio)),
            int(std::lround(r.height() * ratio))};
}

bool near(int a, int b) { return std::abs(a - b) <= 1; }

// Whether an answer gives the window what was asked. A real event of a
// window inside a window manager's frame gives its place in that frame; the
// manager's own (synthetic) answer and a bare server's give it on the screen.
bool gives(const xcb_configure_notify_event_t& e, bool synthetic, bool reparented, const QRect& want, bool resized)
{
    if (!near(e.width, want.width()) || !near(e.height, want.height()))
        return false;
    if (!synthetic && reparented)
        return resized;
    return near(e.x, want.x()) && near(e.y, want.y());
}

bool reparented(xcb_connection_t* c, xcb_window_t win)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, win), nullptr);
    const bool framed = tree && tree->parent != tree->root;
    free(tree);
    return framed;
}

} // namespace

void keepOutOfTaskbar(QWidget* w)
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    handleOf(w);
    const auto win = xcb_window_t(w->winId());
    const xcb_atom_t state = atom(c, "_NET_WM_STATE");
    // Qt merges its own states into what is there when the window maps.
    std::vector<xcb_atom_t> states;
    const auto cookie = xcb_get_property(c, 0, win, state, XCB_ATOM_ATOM, 0, 64);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            states.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        free(reply);
    }
    for (const char* name : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"})
        if (const xcb_atom_t a = atom(c, name); std::find(states.begin(), states.end(), a) == states.end())
            states.push_back(a);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, state, XCB_ATOM_ATOM, 32, uint32_t(states.size()),
                        states.data());
}

namespace {

// The owner hint of a window on screen, written or cleared at once.
void writeOwner(QWidget* w)
{
    xcb_connection_t* c = qtConnection();
    if (!c || !w->windowHandle())
        return;
    const auto win = xcb_window_t(w->winId());
    if (QWindow* owner = w->windowHandle()->transientParent()) {
        const auto ownerId = xcb_window_t(owner->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, win, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 32, 1,
                            &ownerId);
    } else {
        xcb_delete_property(c, win, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
}

} // namespace

void setOwner(QWidget* w, QWidget* owner)
{
    QWindow* handle = handleOf(w);
    handle->setTransientParent(owner ? handleOf(owner) : nullptr);
    if (w->isVisible())
        writeOwner(w);
}

void beforeMap(QWidget* w)
{
    xcb_connection_t* c = qtConnection();
    if (!c)
        return;
    QWindow* handle = handleOf(w);
    // As it maps a window, Qt writes the owner hint of the kinds of window it
    // takes for dialogs and clears it for the others; with no owner, it would
    // name the program as a whole. So a window with an owner maps as a
    // dialog to Qt...
    const bool owned = handle->transientParent() != nullptr;
    const Qt::WindowType type = owned ? Qt::Dialog : Qt::Window;
    if (handle->type() != type)
        handle->setFlags((handle->flags() & ~Qt::WindowType_Mask) | type);
    if (!owned)
        return;
    // ...and stays a normal window to the window manager: the same frame,
    // the same buttons, the same place among the others.
    const xcb_atom_t normal = atom(c, "_NET_WM_WINDOW_TYPE_NORMAL");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(w->winId()), atom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &normal);
}

void watch(QWidget* w)
{
    xcb_connection_t* c = listener();
    if (!c)
        return;
    const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, xcb_window_t(w->winId()), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(c);
}

WmAnswer awaitGeometry(QWidget* w, bool resized)
{
    xcb_connection_t* qt = qtConnection();
    xcb_connection_t* c = listener();
    if (!qt || !c || !w->windowHandle())
        return WmAnswer::Given;  // no window system to hear from
    // The longest a step waits for a word, and for a better word once the
    // manager has answered with a place of its own (its next answers, if
    // any, come at once).
    constexpr qint64 kSilence = 100;
    constexpr qint64 kAfterOwnChoice = 15;
    const auto win = xcb_window_t(w->winId());
    const QRect want = nativeRect(w);
    xcb_flush(qt);
    const bool framed = reparented(c, win);
    QElapsedTimer clock;
    clock.start();
    qint64 deadline = kSilence;
    bool ownChoice = false;
    for (;;) {
        while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
            const bool synthetic = e->response_type & 0x80;
            bool done = false;
            if ((e->response_type & 0x7f) == XCB_CONFIGURE_NOTIFY) {
                const auto* ce = reinterpret_cast<const xcb_configure_notify_event_t*>(e);
                if (ce->window == win) {
                    done = gives(*ce, synthetic, framed, want, resized);
                    if (!done && synthetic && !ownChoice) {
                        ownChoice = true;
                        deadline = std::min(deadline, clock.elapsed() + kAfterOwnChoice);
                    }
                }
            }
            free(e);
            if (done)
                return WmAnswer::Given;
        }
        const qint64 left = deadline - clock.elapsed();
        if (left <= 0 || xcb_connection_has_error(c))
            return ownChoice ? WmAnswer::Refused : WmAnswer::Silent;
        pollfd p{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&p, 1, int(left));
    }
}

} // namespace rt::wm
