#include "windowstate.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

void ShowMainWindow(QWidget &window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window.showMaximized();
        return;
    }
    window.resize(window.maximumSize());
    window.show();
    // Qt tells the compositor the largest size without the title bar it draws itself (where the
    // compositor draws none), and a compositor that holds the window to that size (GNOME's)
    // would cut the client area short by the bar. The limit it is told covers the bar too; the
    // widget keeps its own largest size.
    const QMargins bar = window.windowHandle()->frameMargins();
    window.windowHandle()->setMaximumSize(window.maximumSize().grownBy(bar));
}
