#pragma once

#include "question.h"

#include <QApplication>
#include <QColor>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QRect>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <vector>

// A seed that makes the quiz ask exactly the given time.
inline std::uint32_t SeedFor(tavimo::Time wanted)
{
    for (std::uint32_t seed = 0; seed < 1'000'000; ++seed)
        if (tavimo::DrawQuestion(seed) == wanted)
            return seed;
    throw std::runtime_error("no seed gives that time");
}

// Resident memory of this process in KiB.
inline long ResidentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// True when the pixel is within a small distance of the colour, allowing for antialiasing.
inline bool Near(QColor actual, QColor expected, int tolerance = 24)
{
    return std::abs(actual.red() - expected.red()) <= tolerance
        && std::abs(actual.green() - expected.green()) <= tolerance
        && std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// Feeds the window seeds that ask the given times in turn, then ordinary seeds; counts draws.
struct ScriptedQuestions {
    std::vector<tavimo::Time> times;
    int draws = 0;

    std::uint32_t next()
    {
        const auto index = static_cast<std::size_t>(draws++);
        return index < times.size() ? SeedFor(times[index])
                                    : static_cast<std::uint32_t>(index * 7919);
    }
};

// Where the main window's design puts each control and how large its text is. A size of 0 x 0
// stands for a label that sizes itself to its caption; a font of 0 for the default size.
struct DesignedControl {
    const char *name;
    QRect geometry;
    int fontPixels;
};

inline const std::vector<DesignedControl> kDesignedControls {
    {"btnSubmit", {608, 392, 146, 43}, 27},
    {"edMin", {688, 328, 64, 41}, 27},
    {"edHour", {608, 328, 64, 41}, 27},
    {"Label1", {608, 280, 0, 0}, 27},
    {"Label2", {674, 328, 0, 0}, 27},
    {"Label3", {592, 442, 178, 0}, 0},
    {"lblSound", {608, 16, 0, 0}, 20},
    {"lblCorrect", {608, 488, 0, 0}, 20},
};

// Every way in which the window's controls stray from their design, as text; empty when none.
// A control named in raised may stand that many pixels above its design's place.
inline QString StraysFromDesign(const QWidget &window, const QMap<QString, int> &raised = {})
{
    QStringList strays;
    for (const DesignedControl &control : kDesignedControls) {
        const auto *widget = window.findChild<const QWidget *>(control.name);
        if (!widget) {
            strays << QStringLiteral("%1 missing").arg(control.name);
            continue;
        }
        const QRect actual = widget->geometry();
        QRect expected = control.geometry.translated(0, -raised.value(control.name));
        const auto *label = qobject_cast<const QLabel *>(widget);
        if (expected.width() == 0)
            expected.setWidth(actual.width());
        if (expected.height() == 0)
            expected.setHeight(actual.height());
        if (actual != expected)
            strays << QStringLiteral("%1 at %2,%3 %4x%5")
                          .arg(control.name)
                          .arg(actual.x())
                          .arg(actual.y())
                          .arg(actual.width())
                          .arg(actual.height());
        if (label && control.geometry.height() == 0
            && actual.height() != label->heightForWidth(actual.width())
            && actual.size() != label->sizeHint())
            strays << QStringLiteral("%1 does not fit its caption").arg(control.name);
        const int pixels = QFontInfo(widget->font()).pixelSize();
        if (control.fontPixels != 0 && pixels != control.fontPixels)
            strays << QStringLiteral("%1 font %2 px").arg(control.name).arg(pixels);
    }
    return strays.join(QStringLiteral("; "));
}

// Closes the program's message box as soon as it has been painted, as a player dismisses it once
// seen: for runs of many answers through the real box. The box runs its own event loop, so the
// closing comes from a timer that runs there.
class PaintedMessageCloser : public QObject {
public:
    PaintedMessageCloser()
    {
        qApp->installEventFilter(this);
        m_poll.setInterval(0);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *box = QApplication::activeModalWidget();
            if (box && box == m_painted && box->isVisible()) {
                m_painted = nullptr;
                box->close();
                ++closed;
            }
        });
        m_poll.start();
    }

    int closed = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched == QApplication::activeModalWidget())
            m_painted = watched;
        return false;
    }

private:
    QTimer m_poll;
    QObject *m_painted = nullptr;
};
