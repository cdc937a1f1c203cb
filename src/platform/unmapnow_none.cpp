#include "unmapnow.h"

// Windows gives the keyboard to the window behind a closing one at once.
void UnmapAtOnce(QWidget &) { }
