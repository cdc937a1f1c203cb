/*
 * Turns a key press into one character that keyPress listeners may keep, replace or drop before
 * the line edit acts.
 */
#include "answeredit.h"

#include <QKeyEvent>

AnswerEdit::AnswerEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void AnswerEdit::keyPressEvent(QKeyEvent *event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!isEnter && event->text().size() != 1) {
        QLineEdit::keyPressEvent(event); // editing and navigation keys carry no single character
        return;
    }

    const QChar typed = isEnter ? QChar(u'\r') : event->text().front();
    QChar key = typed;
    // Read again right after the emit, so a listener must be connected directly to have its change
    // seen.
    emit keyPress(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    if (key == typed) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    // Key code 0 leaves the line edit only the replacement text to go by.
    QKeyEvent changed(event->type(), 0, event->modifiers(), QString(key));
    QLineEdit::keyPressEvent(&changed);
}

void AnswerEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    deselect();
}
