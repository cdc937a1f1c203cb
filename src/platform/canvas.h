#pragma once

#include "clockgeometry.h"

#include <QColor>
#include <QPainter>
#include <QString>
#include <QStringList>

// A drawing surface with the handful of operations the clock is written in: a pen and a brush
// that stay set until changed, an ellipse inscribed in a box, text in its own colour placed by the
// top-left corner of its cell, and lines. Wide pens have round ends.
class Canvas {
public:
    // Text is drawn in the platform's own face; digits other than 0-9 in the first of the faces
    // that has them.
    explicit Canvas(QPainter &painter, QStringList faces = {});

    void setPen(const QColor &colour, int width);
    void setBrush(const QColor &colour);
    void setFontPointSize(int points);
    void setFontColour(const QColor &colour);

    void ellipse(int x1, int y1, int x2, int y2);
    // The text cell is not filled: the clock's numerals sit on the face without a background.
    // Text other than `usual` (the same numeral in 0-9) is drawn in the faces, its ink centred
    // where the usual text's would stand.
    void textOut(int x, int y, const QString &text, const QString &usual = {});
    void line(int x1, int y1, int x2, int y2);

    // One of the shapes the clock is made of, with its own pen, fill and font.
    void draw(const tavimo::ClockShape &shape);

private:
    QPainter &m_painter;
    QColor m_fontColour = Qt::black;
    QStringList m_faces;
};
