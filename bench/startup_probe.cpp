// Runs Tavimo's real start-up and reports, on standard output, when the splash window and then the
// main window first painted (CLOCK_MONOTONIC, so the parent can time the launch), the peak
// resident memory with the main window up, the program's own timers still running once idle, and
// with --idle, the CPU used over ten idle seconds. The splash's six seconds are cut short: they are
// not measured.
#include "probesupport.h"
#include "startup.h"
#include "unitmain.h"
#include "unitsplash.h"

#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <string>

namespace {

double CpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Timers that belong to the program's windows and are still running.
int RunningTimers()
{
    int running = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        for (const QTimer *timer : window->findChildren<QTimer *>())
            running += timer->isActive() ? 1 : 0;
    return running;
}

class Probe : public QObject {
public:
    explicit Probe(bool measureIdle)
        : m_measureIdle(measureIdle)
    {
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            if (!m_splashPainted && frmSplash && watched == frmSplash) {
                m_splashPainted = true;
                std::printf("splash_painted_ns %lld\n", MonotonicNs());
                frmSplash->findChild<QTimer *>("Timer1")->setInterval(50);
            } else if (!m_mainPainted && frmMain && watched == frmMain) {
                m_mainPainted = true;
                std::printf("main_painted_ns %lld\n", MonotonicNs());
                QTimer::singleShot(500, this, &Probe::measure); // let the window settle first
            }
        } else if (event->type() == QEvent::Hide && frmSplash && watched == frmSplash) {
            std::printf("splash_closed_ns %lld\n", MonotonicNs());
        }
        return false;
    }

private:
    void measure()
    {
        std::printf("peak_rss_kib %ld\n", PeakResidentKiB());
        std::printf("running_timers %d\n", RunningTimers());
        if (!m_measureIdle) {
            frmMain->close();
            return;
        }
        const double cpuBefore = CpuSeconds();
        const long long wallBefore = MonotonicNs();
        QTimer::singleShot(10'000, this, [cpuBefore, wallBefore] {
            const double wall = (MonotonicNs() - wallBefore) / 1e9;
            std::printf("idle_cpu_percent %.4f\n", 100.0 * (CpuSeconds() - cpuBefore) / wall);
            std::fflush(stdout);
            frmMain->close();
        });
    }

    bool m_measureIdle;
    bool m_splashPainted = false;
    bool m_mainPainted = false;
};

} // namespace

int main(int argc, char *argv[])
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    QApplication app(argc, argv);
    Probe probe(argc > 1 && std::string(argv[1]) == "--idle");
    app.installEventFilter(&probe);
    return RunTavimo();
}
