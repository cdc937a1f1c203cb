#pragma once

class QWidget;

// Shows the main window as it is meant to open: maximised, yet never larger than its largest
// size. An X11 window manager keeps a maximised window within that size. A Wayland compositor
// does not: a maximised window there must fill the whole area it is given, and one that stays
// smaller is a protocol error that ends the program. There the window opens unmaximised at its
// largest size instead, and the compositor places it.
void ShowMainWindow(QWidget &window);
