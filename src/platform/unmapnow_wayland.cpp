#include "unmapnow.h"

#include "displayenvironment.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

// A surface given no buffer is unmapped: the compositor takes it off the screen there and then,
// before Qt destroys its role and the surface itself. Qt's own requests follow on the same
// connection, in order, so the compositor sees the unmapping first.
void UnmapAtOnce(QWidget &window)
{
    if (!tavimo::IsWaylandPlatform(QGuiApplication::platformName().toStdString())
        || !window.windowHandle())
        return;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    auto *surface = native ? static_cast<wl_surface *>(
                        native->nativeResourceForWindow("surface", window.windowHandle()))
                           : nullptr;
    if (!surface)
        return;
    wl_surface_attach(surface, nullptr, 0, 0);
    wl_surface_commit(surface);
}
