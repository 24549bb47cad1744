#include "i18n/Language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace varnok {
namespace {

QTranslator& English() {
    static QTranslator translator;
    return translator;
}

Language current = Language::Japanese;

} // namespace

bool UseLanguage(Language language) {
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

QString TranslateTo(Language language, const char* context, std::string_view japanese) {
    const QByteArray source(japanese.data(), static_cast<qsizetype>(japanese.size()));
    if (language == Language::English &&
        (!English().isEmpty() || English().load(QStringLiteral(":/i18n/varnok_en.qm")))) {
        QString translated = English().translate(context, source.constData());
        if (!translated.isEmpty())
            return translated;
    }
    return QString::fromUtf8(source);
}

} // namespace varnok
