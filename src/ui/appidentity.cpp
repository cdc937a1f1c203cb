#include "appidentity.h"

#include <QApplication>
#include <QIcon>

void SetApplicationTitle()
{
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavimo"));
    // Ties the running window to the installed launcher entry in docks and task bars.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tavimo.Tavimo"));
}

void SetApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tavimo.ico")));
}
