#include "guitestsupport.h"
#include "unitmain.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleFactory>
#include <QtTest>

namespace {

// Light green, so that it is told apart from the cream window as well as from black.
const QColor kThemeText(140, 255, 140);

// A dark desktop theme: light text on dark backgrounds, as many desktops offer.
QPalette DarkPalette()
{
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(35, 35, 35));
    dark.setColor(QPalette::WindowText, kThemeText);
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, kThemeText);
    dark.setColor(QPalette::Button, QColor(50, 50, 50));
    dark.setColor(QPalette::ButtonText, kThemeText);
    return dark;
}

// How many pixels of the label's area on the rendered window are close to the colour.
int PixelsNear(const QImage &shot, const QRect &area, QColor colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += Near(shot.pixelColor(x, y), colour, 40) ? 1 : 0;
    return count;
}

} // namespace

// Whatever the desktop's palette and style, the texts on the cream window are drawn in black
// (the sound switch in blue), so they can be read.
class ThemeTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void labelsStayReadableUnderADarkTheme_data();
    void labelsStayReadableUnderADarkTheme();
};

void ThemeTest::initTestCase()
{
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QApplication::setPalette(DarkPalette());
    // Some themes (and Qt's -stylesheet option) colour the text through a style sheet instead.
    qApp->setStyleSheet(QStringLiteral("QWidget { color: %1; }").arg(kThemeText.name()));
}

void ThemeTest::labelsStayReadableUnderADarkTheme_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("ink");
    QTest::newRow("prompt") << "Label1" << QColor(Qt::black);
    QTest::newRow("colon") << "Label2" << QColor(Qt::black);
    QTest::newRow("hint") << "Label3" << QColor(Qt::black);
    QTest::newRow("score line") << "lblCorrect" << QColor(Qt::black);
    QTest::newRow("sound switch") << "lblSound" << QColor(0, 0, 255);
}

void ThemeTest::labelsStayReadableUnderADarkTheme()
{
    QFETCH(QString, label);
    QFETCH(QColor, ink);
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Give an answer so that the score line has its full text.
    QTest::keyClicks(window.findChild<QLineEdit *>("edHour"), "13");
    QTest::keyClicks(window.findChild<QLineEdit *>("edMin"), "0");
    window.setMessageSink([](const QString &) {});
    QTest::mouseClick(window.findChild<QPushButton *>("btnSubmit"), Qt::LeftButton);

    const QImage shot = window.grab().toImage();
    const QRect area = window.findChild<QLabel *>(label)->geometry();
    QVERIFY2(PixelsNear(shot, area, ink) >= 10, "the text is drawn in its own ink");
    QCOMPARE(PixelsNear(shot, area, kThemeText), 0); // nothing in the theme's light text
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
