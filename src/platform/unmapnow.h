#pragma once

class QWidget;

// Takes a top-level window off the screen at once, just before it is hidden, where the window
// system would otherwise keep showing it a while and the keyboard with it: Weston fades a closing
// window out for about a second and only then hands the keyboard to the window behind, so keys
// typed meanwhile reach no window at all. An unmapped window is not faded. Nothing where closing
// a window hands the keyboard on at once (X11, Windows).
void UnmapAtOnce(QWidget &window);
