#pragma once

#include <QString>

#include <string_view>

// The player's language: the translations of Tavimo's texts (built into the program) and of Qt's
// own (the OK button), picked from the user's language settings in order, English otherwise.
void InstallTranslations();

// One of the core's English texts (texts.h) in the player's language; for a text marked with
// TAVIMO_TEXT_N, in the form the number n asks for.
QString Translated(std::string_view english, int n = -1);

// The same, before the application exists (for what is said when it cannot start).
QString TranslatedBeforeStart(std::string_view english);
