#include "placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(CentredTopLeft, CentresAndTruncates)
{
    const tavimo::Position p = tavimo::CentredTopLeft(1920, 1080, 775, 525);
    EXPECT_EQ(p.x, 572); // 1145 / 2 truncated
    EXPECT_EQ(p.y, 277); // 555 / 2 truncated
}

TEST(CentredTopLeft, SpansEveryMonitor)
{
    // Two 1280 x 1024 monitors side by side: the window sits across the middle of both.
    const tavimo::Position p = tavimo::CentredTopLeft(2560, 1024, 512, 512);
    EXPECT_EQ(p.x, 1024);
    EXPECT_EQ(p.y, 256);
}

TEST(CentredTopLeft, NeverStartsOffScreen)
{
    const tavimo::Position p = tavimo::CentredTopLeft(640, 480, 775, 525);
    EXPECT_EQ(p.x, 0);
    EXPECT_EQ(p.y, 0);
}

} // namespace

namespace {

struct FitCase {
    const char *name;
    tavimo::Extent freeArea;
    bool scrolls;
    tavimo::Extent restored;
    tavimo::Extent largest;
};

// The main window's design: 775 x 525 restored, 800 x 600 at most; a frame of 10 x 40.
class FitWindow : public testing::TestWithParam<FitCase> { };

TEST_P(FitWindow, KeepsTheDesignWhereItFitsAndScrollsWithinTheScreenWhereNot)
{
    const FitCase &c = GetParam();
    const tavimo::WindowFit fit = tavimo::FitWindow(c.freeArea, {10, 40}, {775, 525}, {800, 600});
    EXPECT_EQ(fit.scrolls, c.scrolls) << c.name;
    EXPECT_EQ(fit.restored, c.restored) << c.name;
    EXPECT_EQ(fit.largest, c.largest) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, FitWindow,
    testing::Values(FitCase {"FullHd1920x1080", {1920, 1050}, false, {775, 525}, {800, 600}},
        FitCase {"Svga800x600WithAPanel", {800, 570}, false, {775, 525}, {790, 530}},
        FitCase {"JustTheRestoredDesign", {785, 565}, false, {775, 525}, {775, 525}},
        FitCase {"OnePixelShortInHeight", {785, 564}, true, {775, 524}, {775, 524}},
        FitCase {"OnePixelShortInWidth", {784, 565}, true, {774, 525}, {774, 525}},
        FitCase {"Svga800x600AtScale1_5", {533, 400}, true, {523, 360}, {523, 360}},
        FitCase {"Sxga1280x1024AtScale2", {640, 512}, true, {630, 472}, {630, 472}},
        FitCase {"SmallerThanTheFrame", {8, 30}, true, {1, 1}, {1, 1}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace

namespace {

using Step = tavimo::MaximisedWithinLargest::Step;

// What a window manager reports after the window asked to open maximised within 800 x 600, and
// the step the window takes at each report.
struct Report {
    enum { State, Size } kind;
    bool maximised;
    tavimo::Extent size;
    Step step;
};
struct AnswerCase {
    const char *name;
    std::vector<Report> reports;
};

class MaximisedWithinLargest : public testing::TestWithParam<AnswerCase> { };

TEST_P(MaximisedWithinLargest, TakesEachWindowManagersAnswer)
{
    tavimo::MaximisedWithinLargest watch({800, 600});
    int index = 0;
    for (const Report &report : GetParam().reports) {
        const Step step = report.kind == Report::State
            ? watch.Reported(report.maximised)
            : watch.Resized(report.maximised, report.size);
        EXPECT_EQ(step, report.step) << GetParam().name << ", report " << index;
        ++index;
    }
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, MaximisedWithinLargest,
    testing::Values(
        // Maximised within the largest size, later restored and maximised again by the player.
        AnswerCase {"Openbox",
            {{Report::State, true, {}, Step::None}, {Report::Size, true, {800, 600}, Step::None},
                {Report::State, false, {}, Step::None},
                {Report::Size, false, {775, 525}, Step::None},
                {Report::State, true, {}, Step::None},
                {Report::Size, true, {800, 600}, Step::None}}},
        // Refuses at once: the window takes its largest size; restored later, nothing more.
        AnswerCase {"Xfwm4",
            {{Report::State, false, {}, Step::ShowAtLargest},
                {Report::Size, false, {800, 600}, Step::None},
                {Report::State, false, {}, Step::None}}},
        // Maximised past the largest size: unmaximised, then at its largest size once the
        // window manager reports it unmaximised; the same when the player maximises it again.
        AnswerCase {"Metacity",
            {{Report::State, true, {}, Step::None},
                {Report::Size, true, {1280, 987}, Step::Unmaximise},
                {Report::Size, false, {775, 525}, Step::None},
                {Report::State, false, {}, Step::ShowAtLargest},
                {Report::Size, false, {800, 600}, Step::None},
                {Report::State, true, {}, Step::None},
                {Report::Size, true, {1280, 987}, Step::Unmaximise},
                {Report::State, false, {}, Step::ShowAtLargest}}},
        // Past the largest size in one direction alone is past it too.
        AnswerCase {"TallerOnly", {{Report::Size, true, {800, 601}, Step::Unmaximise}}},
        // Keeps the window as large as its tile: asked once, never again as the tile changes.
        AnswerCase {"I3",
            {{Report::State, true, {}, Step::None},
                {Report::Size, true, {1276, 984}, Step::Unmaximise},
                {Report::Size, true, {1276, 600}, Step::None},
                {Report::Size, true, {638, 984}, Step::None}}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
