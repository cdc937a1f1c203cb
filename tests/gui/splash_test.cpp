/*
 * Checks the splash window against the real widget and the real start-up path. The first tests
 * look at the picture resource, the window's placement and rendered pixels, and the countdown,
 * which one test drives by calling the tick handler itself. A data-driven test then repeats the
 * show-and-close cycle with a picture that cannot be loaded. The last test runs the whole program
 * through RunTavimo() while a polling timer notes the state of the splash and the main window, and
 * its findings are checked once the run has ended.
 */
#include "desktop.h"
#include "guitestsupport.h"
#include "startup.h"
#include "unitmain.h"
#include "unitsplash.h"

#include <QImageReader>
#include <QLabel>
#include <QTemporaryFile>
#include <QtTest>

namespace {

// Notes whether the window is maximised as it is shown: the offscreen platform maximises a
// window past its largest size, and the window then goes back to that size unmaximised.
class ShownMaximised : public QObject {
public:
    bool maximised = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The cast is unchecked, so this filter may only be installed on widgets. A later Show
        // overwrites the earlier result.
        if (event->type() == QEvent::Show)
            maximised = static_cast<QWidget *>(watched)->isMaximized();
        // Returning false lets the event go on to the window, which still has to handle it.
        return false;
    }
};

} // namespace

class SplashTest : public QObject {
    Q_OBJECT

private slots:
    void pictureIsA512SquareJpeg();
    void frameslessCentredWindow();
    void closesOnTheSixthTick();
    void brokenPictureStillShowsTheNameAndCloses_data();
    void brokenPictureStillShowsTheNameAndCloses();
    void startUpShowsTheSplashBeforeTheMainWindow();
};

void SplashTest::pictureIsA512SquareJpeg()
{
    QImageReader reader(TfrmSplash::kPicture);
    QCOMPARE(reader.format(), QByteArray("jpeg"));
    const QImage picture = reader.read();
    QVERIFY2(!picture.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(picture.size(), QSize(512, 512));
}

void SplashTest::frameslessCentredWindow()
{
    TfrmSplash splash;
    QVERIFY(splash.windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen); // no taskbar entry, no decorations
    QCOMPARE(splash.windowTitle(), QStringLiteral("frmSplash"));
    QCOMPARE(splash.size(), QSize(512, 512));
    // Half the leftover space goes on each side: a 1920 x 1080 desktop gives (704, 284). At a
    // height of 480, (480 - 512) / 2 is -16, which the clamp turns into 0 so the top edge stays on
    // screen.
    const QRect desktop = DesktopBounds();
    QCOMPARE(splash.pos(),
        QPoint(
            std::max(0, (desktop.width() - 512) / 2), std::max(0, (desktop.height() - 512) / 2)));

    auto *label = splash.findChild<QLabel *>("Label1");
    QVERIFY(label);
    QCOMPARE(label->text(), QStringLiteral("Tavimo"));
    QCOMPARE(label->pos(), QPoint(80, 376));
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 40);

    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage();
    QVERIFY(Near(shown.pixelColor(256, 256), Qt::black)); // the hub
    QVERIFY(Near(shown.pixelColor(370, 256), QColor(255, 0, 0))); // the hour hand at three
    QVERIFY(Near(shown.pixelColor(256, 120), QColor(0, 128, 0))); // the minute hand at twelve
    QVERIFY(Near(shown.pixelColor(4, 4), QColor(255, 251, 240))); // the cream corner
}

void SplashTest::closesOnTheSixthTick()
{
    TfrmSplash splash;
    auto *timer = splash.findChild<QTimer *>("Timer1");
    QVERIFY(timer->isActive()); // counting from creation, before it is shown
    QCOMPARE(timer->interval(), 1000);
    // Waiting for exposure runs the event loop, so a live timer could add ticks of its own and
    // upset the count.
    timer->stop(); // the test is the clock here
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    for (int tick = 1; tick <= 5; ++tick) {
        splash.Timer1Timer();
        // Neither Escape nor a close request ends it early: only the sixth tick does.
        QTest::keyClick(&splash, Qt::Key_Escape);
        splash.close();
        QVERIFY2(splash.isVisible(), qPrintable(QStringLiteral("closed at tick %1").arg(tick)));
    }
    splash.Timer1Timer();
    QVERIFY(!splash.isVisible());
    splash.Timer1Timer(); // a late seventh tick is harmless
    QVERIFY(!splash.isVisible());
}

void SplashTest::brokenPictureStillShowsTheNameAndCloses_data()
{
    QTest::addColumn<bool>("fileExists");
    QTest::newRow("missing picture") << false;
    QTest::newRow("corrupt picture") << true;
}

void SplashTest::brokenPictureStillShowsTheNameAndCloses()
{
    QFETCH(bool, fileExists);
    QTemporaryFile corrupt;
    // The file gets its name only when opened, so this comes before fileName() is used.
    QVERIFY(corrupt.open());
    corrupt.write("\xff\xd8\xff\xe0 this is not really a JPEG");
    // Closing flushes the bytes to disk; the file itself stays until the object is destroyed,
    // which outlasts the splash.
    corrupt.close();
    const QString picture = fileExists ? corrupt.fileName() : QStringLiteral("/no/such/splash.jpg");

    TfrmSplash splash(nullptr, picture);
    splash.findChild<QTimer *>("Timer1")->setInterval(10);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    const QImage shown = splash.grab().toImage();
    // With no picture drawn, the centre shows the cream background instead of the black hub.
    QVERIFY(Near(shown.pixelColor(256, 256), QColor(255, 251, 240)));
    auto *label = splash.findChild<QLabel *>("Label1");
    bool nameDrawn = false;
    for (int x = label->x(); x < label->x() + label->width() && !nameDrawn; ++x)
        for (int y = label->y(); y < label->y() + label->height() && !nameDrawn; ++y)
            nameDrawn = Near(shown.pixelColor(x, y), Qt::black, 60);
    QVERIFY(nameDrawn);
    // Keeps the event loop running while the shortened timer delivers its ticks.
    QTRY_VERIFY(!splash.isVisible());
}

void SplashTest::startUpShowsTheSplashBeforeTheMainWindow()
{
    bool sawSplash = false;
    bool mainHiddenDuringSplash = false;
    bool quizReadyDuringSplash = false;
    bool splashGoneWhenMainShown = false;
    ShownMaximised mainMaximized;
    bool splashModal = false;

    // RunTavimo() blocks until the program ends, so this timer looks in from inside its event
    // loops. Results go into flags because a failed QVERIFY in the lambda would return from the
    // lambda alone.
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, [&] {
        // The block must run once: setInterval() restarts a running timer, so repeating it every 5
        // ms would keep the 10 ms countdown from ever firing.
        if (frmSplash && frmSplash->isVisible() && !sawSplash) {
            sawSplash = true;
            splashModal = QApplication::activeModalWidget() == frmSplash;
            mainHiddenDuringSplash = frmMain && !frmMain->isVisible();
            // Installed while the main window is still hidden, so that its first Show event is
            // caught.
            if (frmMain)
                frmMain->installEventFilter(&mainMaximized);
            quizReadyDuringSplash
                = frmMain && frmMain->questionDue() && frmMain->judgedCount() == 0;
            frmSplash->findChild<QTimer *>("Timer1")->setInterval(
                10); // no need to wait six seconds
        }
        if (frmMain && frmMain->isVisible()) {
            // Stopped first so that no later poll comes back to a window already closing.
            watcher.stop();
            splashGoneWhenMainShown = frmSplash == nullptr;
            frmMain->close();
        }
    });
    watcher.start();

    QCOMPARE(RunTavimo(), 0);
    QVERIFY(sawSplash);
    QVERIFY(mainHiddenDuringSplash);
    QVERIFY(quizReadyDuringSplash);
    QVERIFY(splashGoneWhenMainShown);
    QVERIFY(mainMaximized.maximised);
    QVERIFY(splashModal);
    QVERIFY(frmMain == nullptr);
    // The program's icon, for its windows and the task bar.
    QVERIFY(QApplication::windowIcon().availableSizes().contains(QSize(128, 128)));
}

QTEST_MAIN(SplashTest)
#include "splash_test.moc"
