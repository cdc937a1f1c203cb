#pragma once

// Whether a window can be opened at all, told before Qt is started: Qt itself aborts with a
// misleading message when it finds no display. Windows always has its desktop.
bool DisplayAvailable();
