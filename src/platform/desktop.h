#pragma once

#include <QRect>

class QWidget;

// The rectangle that holds every screen of the desktop.
QRect DesktopBounds();

// Moves a top-level window so that a window of frameSize is centred on DesktopBounds().
void CentreOnDesktop(QWidget &window, QSize frameSize);
