// Timings of the main window on Qt's offscreen platform.
#include "pulsecueplayer.h"
#include "unitmain.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

class SilentPlayer : public CuePlayer {
public:
    void play(const QString &) override { }
};

// One full paint of the main window (background, clock, controls) into an 800 x 600 image.
void BM_FullPaint(benchmark::State &state)
{
    TfrmMain window;
    window.resize(800, 600);
    QImage image(800, 600, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        window.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_FullPaint)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// From the Enter key in the minute box to the next clock painted, for a right answer (no message).
void BM_EnterToNewClock(benchmark::State &state)
{
    TfrmMain window;
    window.setCuePlayer(std::make_unique<SilentPlayer>());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        state.SkipWithError("window not exposed");
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    for (auto _ : state) {
        state.PauseTiming();
        edHour->setText(QString::number(window.shownTime().hour));
        edMin->setText(QString::number(window.shownTime().min));
        state.ResumeTiming();
        QTest::keyClick(edMin, Qt::Key_Return); // judges, repaints at once, draws the next clock
    }
    if (window.correctCount() != window.judgedCount())
        state.SkipWithError("an answer was not judged right");
}
BENCHMARK(BM_EnterToNewClock)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The play call of a sound cue, on the window's thread: it only hands the file's name over.
void BM_CuePlayCall(benchmark::State &state)
{
    QDir::setCurrent(TAVIMO_SOURCE_DIR);
    PulseCuePlayer player;
    for (auto _ : state)
        player.play(QStringLiteral("Sound/Claps.wav"));
}
BENCHMARK(BM_CuePlayCall)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly();

// From the play call to the sound server playing the cue (its first samples sent on to the
// output), over the player's open connection; each new cue stops the one before. Needs a sound
// server (scripts/bench.sh starts one of its own).
void BM_CueToSound(benchmark::State &state)
{
    QDir::setCurrent(TAVIMO_SOURCE_DIR);
    PulseCuePlayer player;
    for (auto _ : state) {
        player.play(QStringLiteral("Sound/Claps.wav"));
        if (player.waitForOutcome(std::chrono::seconds(5)) != PulseCuePlayer::Outcome::Playing) {
            state.SkipWithError("no sound server played the cue");
            break;
        }
    }
}
BENCHMARK(BM_CueToSound)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(50)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
