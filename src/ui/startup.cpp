#include "startup.h"

#include "appidentity.h"
#include "translation.h"
#include "unitmain.h"
#include "unitsplash.h"
#include "windowstate.h"

#include <QApplication>

int RunTavimo()
{
    SetApplicationTitle();
    SetApplicationIcon();
    InstallTranslations();

    // Created hidden: its creation handler sets up a fresh quiz, the first question waits for
    // the first paint.
    TfrmMain mainWindow;
    frmMain = &mainWindow;

    ShowSplash();

    ShowMainWindow(mainWindow);
    const int status = QApplication::exec();
    frmMain = nullptr;
    return status;
}
