#include "canvas.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPen>
#include <QRectF>

#include <utility>

Canvas::Canvas(QPainter &painter, QStringList faces)
    : m_painter(painter)
    , m_faces(std::move(faces))
{
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    // Coordinates are absolute and text runs left to right, whatever the language's direction.
    m_painter.setLayoutDirection(Qt::LeftToRight);
}

void Canvas::setPen(const QColor &colour, int width)
{
    m_painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Canvas::setBrush(const QColor &colour)
{
    m_painter.setBrush(colour);
}

void Canvas::setFontPointSize(int points)
{
    // The platform's own face at its regular weight, not the window's font, which an application
    // style sheet may have changed.
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSize(points);
    m_painter.setFont(font);
}

void Canvas::setFontColour(const QColor &colour)
{
    m_fontColour = colour;
}

void Canvas::ellipse(int x1, int y1, int x2, int y2)
{
    m_painter.drawEllipse(QRectF(x1, y1, x2 - x1, y2 - y1));
}

void Canvas::textOut(int x, int y, const QString &text, const QString &usual)
{
    const QPen linePen = m_painter.pen();
    m_painter.setPen(m_fontColour);
    const QFont usualFont = m_painter.font();
    QPointF baseline(x, y + QFontMetricsF(usualFont).ascent());
    // Digits of another script are drawn in their own face, each numeral's ink centred where
    // 0-9 would stand: faces size and seat their digits differently (Burmese ones reach below
    // the line), and the numerals must keep clear of the ring and the hands alike.
    if (!usual.isEmpty() && usual != text && !m_faces.isEmpty()) {
        QFont own = usualFont;
        own.setFamilies(m_faces);
        m_painter.setFont(own);
        baseline += QFontMetricsF(usualFont).tightBoundingRect(usual).center()
            - QFontMetricsF(own).tightBoundingRect(text).center();
    }
    // Only the glyphs are drawn, the painter's background left transparent: a cell filled with
    // the face's colour would bite into the ring beside "11" and "1".
    m_painter.drawText(baseline, text);
    m_painter.setFont(usualFont);
    m_painter.setPen(linePen);
}

void Canvas::line(int x1, int y1, int x2, int y2)
{
    m_painter.drawLine(x1, y1, x2, y2);
}

void Canvas::draw(const tavimo::ClockShape &shape)
{
    const auto colour = [](tavimo::Colour c) { return QColor(c.red, c.green, c.blue); };
    switch (shape.kind) {
    case tavimo::ClockShape::Kind::Ellipse:
        setPen(colour(shape.colour), shape.penWidth);
        setBrush(colour(shape.fill));
        ellipse(shape.from.x, shape.from.y, shape.to.x, shape.to.y);
        break;
    case tavimo::ClockShape::Kind::Text:
        setFontPointSize(shape.fontPoints);
        setFontColour(colour(shape.colour));
        textOut(shape.from.x, shape.from.y, QString::fromStdString(shape.text),
            QString::fromStdString(shape.usual));
        break;
    case tavimo::ClockShape::Kind::Line:
        setPen(colour(shape.colour), shape.penWidth);
        line(shape.from.x, shape.from.y, shape.to.x, shape.to.y);
        break;
    }
}
