#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class QTimer;

namespace Ui {
class TfrmSplash;
}

// The picture shown for about six seconds at start-up, before the main window. It has no frame,
// no caption bar and no taskbar entry, and closes itself.
class TfrmSplash : public QDialog {
    Q_OBJECT

public:
    static inline const QString kPicture = QStringLiteral(":/images/splash.jpg");

    explicit TfrmSplash(QWidget *parent = nullptr, const QString &picture = kPicture);
    ~TfrmSplash() override;

    // One tick of the one-second timer; the sixth closes the window.
    void Timer1Timer();

protected:
    // Only the timer ends the splash: Escape and the window manager's close are refused.
    void done(int result) override;

private:
    void FormCreate();

    std::unique_ptr<Ui::TfrmSplash> ui;
    QTimer *Timer1 = nullptr;
    int X = 0;
    bool m_timeUp = false;
};

// The splash window while it exists.
extern TfrmSplash *frmSplash;

// The splash window's turn at start-up: created, shown until it closes itself, destroyed.
void ShowSplash();
