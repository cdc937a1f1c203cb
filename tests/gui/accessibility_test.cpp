/*
 * Checks what the main window tells assistive technology: that its controls carry names, that the
 * time on the clock cannot be read out, and that the sound switch answers to the keyboard. Each
 * test gets a fresh window showing 3:05, already painted and active, and reads it through
 * QAccessible rather than through the widgets' own properties.
 */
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
    // Ends the recursion on a branch where a child has no interface.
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
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    // The window's seed source reads the questions member, so the window goes while that is still
    // alive.
    void cleanup() { window.reset(); }
    void controlsHaveNames();
    void clockDoesNotGiveTheAnswerAway();
    void soundSwitchWorksFromTheKeyboard();

private:
    std::unique_ptr<TfrmMain> window;
    ScriptedQuestions questions;
};

void AccessibilityTest::init()
{
    questions = ScriptedQuestions {{{3, 5}}};
    window = std::make_unique<TfrmMain>();
    window->setSeedSource([this] { return questions.next(); });
    window->show();
    window->activateWindow();
    // Without an active window QApplication::focusWidget() is null, and the keyboard test sends
    // its keys there.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTRY_COMPARE(questions.draws, 1);
}

void AccessibilityTest::controlsHaveNames()
{
    QCOMPARE(AccessibleName(window->findChild<QWidget *>("edHour")), QStringLiteral("Hour"));
    QCOMPARE(AccessibleName(window->findChild<QWidget *>("edMin")), QStringLiteral("Minutes"));
    QCOMPARE(AccessibleName(window->findChild<QWidget *>("btnSubmit")), QStringLiteral("Submit"));
    auto *lblSound = window->findChild<QLabel *>("lblSound");
    QCOMPARE(AccessibleName(lblSound), QStringLiteral("Turn Sound Off"));
    QVERIFY(QAccessible::queryAccessibleInterface(lblSound)
                ->text(QAccessible::Description)
                .contains(QStringLiteral("Ctrl+M")));
}

void AccessibilityTest::clockDoesNotGiveTheAnswerAway()
{
    QStringList texts;
    CollectTexts(QAccessible::queryAccessibleInterface(window.get()), texts);
    QVERIFY(texts.contains(QStringLiteral("Hour"))); // the walk did reach the controls
    // Has to spell the time set in init(). It catches "3:05", "03.05" and "3 h 5", while the word
    // boundaries let "13:05" and "3:50" pass.
    const QRegularExpression time(QStringLiteral("\\b0?3\\s*[:.h]\\s*0?5\\b|five past three"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &text : texts)
        QVERIFY2(!time.match(text).hasMatch(), qPrintable(text));
}

void AccessibilityTest::soundSwitchWorksFromTheKeyboard()
{
    auto *lblSound = window->findChild<QLabel *>("lblSound");
    // Sent to whichever widget has the focus, since the shortcut must work from there and not just
    // on the label.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(!window->soundOn());
    // The name tells what the switch will do next, so it reads "On" while the sound is off.
    QCOMPARE(AccessibleName(lblSound), QStringLiteral("Turn Sound On"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::ControlModifier);
    QVERIFY(window->soundOn());
    QCOMPARE(AccessibleName(lblSound), QStringLiteral("Turn Sound Off"));
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
