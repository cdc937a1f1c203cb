// The reference for launch time and memory: the smallest Qt 6 Widgets program that shows a window.
// It reports its first paint (CLOCK_MONOTONIC) and peak resident memory, then quits.
#include "probesupport.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <string>

namespace {

class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_painted)
            return;
        m_painted = true;
        std::printf("main_painted_ns %lld\n", MonotonicNs());
        QTimer::singleShot(500, this, [this] {
            std::printf("peak_rss_kib %ld\n", PeakResidentKiB());
            close();
        });
    }

private:
    bool m_painted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    Window window;
    window.resize(512, 512);
    window.show();
    return QApplication::exec();
}
