#pragma once

#include <QChar>
#include <QLineEdit>

// A one-line answer box. Each typed character is offered to keyPress first, which may change
// it or set it to null to swallow it; the box then takes what is left. Unlike QLineEdit it
// never selects its text when it receives the focus, so the caret simply lands at the end.
class AnswerEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerEdit(QWidget *parent = nullptr);

signals:
    void keyPress(QChar &key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
};
