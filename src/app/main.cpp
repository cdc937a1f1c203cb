#include "displaycheck.h"
#include "startup.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (!DisplayAvailable()) {
        std::fputs("Tavimo needs a graphical display, and none was found: neither DISPLAY nor "
                   "WAYLAND_DISPLAY is set.\n",
            stderr);
        return 1;
    }
    QApplication app(argc, argv);
    return RunTavimo();
}
