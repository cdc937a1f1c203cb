/*
 * Drives the real main window through QtTest, giving each test a freshly built one that is shown
 * and active before the test body starts. The tests find controls by object name, compare them
 * with fixed design values, and send keys and mouse moves to follow focus, selection and cursor.
 * The last test drops the prepared window and opens another the way the program does, to check its
 * size against the screen.
 */
#include "answeredit.h"
#include "guitestsupport.h"
#include "screenfit.h"
#include "unitmain.h"
#include "windowstate.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// The main window's settings, keyboard order and the sound label's hover cursor.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init() and cleanup() by name around every test slot, so no test sees focus or
    // text left by another.
    void init();
    void cleanup();
    void settingsAndControls();
    void controlsStandWhereTheDesignPutsThem();
    void tabGoesRoundTheAnswerControls();
    void boxesNeverSelectTheirText();
    void soundLabelShowsHandWhileHovered();
    void opensMaximisedAndGrowsNoLargerThanTheScreen();

private:
    std::unique_ptr<TfrmMain> window;
    // Children of the window: they die with it, and init() looks them up again for the next test.
    AnswerEdit *edHour = nullptr;
    AnswerEdit *edMin = nullptr;
    QPushButton *btnSubmit = nullptr;
};

void WindowTest::init()
{
    window = std::make_unique<TfrmMain>();
    edHour = window->findChild<AnswerEdit *>("edHour");
    edMin = window->findChild<AnswerEdit *>("edMin");
    btnSubmit = window->findChild<QPushButton *>("btnSubmit");
    // A failure here returns at once, and QtTest then skips the test body, which uses these
    // pointers unchecked.
    QVERIFY(edHour && edMin && btnSubmit);
    window->show();
    window->activateWindow();
    // Until the window is active QApplication::focusWidget() is null, and the Tab test sends its
    // keys there.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void WindowTest::cleanup()
{
    window.reset();
}

void WindowTest::settingsAndControls()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Tavimo"));
    QCOMPARE(window->size(), QSize(775, 525));
    QCOMPARE(window->maximumSize(), QSize(800, 600));
    QCOMPARE(window->palette().color(QPalette::Window), QColor(255, 251, 240));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edHour));

    auto *lblSound = window->findChild<QLabel *>("lblSound");
    QVERIFY(lblSound);
    QCOMPARE(lblSound->text(), QStringLiteral("Turn Sound Off"));
    QCOMPARE(lblSound->pos(), QPoint(608, 16));
    QVERIFY(lblSound->font().underline());
    QCOMPARE(lblSound->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(QFontInfo(lblSound->font()).pixelSize(), 20);
    QCOMPARE(QFontInfo(edHour->font()).pixelSize(), 27);
    for (const char *name : {"Label1", "Label2", "lblCorrect"}) {
        auto *label = window->findChild<QLabel *>(name);
        QVERIFY(label);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 0, 0));
        QCOMPARE(label->size(), label->sizeHint()); // labels fit their captions
    }
    // The hint wraps inside its width and stops above the score line.
    auto *hint = window->findChild<QLabel *>("Label3");
    QVERIFY(hint && hint->wordWrap());
    QCOMPARE(hint->geometry().topLeft(), QPoint(592, 442));
    QCOMPARE(hint->width(), 178);
    // bottom() is the last row inside the hint: 40 rows from 442 would end at 481, so the score
    // line could start at 482.
    QVERIFY(hint->geometry().bottom() < window->findChild<QLabel *>("lblCorrect")->y());
}

void WindowTest::controlsStandWhereTheDesignPutsThem()
{
    const QString strays = StraysFromDesign(*window);
    QVERIFY2(strays.isEmpty(), qPrintable(strays));
}

void WindowTest::tabGoesRoundTheAnswerControls()
{
    // Focus starts on edHour; the third Tab wraps back to it and the fourth leaves edMin, where
    // the backward round begins.
    const QList<QWidget *> forward {edMin, btnSubmit, edHour, edMin};
    for (QWidget *expected : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    const QList<QWidget *> backward {edHour, btnSubmit, edMin};
    for (QWidget *expected : backward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty()); // no tab reached a box
}

void WindowTest::boxesNeverSelectTheirText()
{
    // An empty box has nothing to select, so both need text for the checks below to mean anything.
    QTest::keyClicks(edHour, "12");
    QTest::keyClicks(edMin, "30");
    QTest::keyClick(edHour, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(edMin));
    QVERIFY(!edMin->hasSelectedText());
    QTest::keyClick(edMin, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!edHour->hasSelectedText());
    QTest::mouseClick(edMin, Qt::LeftButton);
    QVERIFY(!edMin->hasSelectedText());
    edHour->setFocus(Qt::OtherFocusReason);
    QVERIFY(!edHour->hasSelectedText());
}

void WindowTest::soundLabelShowsHandWhileHovered()
{
    auto *lblSound = window->findChild<QLabel *>("lblSound");
    QVERIFY(lblSound);
    QTest::mouseMove(window.get(), QPoint(300, 550));
    // The attribute is set only while the label has a cursor of its own; without it cursor() gives
    // the parent's.
    QTRY_VERIFY(!lblSound->testAttribute(Qt::WA_SetCursor));
    QTest::mouseMove(lblSound, lblSound->rect().center());
    QTRY_COMPARE(lblSound->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(window.get(), QPoint(300, 500));
    QTRY_VERIFY(!lblSound->testAttribute(Qt::WA_SetCursor));
    QCOMPARE(lblSound->cursor().shape(), Qt::ArrowCursor);
}

// As the program opens it: maximised. On a screen 800 wide the design fits, yet a window dragged
// as wide as its largest size would leave the window manager's frame off the screen.
void WindowTest::opensMaximisedAndGrowsNoLargerThanTheScreen()
{
    window.reset();
    TfrmMain opened;
    const ScreenFit fit(opened, opened.size());
    QCOMPARE(&fit.topLevel(), &opened);
    ShowMainWindow(opened);
    QVERIFY(QTest::qWaitForWindowExposed(&opened));
    QVERIFY(opened.isMaximized());

    const QRect freeArea = opened.screen()->availableGeometry();
    QCOMPARE(freeArea.width(), 800);
    opened.showNormal();
    QTRY_VERIFY(!opened.isMaximized());
    // resize() leaves the frame out: with side borders of 5 pixels, a width of 800 would take 810,
    // so the window has to stop at 790.
    opened.resize(freeArea.size());
    opened.move(freeArea.topLeft());
    // move() places the frame's corner, and the window manager answers later, hence the polling.
    QTRY_COMPARE(opened.frameGeometry().topLeft(), freeArea.topLeft());
    QVERIFY2(freeArea.contains(opened.frameGeometry()),
        qPrintable(QStringLiteral("%1 x %2").arg(opened.width()).arg(opened.height())));
}

QTEST_MAIN(WindowTest)
#include "window_test.moc"
