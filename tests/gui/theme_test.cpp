#include "guitestsupport.h"
#include "messagebox.h"
#include "unitmain.h"

#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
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
    void messageKeepsItsLookUnderAnApplicationStyleSheet_data();
    void messageKeepsItsLookUnderAnApplicationStyleSheet();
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
    QTest::newRow("serif in points")
        << "* { font-family: \"DejaVu Serif\"; font-size: 20pt; }" << QColor(Qt::magenta);
    QTest::newRow("bold") << "QWidget { font-weight: bold; }" << QColor(Qt::magenta);
    QTest::newRow("italic and wide")
        << "* { font-style: italic; letter-spacing: 4px; }" << QColor(Qt::magenta);
    QTest::newRow("tall controls")
        << "QPushButton { min-height: 60px; } QLineEdit { min-height: 60px; min-width: 90px; }"
        << QColor(Qt::magenta);
    QTest::newRow("small controls")
        << "QPushButton, QLineEdit { max-height: 20px; max-width: 30px; }" << QColor(Qt::magenta);
}

namespace {

// The window as it is drawn after one wrong answer, always showing the same clock.
struct Rendered {
    QImage shot;
    QString strays;
    QStringList fonts; // each control's face, weight and style, where they are not the design's
    QRect hint;
    int scoreTop = 0;
    QHash<QString, QRect> areas;
};

Rendered RenderAfterAnAnswer()
{
    Rendered rendered;
    TfrmMain window;
    window.setSeedSource([] { return 7U; });
    window.setMessageSink([](const QString &) {});
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return rendered;
    QTest::keyClicks(window.findChild<QLineEdit *>("edHour"), "13");
    QTest::keyClicks(window.findChild<QLineEdit *>("edMin"), "0");
    QTest::mouseClick(window.findChild<QPushButton *>("btnSubmit"), Qt::LeftButton);
    rendered.shot = window.grab().toImage();
    rendered.strays = StraysFromDesign(window);
    const QFont face = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        const QFontInfo font(control->font());
        if (font.family() != QFontInfo(face).family() || font.bold() || font.italic()
            || control->font().letterSpacing() != 0)
            rendered.fonts << QStringLiteral("%1: %2%3%4")
                                  .arg(control->objectName(), font.family(),
                                      font.bold() ? " bold" : "", font.italic() ? " italic" : "");
    }
    rendered.hint = window.findChild<QLabel *>("Label3")->geometry();
    rendered.scoreTop = window.findChild<QLabel *>("lblCorrect")->y();
    for (const QLabel *label : window.findChildren<QLabel *>())
        rendered.areas.insert(label->objectName(), label->geometry());
    return rendered;
}

} // namespace

// The main window's colours, fonts and box frames are its own design: no application style
// sheet changes them.
void ThemeTest::windowKeepsItsDesignUnderAnApplicationStyleSheet()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, sheetText);
    const QString themeSheet = qApp->styleSheet();
    qApp->setStyleSheet(QString());
    const Rendered plain = RenderAfterAnAnswer();
    qApp->setStyleSheet(sheet);
    const Rendered rendered = RenderAfterAnAnswer();
    qApp->setStyleSheet(themeSheet);
    const QImage &shot = rendered.shot;
    const QHash<QString, QRect> &areas = rendered.areas;

    QVERIFY(!plain.shot.isNull() && !shot.isNull());
    QVERIFY2(rendered.strays.isEmpty(), qPrintable(rendered.strays));
    QVERIFY2(rendered.fonts.isEmpty(), qPrintable(rendered.fonts.join("; ")));
    QVERIFY(rendered.hint.bottom() < rendered.scoreTop);
    // The clock, numerals included, is drawn exactly as without the sheet.
    const QRect clock(40, 40, 470, 470);
    QCOMPARE(shot.copy(clock), plain.shot.copy(clock));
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

namespace {

// The program's message as it is drawn, and the face and size of its text.
struct RenderedMessage {
    QImage shot;
    QString font;
    QSize size;
};

RenderedMessage RenderMessage(QWidget &owner)
{
    RenderedMessage rendered;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        QCoreApplication::processEvents(); // a late relayout
        rendered.shot = box->grab().toImage();
        rendered.size = box->size();
        const QFontInfo font(box->findChild<QLabel *>("qt_msgbox_label")->font());
        rendered.font = QStringLiteral("%1 %2 px%3%4")
                            .arg(font.family())
                            .arg(font.pixelSize())
                            .arg(font.bold() ? " bold" : "", font.italic() ? " italic" : "");
        box->accept();
    });
    poll.start();
    ShowInformation(&owner, QStringLiteral("The Time Is: 6 : 30"));
    return rendered;
}

} // namespace

void ThemeTest::messageKeepsItsLookUnderAnApplicationStyleSheet_data()
{
    windowKeepsItsDesignUnderAnApplicationStyleSheet_data();
    QTest::newRow("large red serif on dark")
        << "QWidget { background-color: #1e1e1e; } QLabel { font-family: \"DejaVu Serif\"; "
           "font-size: 50px; color: #ff0000; } QPushButton { padding: 20px; color: #ff0000; }"
        << QColor(Qt::red);
    QTest::newRow("message box selectors")
        << "QMessageBox { background: #000040; messagebox-text-interaction-flags: 5; } "
           "QMessageBox QLabel#qt_msgbox_label { color: #c0ff40; margin: 30px; } "
           "QDialogButtonBox QPushButton { min-width: 200px; border: 4px solid #c0ff40; }"
        << QColor(0xc0, 0xff, 0x40);
}

// The message is drawn as the program designed it, black on its grey, whatever the application's
// style sheet says: the same pixels as without one.
void ThemeTest::messageKeepsItsLookUnderAnApplicationStyleSheet()
{
    QFETCH(QString, sheet);
    QFETCH(QColor, sheetText);
    const QString themeSheet = qApp->styleSheet();
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    qApp->setStyleSheet(QString());
    const RenderedMessage plain = RenderMessage(window);
    qApp->setStyleSheet(sheet);
    const RenderedMessage rendered = RenderMessage(window);
    qApp->setStyleSheet(themeSheet);

    QVERIFY(!plain.shot.isNull() && !rendered.shot.isNull());
    QCOMPARE(rendered.font, plain.font);
    QCOMPARE(rendered.size, plain.size);
    QVERIFY(rendered.shot == plain.shot);
    // And that look is the program's own, not the dark desktop palette's.
    const QRect all = rendered.shot.rect();
    QVERIFY2(Near(rendered.shot.pixelColor(2, 2), QColor(0xef, 0xef, 0xef), 4),
        qPrintable(rendered.shot.pixelColor(2, 2).name()));
    QVERIFY(PixelsNear(rendered.shot, all, Qt::black) >= 30);
    QCOMPARE(PixelsNear(rendered.shot, all, sheetText), 0);
    QCOMPARE(PixelsNear(rendered.shot, all, kThemeText), 0);
}

QTEST_MAIN(ThemeTest)
#include "theme_test.moc"
