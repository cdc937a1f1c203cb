#include "messagebox.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

namespace {

// QMessageBox centres itself over its parent; the program's messages sit in the middle of the
// screen instead. The box only knows its final size once it is being shown, so move it then.
class ScreenCentredMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        const QScreen *target = screen() ? screen() : QGuiApplication::primaryScreen();
        QRect frame = frameGeometry();
        frame.moveCenter(target->geometry().center());
        move(frame.topLeft());
    }
};

} // namespace

void ShowInformation(QWidget *parent, const QString &text)
{
    ScreenCentredMessageBox box(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
        text, QMessageBox::Ok, parent);
    box.exec();
}
