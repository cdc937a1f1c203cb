#include "appidentity.h"

#include <QApplication>
#include <QIcon>

void SetApplicationTitle()
{
    QApplication::setApplicationName(QStringLiteral("Tavimo"));
    QApplication::setApplicationDisplayName(QStringLiteral("Tavimo"));
}

void SetApplicationIcon()
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/images/tavimo.ico")));
}
