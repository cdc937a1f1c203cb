#include "answeredit.h"
#include "appidentity.h"
#include "guitestsupport.h"
#include "messagebox.h"
#include "unitmain.h"

#include "texts.h"

#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <functional>

namespace {

const QString kInputError = QString::fromUtf8(tavimo::kInputErrorText.data());

// Acts on the program's message box once it is up. The box runs its own event loop, so the test
// looks at it and dismisses it from there.
class MessageBoxWatch {
public:
    explicit MessageBoxWatch(std::function<void(QMessageBox *)> act)
    {
        m_poll.setInterval(10);
        QObject::connect(&m_poll, &QTimer::timeout, &m_poll, [this, act = std::move(act)] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            m_poll.stop();
            act(box);
        });
        m_poll.start();
    }

private:
    QTimer m_poll;
};

} // namespace

// Drives the main window with real key and mouse events, as a player would.
class AnswerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetApplicationTitle(); }
    void init();
    void cleanup();

    void emptyBoxDoesNothing_data();
    void emptyBoxDoesNothing();
    void rightAnswerIsCountedWithoutMessage_data();
    void rightAnswerIsCountedWithoutMessage();
    void wrongAnswerRevealsTheTime_data();
    void wrongAnswerRevealsTheTime();
    void unreadableAnswerChangesNothingButTheBoxes_data();
    void unreadableAnswerChangesNothingButTheBoxes();
    void pastedLongTextIsRefused();
    void enterLeavesBothBoxesEmptyForTheNextAnswer();
    void scoreLineGrowsWithItsText();
    void enterOnTheFocusedSubmitButtonPressesIt_data();
    void enterOnTheFocusedSubmitButtonPressesIt();
    void realMessageBoxIsDismissedWithEnter();
    void messageIsADialogOfItsWindowWithoutMinimiseOrMaximise();
    void keysTypedAfterTheClosingEnterGoToTheBoxes();
    void questionsAreDrawnAfreshFromTheClock();
    void aShortMessageIsAsWideAsItsCaptionBar();

private:
    // Shows a window whose questions are the given times, recording its messages, or with
    // Messages::Shown putting them up in the program's own message box.
    enum class Messages { Recorded, Shown };
    void start(std::vector<tavimo::Time> times, Messages shown = Messages::Recorded);
    void type(const QString &hour, const QString &min);

    std::unique_ptr<TfrmMain> window;
    ScriptedQuestions questions;
    QStringList messages;
    QStringList boxesWhileMessageUp; // "hour|minutes" as the player sees them behind each message
    QStringList scoreWhileMessageUp;
    AnswerEdit *edHour = nullptr;
    AnswerEdit *edMin = nullptr;
    QPushButton *btnSubmit = nullptr;
    QLabel *lblCorrect = nullptr;
};

void AnswerTest::init()
{
    messages.clear();
    boxesWhileMessageUp.clear();
    scoreWhileMessageUp.clear();
}

void AnswerTest::cleanup()
{
    window.reset();
}

void AnswerTest::start(std::vector<tavimo::Time> times, Messages shown)
{
    questions = ScriptedQuestions {std::move(times)};
    window = std::make_unique<TfrmMain>();
    window->setSeedSource([this] { return questions.next(); });
    if (shown == Messages::Recorded)
        window->setMessageSink([this](const QString &text) {
            messages << text;
            boxesWhileMessageUp << edHour->text() + "|" + edMin->text();
            scoreWhileMessageUp << lblCorrect->text();
        });
    edHour = window->findChild<AnswerEdit *>("edHour");
    edMin = window->findChild<AnswerEdit *>("edMin");
    btnSubmit = window->findChild<QPushButton *>("btnSubmit");
    lblCorrect = window->findChild<QLabel *>("lblCorrect");
    QVERIFY(edHour && edMin && btnSubmit && lblCorrect);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_COMPARE(questions.draws, 1);
}

void AnswerTest::type(const QString &hour, const QString &min)
{
    QTest::keyClicks(edHour, hour);
    QTest::keyClicks(edMin, min);
}

void AnswerTest::emptyBoxDoesNothing_data()
{
    QTest::addColumn<QString>("hour");
    QTest::addColumn<QString>("min");
    QTest::addColumn<bool>("useEnter");
    QTest::addColumn<bool>("enterInHour");
    QTest::newRow("submit, both empty") << ""
                                        << "" << false << false;
    QTest::newRow("submit, minutes empty") << "3"
                                           << "" << false << false;
    QTest::newRow("submit, hour empty") << ""
                                        << "5" << false << false;
    QTest::newRow("enter in hour, minutes empty") << "3"
                                                  << "" << true << true;
    QTest::newRow("enter in minutes, hour empty") << ""
                                                  << "5" << true << false;
}

void AnswerTest::emptyBoxDoesNothing()
{
    QFETCH(QString, hour);
    QFETCH(QString, min);
    QFETCH(bool, useEnter);
    QFETCH(bool, enterInHour);
    start({{3, 5}});
    type(hour, min);
    if (useEnter)
        QTest::keyClick(enterInHour ? edHour : edMin, Qt::Key_Return);
    else
        QTest::mouseClick(btnSubmit, Qt::LeftButton);

    QVERIFY(messages.isEmpty());
    QCOMPARE(window->judgedCount(), 0);
    QCOMPARE(questions.draws, 1);
    QCOMPARE(edHour->text(), hour); // an Enter left alone adds nothing to a one-line box
    QCOMPARE(edMin->text(), min);
}

void AnswerTest::rightAnswerIsCountedWithoutMessage_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<QString>("minText");
    QTest::newRow("3:05 as typed") << 3 << 5 << "3"
                                   << "5";
    QTest::newRow("3:05 with zeros") << 3 << 5 << "03"
                                     << "05";
    QTest::newRow("3:05 with sign and blank") << 3 << 5 << "+3"
                                              << " 5";
    QTest::newRow("12 o'clock in hexadecimal") << 12 << 0 << "xC"
                                               << "0";
}

void AnswerTest::rightAnswerIsCountedWithoutMessage()
{
    QFETCH(int, hour);
    QFETCH(int, min);
    QFETCH(QString, hourText);
    QFETCH(QString, minText);
    start({{hour, min}, {7, 30}});
    type(hourText, minText);
    QTest::mouseClick(btnSubmit, Qt::LeftButton);

    QVERIFY(messages.isEmpty());
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct: 1/1"));
    QCOMPARE(window->correctCount(), 1);
    QCOMPARE(questions.draws, 2); // the immediate repaint drew the next question
    QCOMPARE(window->shownTime(), (tavimo::Time {7, 30}));
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty());
    QCOMPARE(QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget(),
        static_cast<QWidget *>(edHour));
}

void AnswerTest::wrongAnswerRevealsTheTime_data()
{
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("min");
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<QString>("minText");
    QTest::addColumn<QString>("message");
    QTest::newRow("wrong minutes at 3:05") << 3 << 5 << "3"
                                           << "10"
                                           << "The Time Is: 3 : 05";
    QTest::newRow("wrong hour at 10:00") << 10 << 0 << "9"
                                         << "0"
                                         << "The Time Is: 10 : 00";
    QTest::newRow("wrong hour, letters in minutes") << 3 << 45 << "4"
                                                    << "ab"
                                                    << "The Time Is: 3 : 45";
    QTest::newRow("hour 13 at 12:05") << 12 << 5 << "13"
                                      << "5"
                                      << "The Time Is: 12 : 05";
}

void AnswerTest::wrongAnswerRevealsTheTime()
{
    QFETCH(int, hour);
    QFETCH(int, min);
    QFETCH(QString, hourText);
    QFETCH(QString, minText);
    QFETCH(QString, message);
    start({{hour, min}, {7, 30}});
    type(hourText, minText);
    QTest::keyClick(edMin, Qt::Key_Return);

    QCOMPARE(messages, QStringList {message});
    // The answer stays in view, and the score as it was, until the message is dismissed.
    QCOMPARE(boxesWhileMessageUp, QStringList {hourText + "|" + minText});
    QCOMPARE(scoreWhileMessageUp, QStringList {"Correct:"});
    QCOMPARE(window->correctCount(), 0);
    QCOMPARE(window->judgedCount(), 1);
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct: 0/1"));
    QCOMPARE(questions.draws, 2);
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty());
}

void AnswerTest::unreadableAnswerChangesNothingButTheBoxes_data()
{
    QTest::addColumn<QString>("hourText");
    QTest::addColumn<QString>("minText");
    QTest::newRow("letters in the hour") << "ab"
                                         << "5";
    QTest::newRow("digit then letter in the hour") << "3a"
                                                   << "5";
    QTest::newRow("right hour, letters in the minutes") << "3"
                                                        << "ab";
    QTest::newRow("trailing blank") << "3 "
                                    << "5";
    QTest::newRow("full-width letters") << QString::fromUtf8("\xef\xbd\x98\xef\xbc\xa3") << "5";
    QTest::newRow("control character") << "3" << QString(QChar(0x01)) + "5";
    QTest::newRow("10000 characters") << QString(10000, u'7') << "5";
}

void AnswerTest::unreadableAnswerChangesNothingButTheBoxes()
{
    QFETCH(QString, hourText);
    QFETCH(QString, minText);
    start({{3, 5}});
    // Set the text as a paste would; typed keys cannot carry every character.
    edHour->setText(hourText);
    edMin->setText(minText);
    QTest::mouseClick(btnSubmit, Qt::LeftButton);

    QCOMPARE(messages, QStringList {kInputError});
    // The boxes are cleared once the message has been dismissed, not before: the player sees
    // what was refused.
    QCOMPARE(boxesWhileMessageUp, QStringList {hourText + "|" + minText});
    QCOMPARE(window->judgedCount(), 0);
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct:"));
    window->repaint();
    QCOMPARE(questions.draws, 1);
    QCOMPARE(window->shownTime(), (tavimo::Time {3, 5}));
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty());
}

void AnswerTest::pastedLongTextIsRefused()
{
    start({{3, 5}});
    QApplication::clipboard()->setText(QString(10000, u'3'));
    QTest::keyClick(edHour, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edHour->text().size(), 10000);
    QTest::keyClicks(edMin, "5");
    QTest::keyClick(edMin, Qt::Key_Return);

    QCOMPARE(messages, QStringList {kInputError});
    QCOMPARE(window->judgedCount(), 0);
    QCOMPARE(questions.draws, 1);
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty());
}

void AnswerTest::enterLeavesBothBoxesEmptyForTheNextAnswer()
{
    start({{3, 5}, {4, 10}, {5, 15}});
    type("3", "5");
    QTest::keyClick(edMin, Qt::Key_Return);
    QVERIFY(edHour->text().isEmpty());
    QVERIFY(edMin->text().isEmpty());

    // The next answer, finished with Enter in the hour box, reads cleanly.
    type("", "10");
    QTest::keyClicks(edHour, "4");
    QTest::keyClick(edHour, Qt::Key_Return);
    QVERIFY(messages.isEmpty());
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct: 2/2"));
    QVERIFY(edHour->text().isEmpty() && edMin->text().isEmpty());
}

void AnswerTest::scoreLineGrowsWithItsText()
{
    start({{3, 5}});
    const int before = lblCorrect->width();
    type("1", "1");
    QTest::mouseClick(btnSubmit, Qt::LeftButton);
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct: 0/1"));
    QVERIFY2(lblCorrect->width() > before,
        qPrintable(QStringLiteral("%1 -> %2").arg(before).arg(lblCorrect->width())));
    QCOMPARE(lblCorrect->width(), lblCorrect->sizeHint().width());
}

void AnswerTest::enterOnTheFocusedSubmitButtonPressesIt_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

void AnswerTest::enterOnTheFocusedSubmitButtonPressesIt()
{
    QFETCH(int, key);
    start({{3, 5}});
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Keyboard alone: hour, Tab, minutes, Tab to the button.
    QTest::keyClicks(edHour, "3");
    QTest::keyClick(edHour, Qt::Key_Tab);
    QTest::keyClicks(edMin, "5");
    QTest::keyClick(edMin, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), btnSubmit);
    QTest::keyClick(btnSubmit, static_cast<Qt::Key>(key));
    QCOMPARE(lblCorrect->text(), QStringLiteral("Correct: 1/1"));
    QCOMPARE(QApplication::focusWidget(), edHour);
}

void AnswerTest::realMessageBoxIsDismissedWithEnter()
{
    start({{6, 30}}, Messages::Shown);

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    QPoint offCentre;
    bool openAfterRepeat = false;
    const MessageBoxWatch watch([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        offCentre = box->frameGeometry().center() - box->screen()->geometry().center();
        // The Enter that submitted, still held down, repeats: that must not dismiss the box.
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        QKeyEvent repeated(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
        QApplication::sendEvent(focus, &repeated);
        QCoreApplication::processEvents();
        openAfterRepeat = box->isVisible();
        QTest::keyClick(focus, Qt::Key_Return); // a fresh press does
    });

    type("13", "30");
    QTest::keyClick(edMin, Qt::Key_Return); // returns once the box is dismissed

    QCOMPARE(title, QStringLiteral("Tavimo"));
    // The running program names its installed desktop entry, org.tavimo.Tavimo.desktop.
    QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("org.tavimo.Tavimo"));
    QCOMPARE(text, QStringLiteral("The Time Is: 6 : 30"));
    QCOMPARE(icon, QMessageBox::Information);
    QCOMPARE(buttons, 1);
    QVERIFY(openAfterRepeat);
    QVERIFY2(offCentre.manhattanLength() <= 2, "the message sits in the middle of the screen");
    QCOMPARE(window->judgedCount(), 1);
    QCOMPARE(questions.draws, 2);
}

// The compositor or window manager needs the message's parent to place it over the window and
// keep it there; neither is asked for a minimise or maximise button.
void AnswerTest::messageIsADialogOfItsWindowWithoutMinimiseOrMaximise()
{
    start({{6, 30}}, Messages::Shown);
    const QWindow *mainWindow = window->windowHandle();
    const QWindow *transientParent = nullptr;
    Qt::WindowFlags widgetFlags;
    Qt::WindowFlags windowFlags;
    bool modal = false;
    const MessageBoxWatch watch([&](QMessageBox *box) {
        transientParent = box->windowHandle()->transientParent();
        widgetFlags = box->windowFlags();
        windowFlags = box->windowHandle()->flags();
        modal = box->isModal();
        box->accept();
    });
    type("13", "30");
    QTest::keyClick(edMin, Qt::Key_Return); // returns once the box is dismissed

    QVERIFY(mainWindow);
    QCOMPARE(transientParent, mainWindow);
    QVERIFY(modal);
    for (const Qt::WindowFlags flags : {widgetFlags, windowFlags}) {
        QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
        QCOMPARE(flags & Qt::WindowMinMaxButtonsHint, Qt::WindowFlags());
        QVERIFY(flags & Qt::WindowCloseButtonHint);
    }
}

// On a machine that lags, the window system hands over the Enter that closes a message together
// with the keys typed after it, all addressed to the message. Those keys are the next answer:
// they land in the boxes, after the boxes have been emptied for it.
void AnswerTest::keysTypedAfterTheClosingEnterGoToTheBoxes()
{
    start({{6, 30}}, Messages::Shown);
    const MessageBoxWatch watch([](QMessageBox *box) {
        QWidget *focus = box->focusWidget() ? box->focusWidget() : box;
        const struct {
            Qt::Key key;
            const char *text;
        } typed[] = {{Qt::Key_1, "1"}, {Qt::Key_1, "1"}, {Qt::Key_Tab, "\t"}, {Qt::Key_2, "2"},
            {Qt::Key_5, "5"}};
        // Queued behind the Enter, still addressed to the box.
        for (const auto &key : typed)
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                QCoreApplication::postEvent(focus,
                    new QKeyEvent(type, key.key, Qt::NoModifier, QString::fromLatin1(key.text)));
        QTest::keyClick(focus, Qt::Key_Return);
    });
    type("13", "30");
    QTest::keyClick(edMin, Qt::Key_Return); // returns once the box is dismissed

    QTRY_COMPARE(edHour->text() + "|" + edMin->text(), QStringLiteral("11|25"));
    QCOMPARE(window->judgedCount(), 1);
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

// Left to its own seed source, the window asks different times: each question's seed comes from
// the millisecond clock at the moment it is drawn.
void AnswerTest::questionsAreDrawnAfreshFromTheClock()
{
    window = std::make_unique<TfrmMain>();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    auto *edHourBox = window->findChild<AnswerEdit *>("edHour");
    auto *edMinBox = window->findChild<AnswerEdit *>("edMin");
    QSet<int> asked;
    for (int i = 0; i < 12; ++i) {
        const tavimo::Time shown = window->shownTime();
        asked.insert(shown.hour * 60 + shown.min);
        const auto tick = tavimo::MillisecondTick();
        QTRY_VERIFY(tavimo::MillisecondTick() != tick); // the next question gets another seed
        QTest::keyClicks(edHourBox, QString::number(shown.hour));
        QTest::keyClicks(edMinBox, QString::number(shown.min));
        QTest::keyClick(edMinBox, Qt::Key_Return);
    }
    QCOMPARE(window->correctCount(), 12);
    QVERIFY2(asked.size() > 1, "every question asked the same time");
}

// A message of a few characters still leaves its caption bar room for the program's name beside
// the window manager's buttons.
void AnswerTest::aShortMessageIsAsWideAsItsCaptionBar()
{
    int width = 0;
    int captionText = 0;
    const MessageBoxWatch watch([&](QMessageBox *box) {
        width = box->width();
        captionText = box->fontMetrics().horizontalAdvance(box->windowTitle());
        box->accept();
    });
    ShowInformation(nullptr, QStringLiteral("1"));
    QVERIFY(captionText > 0);
    QVERIFY2(width >= captionText + 120, qPrintable(QString::number(width)));
}

QTEST_MAIN(AnswerTest)
#include "answer_test.moc"
