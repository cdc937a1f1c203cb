/*
 * Joins the screens' geometries into one rectangle, from whose size a window's position is then
 * worked out.
 */
#include "desktop.h"

#include "placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

QRect DesktopBounds()
{
    // Starts null, so the first union yields just that screen's geometry; without screens it stays
    // null.
    QRect bounds;
    for (const QScreen *screen : QGuiApplication::screens())
        bounds = bounds.united(screen->geometry());
    return bounds;
}

void CentreOnDesktop(QWidget &window, QSize frameSize)
{
    const QRect desktop = DesktopBounds();
    const tavimo::Position topLeft = tavimo::CentredTopLeft(
        desktop.width(), desktop.height(), frameSize.width(), frameSize.height());
    window.move(topLeft.x, topLeft.y);
}
