#include "guitestsupport.h"
#include "unitmain.h"

#include <QPushButton>
#include <QtTest>

// Runs with QT_SCALE_FACTOR=2: the window scales as one and the clock is drawn at the device's
// own resolution.
class HiDpiTest : public QObject {
    Q_OBJECT

private slots:
    void windowScalesAsOneAndClockStaysSharp();
};

void HiDpiTest::windowScalesAsOneAndClockStaysSharp()
{
    TfrmMain window;
    window.setSeedSource([] { return SeedFor({3, 0}); });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.devicePixelRatio(), 2.0);
    // The layout keeps its logical coordinates.
    QCOMPARE(window.findChild<QPushButton *>("btnSubmit")->geometry(), QRect(608, 392, 146, 43));

    const QImage image = window.grab().toImage();
    QCOMPARE(image.size(), QSize(2 * 775, 2 * 525));
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
    QVERIFY(Near(at(550, 550), Qt::black)); // the hub at (275, 275)
    QVERIFY(Near(at(2 * 390, 550), QColor(255, 0, 0))); // the hour hand towards (405, 275)
    QVERIFY(Near(at(550, 2 * 130), QColor(0, 128, 0))); // the minute hand towards (275, 115)
    QVERIFY(Near(at(550, 2 * 275 + 2 * 150), QColor(224, 255, 255))); // the face

    // Across the ring's outer edge (logical radius 230, device 460) the colour changes from black
    // to cream within a single device pixel: drawn at device resolution, not a scaled-up bitmap.
    int blended = 0;
    for (int x = 550 + 450; x <= 550 + 470; ++x) {
        const QColor c = at(x, 550);
        if (!Near(c, Qt::black) && !Near(c, QColor(255, 251, 240)))
            ++blended;
    }
    QVERIFY2(blended <= 1, qPrintable(QString::number(blended)));
    QVERIFY(Near(at(550 + 455, 550), Qt::black));
    QVERIFY(Near(at(550 + 465, 550), QColor(255, 251, 240)));
}

QTEST_MAIN(HiDpiTest)
#include "hidpi_test.moc"
