#pragma once

#include <QString>

class QWidget;

// The program's one kind of message: a modal information box captioned with the application's
// name, one OK button, centred on the screen. Returns once the player has dismissed it.
void ShowInformation(QWidget *parent, const QString &text);
