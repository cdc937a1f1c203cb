#include "screenfit.h"
#include "unitmain.h"

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// An 800 x 600 screen at a scale factor of 1.5 (small-screen.json): 533 x 400 free, too small
// for the main window's 775 x 525 design.
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowStaysWithinTheScreenAndScrollsToEveryControl();
    void restoredFrameIsCentredAndGrowsNoLargerThanTheScreen();
};

void ScreenFitTest::windowStaysWithinTheScreenAndScrollsToEveryControl()
{
    TfrmMain window;
    window.setMessageSink([](const QString &) {});
    const ScreenFit fit(window, window.size());
    QWidget &shown = fit.topLevel();
    shown.showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(shown.isActiveWindow() || QTest::qWaitForWindowActive(&shown));

    const QRect freeArea = shown.screen()->availableGeometry();
    QVERIFY2(freeArea.width() < 775, "the test's screen is too small for the design");
    QVERIFY2(freeArea.contains(shown.frameGeometry()),
        qPrintable(QStringLiteral("%1,%2 %3x%4")
                       .arg(shown.x())
                       .arg(shown.y())
                       .arg(shown.width())
                       .arg(shown.height())));
    QCOMPARE(shown.windowTitle(), QStringLiteral("Tavimo"));
    // Screen readers find the frame as the program's window, the window inside as a part of it.
    QAccessibleInterface *frameNode = QAccessible::queryAccessibleInterface(&shown);
    QCOMPARE(frameNode->role(), QAccessible::Window);
    QCOMPARE(frameNode->text(QAccessible::Name), QStringLiteral("Tavimo"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&window)->role(), QAccessible::Client);

    // The keyboard goes round the answer controls, each scrolled fully into view in its turn.
    auto *frame = qobject_cast<QScrollArea *>(&shown);
    QVERIFY(frame);
    for (const char *name : {"edMin", "btnSubmit", "edHour", "edMin"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto *control = window.findChild<QWidget *>(name);
        QCOMPARE(QApplication::focusWidget(), control);
        QCOMPARE(control->visibleRegion().boundingRect(), control->rect());
    }
    // The rest of the design, the sound switch and the score among it, is within the scrolling.
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        const QRect area = label->geometry();
        QVERIFY2(frame->horizontalScrollBar()->maximum() + frame->viewport()->width()
                >= area.right() + 1,
            qPrintable(label->objectName()));
        QVERIFY2(frame->verticalScrollBar()->maximum() + frame->viewport()->height()
                >= area.bottom() + 1,
            qPrintable(label->objectName()));
    }
}

// Restored, the frame stands in the middle of the screen; dragged as large as it goes, it stays
// within the free area, the window manager's frame around it included.
void ScreenFitTest::restoredFrameIsCentredAndGrowsNoLargerThanTheScreen()
{
    TfrmMain window;
    window.setMessageSink([](const QString &) {});
    const ScreenFit fit(window, window.size());
    QWidget &shown = fit.topLevel();
    QVERIFY2(&shown != &window, "the design scrolls on this screen");
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    const QRect freeArea = shown.screen()->availableGeometry();
    const QRect frame = shown.frameGeometry();
    const QPoint offCentre = frame.center() - freeArea.center();
    const int margin = frame.width() - shown.width(); // the frame's, both sides
    QVERIFY2(std::abs(offCentre.x()) <= margin && std::abs(offCentre.y()) <= margin,
        qPrintable(QStringLiteral("frame at %1,%2 %3x%4")
                       .arg(frame.x())
                       .arg(frame.y())
                       .arg(frame.width())
                       .arg(frame.height())));
    QVERIFY2(frame.width() > freeArea.width() / 2 && frame.height() > freeArea.height() / 2,
        "the frame takes most of the screen");

    shown.resize(freeArea.size() * 2);
    QCOMPARE(shown.size(), shown.maximumSize().boundedTo(freeArea.size() * 2));
    shown.move(freeArea.topLeft());
    QTRY_COMPARE(shown.frameGeometry().topLeft(), freeArea.topLeft());
    QVERIFY2(freeArea.contains(shown.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2 at most").arg(shown.width()).arg(shown.height())));
}

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
