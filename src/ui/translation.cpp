#include "translation.h"

#include "texts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kOwnTranslations = QStringLiteral(":/i18n");

bool LoadFirstFound(QTranslator &translator, const QString &name, const QStringList &folders)
{
    for (const QString &folder : folders)
        if (translator.load(QLocale(), name, QStringLiteral("_"), folder))
            return true;
    return false;
}

} // namespace

void InstallTranslations()
{
    // Qt's own texts come from the system's Qt where it has them, or from beside the program.
    auto *qt = new QTranslator(qApp);
    if (LoadFirstFound(*qt, QStringLiteral("qtbase"),
            {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                QCoreApplication::applicationDirPath() + QStringLiteral("/translations")}))
        QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(qApp);
    if (LoadFirstFound(*own, QStringLiteral("tavimo"), {kOwnTranslations}))
        QCoreApplication::installTranslator(own);
}

QString Translated(std::string_view english, int n)
{
    return QCoreApplication::translate(tavimo::kTextContext, english.data(), nullptr, n);
}

QString TranslatedBeforeStart(std::string_view english)
{
    QTranslator own;
    QString text;
    if (LoadFirstFound(own, QStringLiteral("tavimo"), {kOwnTranslations}))
        text = own.translate(tavimo::kTextContext, english.data());
    return text.isEmpty()
        ? QString::fromUtf8(english.data(), static_cast<qsizetype>(english.size()))
        : text;
}
