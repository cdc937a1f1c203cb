#pragma once

class QWidget;

// Shows the main window as it is meant to open: maximised, yet never larger than its largest
// size. An X11 window manager keeps a maximised window within that size. A Wayland compositor
// does not: a maximised window there must fill the whole area it is given, and one that stays
// smaller is a protocol error that ends the program. There the window opens unmaximised at its
// largest size instead, the compositor places it, and should the player maximise it after all,
// it fills the area with the design at its own size within.
void ShowMainWindow(QWidget &window);
