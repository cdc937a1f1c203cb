#include "centreddesign.h"

#include "placement.h"

#include <QEvent>
#include <QWidget>

CentredDesign::CentredDesign(QWidget &window, QSize design)
    : QObject(&window)
    , m_window(window)
    , m_design(design)
{
    window.installEventFilter(this);
}

bool CentredDesign::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != &m_window || event->type() != QEvent::Resize)
        return false;
    const tavimo::Position corner = tavimo::CentredTopLeft(
        m_window.width(), m_window.height(), m_design.width(), m_design.height());
    const QPoint origin(corner.x, corner.y);
    const QPoint by = origin - m_origin;
    m_origin = origin;
    if (by.isNull())
        return false;
    // Each control moves by as much as the design, keeping any place it was given beside the
    // design's own (a label raised above the answer boxes). A message is a window of its own.
    for (QWidget *control : m_window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            control->move(control->pos() + by);
    m_window.update();
    return false;
}
