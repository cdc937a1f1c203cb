#include "unitmain.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    // Qt needs its application object before titles, icons or windows can be set up.
    QApplication app(argc, argv);

    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavimo"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tavimo.ico")));

    // The main window is created hidden; its creation handler sets up a fresh quiz.
    TfrmMain mainWindow;
    frmMain = &mainWindow;

    mainWindow.showMaximized();
    const int status = QApplication::exec();
    frmMain = nullptr;
    return status;
}
