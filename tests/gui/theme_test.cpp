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
    void windowKeepsItsDesignUnderAnApplicationStyleSheet_data();
    void windowKeepsItsDesignUnderAnApplicationStyleSheet();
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

void ThemeTest::windowKeepsItsDesignUnderAnApplicationStyleSheet_data()
{
    // A user's style sheet (through qt6ct, say, or -stylesheet) and the text colour it brings.
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QColor>("sheetText");
    QTest::newRow("dark") << "QWidget { background-color: #202020; color: #c0ff40; }"
                          << QColor(0xc0, 0xff, 0x40);
    QTest::newRow("high contrast")
        << "* { background-color: black; color: yellow; border: 2px solid yellow; }"
        << QColor(Qt::yellow);
    QTest::newRow("large fonts") << "* { font-size: 24px; }" << QColor(Qt::magenta);
    QTest::newRow("all at once")
        << "* { background-color: black; color: yellow; border: 2px solid yellow; "
           "font-size: 24px; }"
        << QColor(Qt::yellow);
}

// The main window's colours, fonts and box frames are its own design: no application style
// sheet changes them.
void ThemeTest::windowKeepsItsDesignUnderAnApplicationStyleSheet()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, sheetText);
    const QString themeSheet = qApp->styleSheet();
    qApp->setStyleSheet(sheet);
    auto window = std::make_unique<TfrmMain>();
    window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window.get());
    window->setMessageSink([](const QString &) {});
    QTest::keyClicks(window->findChild<QLineEdit *>("edHour"), "13");
    QTest::keyClicks(window->findChild<QLineEdit *>("edMin"), "0");
    QTest::mouseClick(window->findChild<QPushButton *>("btnSubmit"), Qt::LeftButton);
    const QImage shot = window->grab().toImage();
    const QString strays = StraysFromDesign(*window);
    const QRect hint = window->findChild<QLabel *>("Label3")->geometry();
    const int scoreTop = window->findChild<QLabel *>("lblCorrect")->y();
    QHash<QString, QRect> areas;
    for (const QLabel *label : window->findChildren<QLabel *>())
        areas.insert(label->objectName(), label->geometry());
    window.reset();
    qApp->setStyleSheet(themeSheet);

    QVERIFY(exposed);
    QVERIFY2(strays.isEmpty(), qPrintable(strays));
    QVERIFY(hint.bottom() < scoreTop);
    // The cream shows round the controls.
    for (const QPoint point :
        {QPoint(1, 300), QPoint(20, 20), QPoint(570, 60), QPoint(770, 300), QPoint(570, 515)})
        QVERIFY2(Near(shot.pixelColor(point), QColor(255, 251, 240)),
            qPrintable(shot.pixelColor(point).name()));
    const struct {
        const char *label;
        QColor ink;
    } labels[] = {{"Label1", Qt::black}, {"Label2", Qt::black}, {"Label3", Qt::black},
        {"lblCorrect", Qt::black}, {"lblSound", QColor(0, 0, 255)}};
    for (const auto &label : labels) {
        const QRect area = areas.value(label.label);
        QVERIFY2(PixelsNear(shot, area, label.ink) >= 10, label.label);
        QVERIFY2(PixelsNear(shot, area, sheetText) == 0, label.label);
    }
    // The answer boxes keep a frame, darker than the cream around and the white inside.
    for (const int left : {608, 688}) {
        const QColor frame = shot.pixelColor(left, 348);
        QVERIFY2(frame.lightness() < 200, qPrintable(frame.name()));
        QVERIFY(Near(shot.pixelColor(left + 32, 348), Qt::white));
    }
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
