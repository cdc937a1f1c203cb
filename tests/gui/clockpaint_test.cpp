#include "guitestsupport.h"
#include "translation.h"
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
    void handsHaveTheirWidthsAndRoundEnds_data();
    void handsHaveTheirWidthsAndRoundEnds();
    void numeralsStandInTheirCellsAtTheirSize();
    void numeralsInSchoolDigitsStandWhere09Would_data();
    void numeralsInSchoolDigitsStandWhere09Would();
    void minuteHandLiesOverTheHourHand();
    void repaintKeepsTheQuestion();
    void clockIsTheSameAtAnySizeAndInEveryWritingDirection();
    void designStandsCentredInAWindowLargerThanIt();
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

// At 3:00 the hour hand runs right to (405, 275) with a 25 px pen, the minute hand up to
// (275, 115) with a 10 px pen, and the hub is a black disc 40 px across.
void ClockPaintTest::handsHaveTheirWidthsAndRoundEnds_data()
{
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("hour hand, inside its width") << QPoint(350, 275 + 11) << kRed;
    QTest::newRow("hour hand, outside its width") << QPoint(350, 275 + 14) << kFace;
    QTest::newRow("hour hand, round end beyond its tip") << QPoint(414, 275) << kRed;
    QTest::newRow("hour hand, no square corner") << QPoint(416, 285) << kFace;
    QTest::newRow("minute hand, inside its width") << QPoint(279, 180) << kGreen;
    QTest::newRow("minute hand, outside its width") << QPoint(282, 180) << kFace;
    QTest::newRow("minute hand, round end beyond its tip") << QPoint(275, 111) << kGreen;
    QTest::newRow("minute hand, no square corner") << QPoint(279, 110) << kFace;
    QTest::newRow("hub, near its rim") << QPoint(275, 292) << kBlack;
    QTest::newRow("hub, outside its rim") << QPoint(275, 298) << kFace;
}

void ClockPaintTest::handsHaveTheirWidthsAndRoundEnds()
{
    QFETCH(QPoint, pixel);
    QFETCH(QColor, colour);
    TfrmMain window;
    window.setSeedSource([seed = SeedFor({3, 0})] { return seed; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QColor actual = window.grab().toImage().pixelColor(pixel);
    QVERIFY2(Near(actual, colour), qPrintable(actual.name()));
}

namespace {

struct Cell {
    const char *text;
    int x;
    int y;
};

const Cell kCells[] = {{"12", 254, 59}, {"1", 363, 83}, {"2", 425, 153}, {"3", 457, 250},
    {"4", 425, 347}, {"5", 362, 417}, {"6", 260, 440}, {"7", 165, 417}, {"8", 96, 347},
    {"9", 70, 250}, {"10", 95, 153}, {"11", 165, 83}};

// The black ink near each numeral's cell, leaving out the ring (radius 220 and beyond), on the
// clock drawn for a player of the language.
QList<QRect> NumeralInk(const QString &language)
{
    SetPlayerLanguage(language);
    const auto english = qScopeGuard([] { SetPlayerLanguage({}); });
    TfrmMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    const QImage image = window.grab().toImage();
    QList<QRect> boxes;
    for (const Cell &cell : kCells) {
        QRect ink;
        for (int y = cell.y - 20; y < cell.y + 60; ++y)
            for (int x = cell.x - 20; x < cell.x + 70; ++x)
                if (std::hypot(x + 0.5 - 275, y + 0.5 - 275) < 217
                    && Near(image.pixelColor(x, y), kBlack, 60))
                    ink |= QRect(x, y, 1, 1);
        boxes << ink;
    }
    return boxes;
}

QString Where(const Cell &cell, const QRect &ink)
{
    return QStringLiteral("\"%1\" ink at %2,%3 %4x%5")
        .arg(cell.text)
        .arg(ink.x())
        .arg(ink.y())
        .arg(ink.width())
        .arg(ink.height());
}

} // namespace

// Each numeral's ink sits inside the cell whose top-left corner the drawing gives, at the size a
// 30 point font has on a 96 dpi screen (40 px cells, digits about 29 px tall).
void ClockPaintTest::numeralsStandInTheirCellsAtTheirSize()
{
    const QList<QRect> boxes = NumeralInk({});
    QCOMPARE(boxes.size(), std::size(kCells));
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const Cell &cell = kCells[i];
        const QRect &ink = boxes[i];
        const QString where = Where(cell, ink);
        QVERIFY2(ink.left() >= cell.x && ink.left() <= cell.x + 8, qPrintable(where));
        QVERIFY2(ink.top() >= cell.y + 2 && ink.top() <= cell.y + 14, qPrintable(where));
        QVERIFY2(ink.height() >= 26 && ink.height() <= 34, qPrintable(where));
        QVERIFY2(ink.width() <= (std::strlen(cell.text) == 2 ? 52 : 28), qPrintable(where));
    }
}

void ClockPaintTest::numeralsInSchoolDigitsStandWhere09Would_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"fa", "bn", "my", "km", "ne"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

// Where a school teaches its own digits first, the numerals are drawn in them, each centred where
// 0-9 stand, whatever their face's size and seat: Burmese ones, which reach below the line, do
// not run into the ring.
void ClockPaintTest::numeralsInSchoolDigitsStandWhere09Would()
{
    QFETCH(QString, language);
    const QList<QRect> usual = NumeralInk({});
    const QList<QRect> boxes = NumeralInk(language);
    QCOMPARE(boxes.size(), std::size(kCells));
    QVERIFY(boxes != usual); // other digits, not 0-9
    for (qsizetype i = 0; i < boxes.size(); ++i) {
        const QRect &ink = boxes[i];
        const QString where = Where(kCells[i], ink);
        const QPoint off = ink.center() - usual[i].center();
        QVERIFY2(std::abs(off.x()) <= 2 && std::abs(off.y()) <= 2, qPrintable(where));
        QVERIFY2(ink.height() >= 14 && ink.height() <= 44, qPrintable(where));
        QVERIFY2(ink.width() <= (std::strlen(kCells[i].text) == 2 ? 60 : 34), qPrintable(where));
    }
}

// At 12:00 both hands point up: the minute hand, drawn last, shows along the middle, the wider
// hour hand beside it.
void ClockPaintTest::minuteHandLiesOverTheHourHand()
{
    TfrmMain window;
    window.setSeedSource([seed = SeedFor({12, 0})] { return seed; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = window.grab().toImage();
    QVERIFY2(
        Near(image.pixelColor(275, 200), kGreen), qPrintable(image.pixelColor(275, 200).name()));
    QVERIFY2(Near(image.pixelColor(284, 200), kRed), qPrintable(image.pixelColor(284, 200).name()));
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

// Resizing the window neither scales nor moves the clock, and a right-to-left language (whose
// translation turns the whole application right to left) draws it exactly as any other.
void ClockPaintTest::clockIsTheSameAtAnySizeAndInEveryWritingDirection()
{
    const QRect clockArea(0, 0, 560, 525);
    const auto seed = SeedFor({8, 50}); // "8", "9", "10" and "11" stand by both hands
    TfrmMain window;
    window.setSeedSource([seed] { return seed; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage restored = window.grab().toImage().copy(clockArea);
    window.resize(800, 600);
    QCOMPARE(window.grab().toImage().copy(clockArea), restored);

    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    TfrmMain mirrored;
    mirrored.setSeedSource([seed] { return seed; });
    mirrored.show();
    const bool exposed = QTest::qWaitForWindowExposed(&mirrored);
    const QImage rightToLeft = mirrored.grab().toImage().copy(clockArea);
    const QRect submit = mirrored.findChild<QWidget *>("btnSubmit")->geometry();
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    QVERIFY(exposed);
    QCOMPARE(rightToLeft, restored);
    QCOMPARE(submit, QRect(608, 392, 146, 43)); // the window keeps its layout too
}

// A tiling window manager's tile, or a window maximised on Wayland, is larger than the window's
// largest size: the clock and every control stand centred in it as they stand in the design, and
// go back to their designed place in a window of the design's size.
void ClockPaintTest::designStandsCentredInAWindowLargerThanIt()
{
    const QRect clockArea(0, 0, 560, 525);
    const auto seed = SeedFor({10, 40});
    TfrmMain window;
    window.setSeedSource([seed] { return seed; });
    window.resize(800, 600);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage designed = window.grab().toImage().copy(clockArea);
    QMap<QString, QRect> places;
    for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        places.insert(control->objectName(), control->geometry());
    QVERIFY(places.contains("btnSubmit"));

    window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX); // as the window manager ignores it
    for (const QSize size : {QSize(1276, 984), QSize(1277, 601), QSize(800, 600)}) {
        window.resize(size);
        const QPoint origin((size.width() - 800) / 2, (size.height() - 600) / 2);
        const QString where = QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
        QVERIFY2(window.grab().toImage().copy(clockArea.translated(origin)) == designed,
            qPrintable(where + ": the clock is not at the design's place"));
        for (const QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(control->geometry() == places.value(control->objectName()).translated(origin),
                qPrintable(where + ": " + control->objectName() + " is not at its place"));
    }
}

QTEST_MAIN(ClockPaintTest)
#include "clockpaint_test.moc"
