#pragma once

class QWidget;

// Shows the main window as it is meant to open: maximised, yet never larger than its largest
// size. An X11 window manager mostly keeps a maximised window within that size. One that will
// not maximise such a window (xfwm4), or maximises it past that size (Metacity, Marco, a tiling
// one), has it unmaximised at its largest size instead, centred on the desktop; one that keeps it
// larger all the same (a tiling one) has the window's design centred in it (CentredDesign).
//
// A Wayland compositor does not keep a maximised window within its largest size: a maximised
// window there must fill the whole area it is given, and one that stays smaller is a protocol
// error that ends the program. There the window opens unmaximised at its largest size instead,
// the compositor places it, and should the player maximise it after all, it fills the area with
// the design centred within.
void ShowMainWindow(QWidget &window);
