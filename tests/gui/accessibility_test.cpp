/*
 * Asks the accessibility tree of a real main window what a screen reader would be told, and works
 * the sound switch by shortcut and by its accessible action. QtTest runs init() before each test
 * and each data row, so every one starts on a fresh, active window that has drawn the scripted
 * question 3:05. The tests find widgets by object name, query their QAccessible nodes and compare
 * names, roles, state and place with the window itself. The search for a leaked answer relies on
 * that 3:05.
 */
#include "accessible.h"
#include "guitestsupport.h"
#include "unitmain.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

namespace {

// Every name, description, value and help text the accessibility tree offers, depth first.
void CollectTexts(QAccessibleInterface *node, QStringList &texts)
{
    // child() may return null, so this check guards the recursion as well as the first call.
    if (!node)
        return;
    for (const QAccessible::Text kind :
        {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts << node->text(kind);
    for (int i = 0; i < node->childCount(); ++i)
        CollectTexts(node->child(i), texts);
}

QString AccessibleName(QObject *object)
{
    // The node is used unchecked: the object must exist and have an accessible interface.
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The window's seed source reads questions through this. As questions is declared after window
    // it would be destroyed first, so the window is ended here while questions still lives.
    void cleanup() { window.reset(); }
    void controlsHaveNamesAndRoles_data();
    void controlsHaveNamesAndRoles();
    void clockIsAGraphicOverThePaintedClock();
    void clockDoesNotGiveTheAnswerAway();
    void soundSwitchWorksFromTheKeyboard();
    void soundSwitchIsPressedThroughItsAction();

private:
    std::unique_ptr<TfrmMain> window;
    ScriptedQuestions questions;
};

void AccessibilityTest::init()
{
    questions = ScriptedQuestions {{{3, 5}}};
    window = std::make_unique<TfrmMain>();
    // Set before show(), as the first question is drawn once the window is up; otherwise draws
    // would not reach 1 below.
    window->setSeedSource([this] { return questions.next(); });
    window->show();
    window->activateWindow();
    // The keyboard tests send keys to QApplication::focusWidget(), which is null while no window
    // of the program is active.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(questions.draws, 1);
}

void AccessibilityTest::controlsHaveNamesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QAccessible::Role>("role");
    QTest::newRow("window") << ""
                            << "Tavimo" << QAccessible::Window;
    QTest::newRow("hour box") << "edHour"
                              << "Hour" << QAccessible::EditableText;
    QTest::newRow("minute box") << "edMin"
                                << "Minutes" << QAccessible::EditableText;
    QTest::newRow("submit") << "btnSubmit"
                            << "Submit" << QAccessible::Button;
    // The name tells what a press will do, not the present state: a new window has its sound on,
    // so it offers to turn it off.
    QTest::newRow("sound switch") << "lblSound"
                                  << "Turn Sound Off" << QAccessible::Button;
}

void AccessibilityTest::controlsHaveNamesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(QAccessible::Role, role);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(
        control.isEmpty() ? window.get() : window->findChild<QWidget *>(control));
    QVERIFY(node);
    QCOMPARE(node->text(QAccessible::Name), name);
    QCOMPARE(node->role(), role);
}

// The painted clock is offered as a picture named for what it is, covering the clock, first
// among the window's children as it stands left of the controls.
void AccessibilityTest::clockIsAGraphicOverThePaintedClock()
{
    auto *area = window->findChild<PictureArea *>();
    QVERIFY(area);
    QAccessibleInterface *clock = QAccessible::queryAccessibleInterface(area);
    QCOMPARE(clock->role(), QAccessible::Graphic);
    QCOMPARE(clock->text(QAccessible::Name), QStringLiteral("The clock"));
    QVERIFY(!clock->state().focusable);
    // Accessible rectangles are in screen coordinates, hence mapToGlobal. From 50, 451 pixels
    // reach 500 inclusive, so the centre is window point (275, 275), the one probed for clicks
    // below.
    const QRect painted(window->mapToGlobal(QPoint(50, 50)), QSize(451, 451));
    QCOMPARE(clock->rect(), painted);
    QAccessibleInterface *windowNode = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(windowNode->indexOfChild(clock), 0);
    QCOMPARE(windowNode->childAt(painted.center().x(), painted.center().y()), clock);
    // Clicks on the clock still reach the window, as before.
    QCOMPARE(window->childAt(275, 275), nullptr);
}

void AccessibilityTest::clockDoesNotGiveTheAnswerAway()
{
    QStringList texts;
    CollectTexts(QAccessible::queryAccessibleInterface(window.get()), texts);
    QVERIFY(texts.contains(QStringLiteral("Hour"))); // the walk did reach the controls
    // Matches 3:05, 03.05 or "3 h 5" as well as the words. The word boundaries keep out other
    // times: 13:05 has no boundary before its 3, and 3:50 none after its 5.
    const QRegularExpression time(QStringLiteral("\\b0?3\\s*[:.h]\\s*0?5\\b|five past three"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &text : texts)
        QVERIFY2(!time.match(text).hasMatch(), qPrintable(text));
}

void AccessibilityTest::soundSwitchWorksFromTheKeyboard()
{
    auto *lblSound = window->findChild<QLabel *>("lblSound");
    // The shortcut goes to whichever control has the focus, not to the label, so it has to work
    // from there.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!window->soundOn());
    QCOMPARE(AccessibleName(lblSound), QStringLiteral("Turn Sound On"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(window->soundOn());
    QCOMPARE(AccessibleName(lblSound), QStringLiteral("Turn Sound Off"));
}

// A screen reader offers the switch as a button to press, outside the Tab order of the answer
// controls: its press switches the sounds as a click does, and its new caption is its new name.
void AccessibilityTest::soundSwitchIsPressedThroughItsAction()
{
    auto *lblSound = window->findChild<QLabel *>("lblSound");
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(lblSound);
    QAccessibleActionInterface *actions = node->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QVERIFY(node->text(QAccessible::Description).contains(QStringLiteral("Ctrl+M")));
    QVERIFY(!node->state().focusable);

    actions->doAction(QAccessibleActionInterface::pressAction());
    // Stored now and checked after the second press, because a failing QVERIFY returns at once and
    // would leave the sound switched off.
    const bool offAfterFirstPress = !window->soundOn();
    const QString nameAfterFirstPress = node->text(QAccessible::Name);
    actions->doAction(QAccessibleActionInterface::pressAction());

    QVERIFY(offAfterFirstPress);
    QCOMPARE(nameAfterFirstPress, QStringLiteral("Turn Sound On"));
    QVERIFY(window->soundOn());
    QCOMPARE(node->text(QAccessible::Name), QStringLiteral("Turn Sound Off"));
    // Tab goes round the answer controls only.
    QStringList tabOrder;
    // Three Tabs make one full round from edHour. The expected order comes out only if the presses
    // above left the focus in edHour and lblSound takes no turn.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        tabOrder << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(tabOrder, QStringList({"edMin", "btnSubmit", "edHour"}));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
