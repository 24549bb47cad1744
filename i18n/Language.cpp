#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace varnok {
namespace {

QTranslator& English() {
    static QTranslator translator;
    return translator;
}

// Qt's own texts (the file dialog, the buttons of message boxes) as Qt translates them: they are
// English unless told otherwise.
QTranslator& QtJapanese() {
    static QTranslator translator;
    return translator;
}

Language current = Language::Japanese;
bool qtJapanese = false; // Qt's Japanese installed

void UseQtJapanese(bool use) {
    if (use && !qtJapanese && QCoreApplication::instance()) {
        if (QtJapanese().isEmpty())
            (void)QtJapanese().load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                                    QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        qtJapanese = !QtJapanese().isEmpty() && QCoreApplication::installTranslator(&QtJapanese());
    } else if (!use && qtJapanese) {
        QCoreApplication::removeTranslator(&QtJapanese());
        qtJapanese = false;
    }
}

} // namespace

bool UseLanguage(Language language) {
    UseQtJapanese(language == Language::Japanese);
    if (language == current)
        return true;
    if (language == Language::Japanese) {
        QCoreApplication::removeTranslator(&English());
        current = Language::Japanese;
        return true;
    }
    if (English().isEmpty() && !English().load(QStringLiteral(":/i18n/varnok_en.qm")))
        return false;
    if (!QCoreApplication::installTranslator(&English()))
        return false;
    current = Language::English;
    return true;
}

Language CurrentLanguage() {
    return current;
}

std::string_view LanguageCode(Language language) {
    return language == Language::English ? "en" : "ja";
}

std::optional<Language> LanguageNamed(std::string_view code) {
    for (const Language language : {Language::Japanese, Language::English})
        if (code == LanguageCode(language))
            return language;
    return std::nullopt;
}

QString Translate(const char* context, std::string_view japanese) {
    const QByteArray source(japanese.data(), static_cast<qsizetype>(japanese.size()));
    return QCoreApplication::translate(context, source.constData());
}

} // namespace varnok
