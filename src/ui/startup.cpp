#include "startup.h"

#include "appidentity.h"
#include "screenfit.h"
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

    // On a screen too small for its design the window is shown inside a frame that scrolls,
    // with the score line in view.
    ScreenFit fit(mainWindow, mainWindow.size());
    fit.keepInView(mainWindow.scoreLine());
    ShowMainWindow(fit.topLevel());
    const int status = QApplication::exec();
    frmMain = nullptr;
    return status;
}
