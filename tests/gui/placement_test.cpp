#include "unitmain.h"
#include "unitsplash.h"

#include <QScreen>
#include <QtTest>

// Two screens side by side: 1920 x 1080 at the left, 1280 x 1024 at the right (two-screens.json).
// Windows are centred on the rectangle that holds both, 3200 x 1080; the expected corners are
// worked out by hand from that rule.
class PlacementTest : public QObject {
    Q_OBJECT

private slots:
    void desktopHasTwoScreens();
    void mainWindowIsCentredOnBothScreensWhenRestored();
    void splashIsCentredOnBothScreens();
};

void PlacementTest::desktopHasTwoScreens()
{
    QList<QRect> screens;
    for (const QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    QCOMPARE(screens.size(), 2);
    QVERIFY(screens.contains(QRect(0, 0, 1920, 1080)));
    QVERIFY(screens.contains(QRect(1920, 0, 1280, 1024)));
}

void PlacementTest::mainWindowIsCentredOnBothScreensWhenRestored()
{
    TfrmMain window;
    QCOMPARE(window.pos(), QPoint((3200 - 775) / 2, (1080 - 525) / 2)); // (1212, 277)
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The corner is the frame's; the client area inside it keeps its size.
    QCOMPARE(window.frameGeometry().topLeft(), QPoint(1212, 277));
    QCOMPARE(window.size(), QSize(775, 525));
}

void PlacementTest::splashIsCentredOnBothScreens()
{
    TfrmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    QCOMPARE(splash.geometry(), QRect(1344, 284, 512, 512));
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
