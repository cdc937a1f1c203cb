/*
 * Checks that a display is available before QApplication is constructed, since Qt aborts the
 * process when it cannot open one.
 */
#include "displaycheck.h"
#include "startup.h"
#include "texts.h"
#include "translation.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!DisplayAvailable()) {
        std::fprintf(stderr, "%s\n", qPrintable(TranslatedBeforeStart(tavimo::kNoDisplayText)));
        return 1;
    }
    QApplication app(argc, argv);
    return RunTavimo();
}
