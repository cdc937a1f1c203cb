#pragma once

#include <QLabel>
#include <QWidget>

// Makes screen readers find the widget, while it is a window of its own, as a frame named by its
// title, as they expect an application's window to be: Qt offers a plain widget as a filler.
// Called before anything (a title, a caption) has Qt ask how the widget is seen.
void OfferAsWindow(QWidget &window);

// A see-through area over a picture its window paints itself. Screen readers find it as a
// graphic with the given name; painting and clicks belong to the window beneath it.
class PictureArea : public QWidget {
    Q_OBJECT

public:
    PictureArea(const QString &name, const QRect &area, QWidget *parent);
};

// A label that works as a switch: a left click on it emits clicked, and so does the press action
// a screen reader offers, which presents it as a button named by its caption.
class SwitchLabel : public QLabel {
    Q_OBJECT

public:
    explicit SwitchLabel(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};
