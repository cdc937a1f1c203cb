#include "guitestsupport.h"
#include "unitmain.h"

#include "clockgeometry.h"

#include <QtMath>
#include <QtTest>

namespace {

const QColor kCream(255, 251, 240);
const QColor kFace(224, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);

// A point part of the way from the clock's centre to a hand's end.
QPoint Along(tavimo::Point end, double fraction)
{
    const tavimo::Point c = tavimo::kClockCentre;
    return QPoint(qRound(c.x + (end.x - c.x) * fraction), qRound(c.y + (end.y - c.y) * fraction));
}

} // namespace

class ClockPaintTest : public QObject {
    Q_OBJECT

private slots:
    void paintsTheClockForTheQuestion_data();
    void paintsTheClockForTheQuestion();
    void ringStaysWholeUnderEveryNumeral();
    void repaintKeepsTheQuestion();
};

void ClockPaintTest::paintsTheClockForTheQuestion_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("min");
    QTest::newRow("3:00 hands at right angles") << 3 << 0;
    QTest::newRow("9:45 hands close together") << 9 << 45;
    QTest::newRow("6:30 hands both down") << 6 << 30;
}

void ClockPaintTest::paintsTheClockForTheQuestion()
{
    QFETCH(int, hour);
    QFETCH(int, min);
    TfrmMain window;
    window.setSeedSource([seed = SeedFor({hour, min})] { return seed; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    QCOMPARE(window.shownTime(), (tavimo::Time {hour, min}));

    QVERIFY(Near(image.pixelColor(20, 20), kCream));
    QVERIFY(Near(image.pixelColor(540, 510), kCream));
    QVERIFY(Near(image.pixelColor(275, 275), kBlack)); // the hub
    QVERIFY(Near(image.pixelColor(Along(tavimo::HourHandEnd(hour, min), 0.85)), kRed));
    QVERIFY(Near(image.pixelColor(Along(tavimo::MinuteHandEnd(min), 0.85)), kGreen));
    // Between the hub and the ring, away from both hands and the numerals, the face shows.
    const tavimo::Point opposite {
        550 - tavimo::MinuteHandEnd(min).x, 550 - tavimo::MinuteHandEnd(min).y};
    const QPoint facePoint = Along(opposite, 0.55);
    QVERIFY2(
        Near(image.pixelColor(facePoint), kFace), qPrintable(image.pixelColor(facePoint).name()));
}

void ClockPaintTest::ringStaysWholeUnderEveryNumeral()
{
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    // The ring spans radius 220 to 230. Every pixel well inside it must be black, including
    // beside "11" and "1", where a filled numeral cell would bite a notch out of its inner edge.
    int checked = 0;
    for (int y = 40; y < 510; ++y) {
        for (int x = 40; x < 510; ++x) {
            const double r = std::hypot(x + 0.5 - 275, y + 0.5 - 275);
            if (r < 221 || r > 229)
                continue;
            ++checked;
            QVERIFY2(Near(image.pixelColor(x, y), kBlack),
                qPrintable(QStringLiteral("ring pixel (%1, %2) is %3")
                               .arg(x)
                               .arg(y)
                               .arg(image.pixelColor(x, y).name())));
        }
    }
    QVERIFY(checked > 10000);
}

void ClockPaintTest::repaintKeepsTheQuestion()
{
    TfrmMain window;
    int draws = 0;
    window.setSeedSource([&draws] { return static_cast<std::uint32_t>(++draws * 7919); });
    QVERIFY(window.questionDue());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage first = window.grab().toImage();
    QCOMPARE(draws, 1);
    QVERIFY(!window.questionDue());
    const tavimo::Time shown = window.shownTime();

    window.repaint();
    const QImage second = window.grab().toImage();
    QCOMPARE(draws, 1);
    QCOMPARE(window.shownTime(), shown);
    QCOMPARE(second, first);
}

QTEST_MAIN(ClockPaintTest)
#include "clockpaint_test.moc"
