#include "screenfit.h"
#include "unitmain.h"

#include <QAccessible>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

// Run on two screens too small for the main window's 775 x 525 design: 800 x 600 at a scale
// factor of 1.5 (small-screen.json, 533 x 400 free) and 1280 x 1024 at 2 (square-screen.json,
// 640 x 512 free).
class ScreenFitTest : public QObject {
    Q_OBJECT

private slots:
    void windowStaysWithinTheScreenAndScrollsToEveryControl();
    void restoredFrameIsCentredAndGrowsNoLargerThanTheScreen();
    void scoreLineShowsWithTheFocusedControlThroughPlay_data();
    void scoreLineShowsWithTheFocusedControlThroughPlay();
};

namespace {

bool WhollyShown(const QWidget &widget)
{
    return widget.visibleRegion().boundingRect() == widget.rect();
}

// What of the focused control and the score line the frame leaves out of view, as text; empty
// when both show whole.
QString CutOff(const TfrmMain &window)
{
    QStringList cut;
    const QWidget *focus = QApplication::focusWidget();
    if (!focus || !window.isAncestorOf(focus))
        cut << QStringLiteral("no control of the window has the focus");
    else if (!WhollyShown(*focus))
        cut << QStringLiteral("the focused %1").arg(focus->objectName());
    if (!WhollyShown(window.scoreLine()))
        cut << QStringLiteral("the score line");
    return cut.join(QStringLiteral(" and "));
}

} // namespace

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

void ScreenFitTest::scoreLineShowsWithTheFocusedControlThroughPlay_data()
{
    QTest::addColumn<bool>("maximised");
    QTest::newRow("maximised") << true;
    QTest::newRow("restored") << false;
}

// The score line shows without scrolling, with whichever control has the focus: as the window
// opens, as the keyboard goes round, after right and wrong answers, in a frame made smaller by
// hand. Only in a frame too small for both does the focused control come first.
void ScreenFitTest::scoreLineShowsWithTheFocusedControlThroughPlay()
{
    QFETCH(bool, maximised);
    TfrmMain window;
    int messages = 0;
    window.setMessageSink([&messages](const QString &) { ++messages; });
    ScreenFit fit(window, window.size());
    fit.keepInView(window.scoreLine());
    QWidget &shown = fit.topLevel();
    QVERIFY2(&shown != &window, "the design scrolls on this screen");
    maximised ? shown.showMaximized() : shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));
    QVERIFY(shown.isActiveWindow() || QTest::qWaitForWindowActive(&shown));
    QTRY_VERIFY2(CutOff(window).isEmpty(), qPrintable("as the window opens: " + CutOff(window)));

    for (const char *name : {"edMin", "btnSubmit", "edHour"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
        QVERIFY2(CutOff(window).isEmpty(),
            qPrintable(QStringLiteral("on Tab to %1: %2").arg(name, CutOff(window))));
    }

    const auto *score = qobject_cast<const QLabel *>(&window.scoreLine());
    for (const bool right : {true, false, false, true}) {
        QTRY_VERIFY(!window.questionDue()); // the clock has been drawn
        const tavimo::Time asked = window.shownTime();
        QTest::keyClicks(
            QApplication::focusWidget(), QString::number(right ? asked.hour : asked.hour % 12 + 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), QString::number(asked.min));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        const QString what = QStringLiteral("after %1 answer %2 (%3)")
                                 .arg(right ? "the right" : "a wrong")
                                 .arg(window.judgedCount())
                                 .arg(score->text());
        QVERIFY2(
            window.judgedCount() > 0 && score->text().contains(QLatin1Char('/')), qPrintable(what));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("edHour"));
        QVERIFY2(CutOff(window).isEmpty(), qPrintable(what + ": " + CutOff(window)));
    }
    QCOMPARE(window.judgedCount(), 4);
    QCOMPARE(messages, 2);

    // The answer controls and the score line take up about 180 x 220.
    shown.showNormal();
    shown.resize(400, 260);
    QTRY_COMPARE(shown.size(), QSize(400, 260));
    QTRY_VERIFY2(CutOff(window).isEmpty(), qPrintable("in a 400 x 260 frame: " + CutOff(window)));
    shown.resize(300, 120);
    QTRY_COMPARE(shown.size(), QSize(300, 120));
    QTRY_VERIFY2(WhollyShown(*QApplication::focusWidget()),
        qPrintable("in a 300 x 120 frame, the focused control is cut: " + CutOff(window)));
}

QTEST_MAIN(ScreenFitTest)
#include "screenfit_test.moc"
