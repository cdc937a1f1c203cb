#include "translation.h"

#include "language.h"
#include "texts.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <string>
#include <vector>

namespace {

const QString kOwnTranslations = QStringLiteral(":/i18n");
const QString kOwnPrefix = QStringLiteral("tavimo_");

// Qt lays the window out right to left when the installed translations say so; Tavimo's own
// carry the word, so Arabic and Persian read right to left whether or not Qt's are installed.
//: "LTR" for a language written left to right, "RTL" for one written right to left (Arabic,
//: Persian). Nothing else.
[[maybe_unused]] const char *const kLayoutDirection
    = QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// The messages' OK button is Qt's own text. Qt's translations lack some of Tavimo's languages, and
// may not be installed at all: Tavimo's own carry the word too. Qt's, where present, come first.
//: The button that closes a message to the child. The word your platform uses for OK.
[[maybe_unused]] const char *const kOkButton = QT_TRANSLATE_NOOP("QPlatformTheme", "OK");

QString s_playerLanguage;
QString s_playerLocale;

std::vector<std::string> PreferredLanguages()
{
    std::vector<std::string> preferred;
    for (const QString &language : QLocale().uiLanguages())
        preferred.push_back(language.toStdString());
    return preferred;
}

// The player's language among those Tavimo carries, or empty for English.
QString ChosenLanguage()
{
    std::vector<std::string> shipped;
    for (const QString &file :
        QDir(kOwnTranslations).entryList({kOwnPrefix + QStringLiteral("*.qm")}))
        shipped.push_back(file.sliced(kOwnPrefix.size()).chopped(3).toStdString());
    return QString::fromStdString(tavimo::ChooseTranslation(PreferredLanguages(), shipped));
}

bool LoadOwn(QTranslator &translator, const QString &language)
{
    return !language.isEmpty() && translator.load(kOwnPrefix + language, kOwnTranslations);
}

} // namespace

QString PlayerLanguage()
{
    return s_playerLanguage;
}

void SetPlayerLanguage(const QString &language, const QString &locale)
{
    s_playerLanguage = language;
    s_playerLocale = locale.isEmpty() ? language : locale;
    QFont font = QApplication::font();
    font.setFamilies(PlayerFaces());
    QApplication::setFont(font);
}

char32_t PlayerDigitZero()
{
    return tavimo::SchoolDigitZero(s_playerLocale.toStdString());
}

QStringList PlayerFaces()
{
    QStringList faces;
    for (const std::string_view face : tavimo::TranslationFaces(s_playerLanguage.toStdString()))
        faces << QString::fromUtf8(face.data(), static_cast<qsizetype>(face.size()));
    return faces << QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
}

void InstallTranslations()
{
    const QString language = ChosenLanguage();
    auto *own = new QTranslator(qApp);
    if (!LoadOwn(*own, language))
        return; // English throughout, Qt's own texts included
    QCoreApplication::installTranslator(own);
    SetPlayerLanguage(language,
        QString::fromStdString(tavimo::ChosenLocale(PreferredLanguages(), language.toStdString())));

    // Qt's own texts (the OK button) in the same language, from the system's Qt where it has
    // them, or from beside the program.
    auto *qt = new QTranslator(qApp);
    for (const QString &folder : {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
             QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}) {
        if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(qt);
            break;
        }
    }
}

QString Translated(std::string_view english, int n)
{
    return QCoreApplication::translate(tavimo::kTextContext, english.data(), nullptr, n);
}

QString TranslatedBeforeStart(std::string_view english)
{
    QTranslator own;
    QString text;
    if (LoadOwn(own, ChosenLanguage()))
        text = own.translate(tavimo::kTextContext, english.data());
    return text.isEmpty()
        ? QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()))
        : text;
}
