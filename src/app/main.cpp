#include "appidentity.h"
#include "unitmain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    // Qt needs its application object before titles, icons or windows can be set up.
    QApplication app(argc, argv);

    SetApplicationTitle();
    SetApplicationIcon();

    // The main window is created hidden; its creation handler sets up a fresh quiz.
    TfrmMain mainWindow;
    frmMain = &mainWindow;

    mainWindow.showMaximized();
    const int status = QApplication::exec();
    frmMain = nullptr;
    return status;
}
