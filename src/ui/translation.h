#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

// The player's language: the translations of Tavimo's texts (built into the program) and of Qt's
// own (the OK button), picked from the user's language settings in order, English otherwise.
void InstallTranslations();

// The translation the player reads ("de", "zh_TW"), or empty for English.
QString PlayerLanguage();

// Makes the windows draw in the player's language: its script's faces for the application's
// font, and its school digits, which the player's language setting that chose the translation
// may name more closely ("ar_MA": the Maghreb's 0-9). InstallTranslations sets it; a test that
// loads a translation itself sets it too.
void SetPlayerLanguage(const QString &language, const QString &locale = {});

// The zero of the digits the player's school teaches first, for the numbers Tavimo writes.
char32_t PlayerDigitZero();

// The faces the player's language is drawn in, best first, the platform's own face last: a
// script's own face names the forms its schools print (Chinese as in Taiwan rather than in
// Japan, whatever the locale), which fontconfig would otherwise pick by the locale.
QStringList PlayerFaces();

// One of the core's English texts (texts.h) in the player's language; for a text marked with
// TAVIMO_TEXT_N, in the form the number n asks for.
QString Translated(std::string_view english, int n = -1);

// The same, before the application exists (for what is said when it cannot start).
QString TranslatedBeforeStart(std::string_view english);
