#include "guitestsupport.h"
#include "unitmain.h"

#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QtTest>

// Ten thousand answers through the real window: right, wrong and unreadable mixed, every message
// dismissed at once. The counts must come out exact and memory must level off.
class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void tenThousandAnswers();
    void messagesOneAfterAnotherLeaveNothingBehind();
    void eachMessageTellsTheApplicationOfItsFocusOnce();
};

void SoakTest::tenThousandAnswers()
{
    TfrmMain window;
    int messages = 0;
    window.setMessageSink([&messages](const QString &) { ++messages; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    auto *btnSubmit = window.findChild<QPushButton *>("btnSubmit");

    constexpr int kAnswers = 10000;
    constexpr int kWarmUp = 1000;
    int right = 0;
    int wrong = 0;
    int unreadable = 0;
    long afterWarmUp = 0;
    for (int i = 0; i < kAnswers; ++i) {
        const tavimo::Time t = window.shownTime();
        switch (i % 3) {
        case 0:
            edHour->setText(QString::number(t.hour));
            edMin->setText(QString::number(t.min));
            ++right;
            break;
        case 1:
            edHour->setText(QString::number(t.hour % 12 + 1));
            edMin->setText(QStringLiteral("0"));
            ++wrong;
            break;
        default:
            edHour->setText(QStringLiteral("not a number"));
            edMin->setText(QStringLiteral("5"));
            ++unreadable;
            break;
        }
        if (i % 2 == 0)
            QTest::mouseClick(btnSubmit, Qt::LeftButton);
        else
            QTest::keyClick(edMin, Qt::Key_Return);
        if (i == kWarmUp)
            afterWarmUp = ResidentKiB();
    }

    QCOMPARE(window.correctCount(), right);
    QCOMPARE(window.judgedCount(), right + wrong);
    QCOMPARE(messages, wrong + unreadable);
    const long growth = ResidentKiB() - afterWarmUp;
    qInfo("resident memory grew by %ld KiB over %d answers after warm-up", growth,
        kAnswers - kWarmUp);
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer holds freed memory back on purpose to catch use after free, so resident
    // memory says nothing here; LeakSanitizer checks for leaks at exit instead.
    Q_UNUSED(growth);
#else
    QVERIFY2(growth < 4096, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
}

namespace {

// A desktop style whose dialog buttons carry icons, as the desktops' own styles do.
class IconButtonsStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
        QStyleHintReturn *returnData) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
            ? 1
            : QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// Two thousand messages through the program's own message box, each painted and then dismissed:
// what a message leaves behind (its button's icon in Qt's pixmap cache, about a kilobyte a time)
// adds up over a school day.
void SoakTest::messagesOneAfterAnotherLeaveNothingBehind()
{
    QApplication::setStyle(new IconButtonsStyle);
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    const PaintedMessageCloser closer;
    constexpr int kMessages = 2000;
    constexpr int kWarmUp = 100;
    long afterWarmUp = 0;
    for (int i = 1; i <= kMessages; ++i) {
        edHour->setText(QStringLiteral("13"));
        edMin->setText(QStringLiteral("0"));
        QTest::keyClick(edMin, Qt::Key_Return);
        if (i == kWarmUp)
            afterWarmUp = ResidentKiB();
    }
    QCOMPARE(closer.closed, kMessages);
    QCOMPARE(window.judgedCount(), kMessages);
    const long growth = ResidentKiB() - afterWarmUp;
    qInfo("resident memory grew by %ld KiB over %d messages after warm-up", growth,
        kMessages - kWarmUp);
#if !defined(__SANITIZE_ADDRESS__) // see above
    QVERIFY2(growth < 1024, qPrintable(QStringLiteral("grew by %1 KiB").arg(growth)));
#endif
}

// Qt takes the message box's native window away each time the box is dismissed, but leaves that
// window linked to the application's focus tracking; the box serves every message, and a window
// kept for all of them gained a link a message, each repeating every focus change in the box to
// the application once more. The tenth message must tell the application of its focus no more
// often than the second.
void SoakTest::eachMessageTellsTheApplicationOfItsFocusOnce()
{
    TfrmMain window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *edHour = window.findChild<QLineEdit *>("edHour");
    auto *edMin = window.findChild<QLineEdit *>("edMin");
    int notices = 0; // of a control in the message box, in the current message
    const QMetaObject::Connection counting
        = connect(qApp, &QGuiApplication::focusObjectChanged, this, [&](QObject *object) {
              const auto *control = qobject_cast<const QWidget *>(object);
              if (control && control->window() != &window)
                  ++notices;
          });
    const PaintedMessageCloser closer;
    QList<int> perMessage;
    QStringList seen;
    for (int i = 1; i <= 10; ++i) {
        notices = 0;
        edHour->setText(QStringLiteral("13"));
        edMin->setText(QStringLiteral("0"));
        QTest::keyClick(edMin, Qt::Key_Return);
        perMessage << notices;
        seen << QString::number(notices);
    }
    disconnect(counting);
    QCOMPARE(closer.closed, 10);
    QVERIFY2(perMessage[1] > 0, "the message box never took the focus");
    QVERIFY2(perMessage[9] == perMessage[1],
        qPrintable(QStringLiteral("focus notices, message by message: ") + seen.join(u' ')));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
