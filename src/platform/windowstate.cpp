#include "windowstate.h"

#include "displayenvironment.h"

#include <QGuiApplication>
#include <QWidget>

void ShowMainWindow(QWidget &window)
{
    if (!tavimo::IsWaylandPlatform(QGuiApplication::platformName().toStdString())) {
        window.showMaximized();
        return;
    }
    window.resize(window.maximumSize());
    window.show();
    // The compositor may still maximise the window: the maximise button of the title bar Qt
    // draws, a key binding of the compositor's own (Weston's Super+Shift+M). A maximised window
    // must then fill the area it is given, and Qt holds it to its largest size, which ends the
    // program with a protocol error. Once shown at its design size the window is held to no
    // largest size; the design keeps its size within a larger window.
    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
}
