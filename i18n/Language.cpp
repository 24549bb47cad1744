/*
 * Keeps the screens' language in one global and serves every translated text through a single
 * translator whose answers follow that global. UseLanguage loads what the language needs and sets
 * the global. Once an application exists, it installs the translator the first time and afterwards
 * sends the application a LanguageChange itself. Translate goes through the application's
 * translators. TranslateTo reads the English translator directly, so it works before any
 * application exists, and InBothLanguages switches twice and back around a text builder.
 */
#include "i18n/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace varnok {
namespace {

// Starts in Japanese, the language of the source texts; ScreensTranslator reads it on each lookup,
// so changing it changes every later translation at once.
Language current = Language::Japanese;

// The screens' one translator: our English in English; in Japanese (the source language) Qt's own
// Japanese for Qt's own texts (the file dialog, message boxes' buttons), which are English unless told
// otherwise. One translator, so that a change of language is one LanguageChange for every window.
class ScreensTranslator final : public QTranslator {
public:
    QTranslator english;
    QTranslator qtJapanese;
    bool installed = false;

    // Reports holding texts whatever has loaded, so the translator counts as non-empty even while
    // English is unloaded or Qt's Japanese was not found.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* disambiguation,
                      int n) const override {
        return current == Language::English ? english.translate(context, source, disambiguation, n)
                                            : qtJapanese.translate(context, source, disambiguation, n);
    }
};

ScreensTranslator& Screens() {
    static ScreensTranslator translator;
    return translator;
}

} // namespace

bool UseLanguage(Language language) {
    ScreensTranslator& screens = Screens();
    // Same language and already installed: nothing to do and no LanguageChange. Before
    // installation the call goes on, so a later call made with an application can still install.
    if (language == current && screens.installed)
        return true;
    if (language == Language::English && screens.english.isEmpty() &&
        !screens.english.load(QStringLiteral(":/i18n/varnok_en.qm")))
        return false;
    // A failed load is ignored: Qt's own texts then stay in English while the game's stay
    // Japanese.
    if (language == Language::Japanese && screens.qtJapanese.isEmpty()) // where Qt's are installed
        (void)screens.qtJapanese.load(QLocale(QLocale::Japanese, QLocale::Japan), QStringLiteral("qtbase"),
                                      QStringLiteral("_"),
                                      QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    const Language before = current;
    current = language;
    // Without an application the choice is only recorded; the first call made after one exists
    // installs the translator.
    if (!QCoreApplication::instance())
        return true;
    if (!screens.installed) {
        screens.installed = QCoreApplication::installTranslator(&screens); // tells every window
        // Only English reports a failed install; Japanese needs no translator for the game's own
        // texts, so it stays current.
        if (!screens.installed && language == Language::English) {
            current = before;
            return false;
        }
    } else {
        // The installed translator is the same object, so Qt sends nothing by itself; this event
        // makes windows fetch their texts again under the new current.
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
    }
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
    // Copied so the text ends in a nul, as the char pointer lookup needs; when no translator
    // answers, Qt gives back the source itself.
    const QByteArray source(japanese.data(), static_cast<qsizetype>(japanese.size()));
    return QCoreApplication::translate(context, source.constData());
}

QString InBothLanguages(const std::function<QString()>& make) {
    const Language before = current;
    UseLanguage(Language::Japanese);
    QString text = make();
    if (UseLanguage(Language::English))
        text += QLatin1Char('\n') + make();
    UseLanguage(before);
    return text;
}

QString TranslateTo(Language language, const char* context, std::string_view japanese) {
    const QByteArray source(japanese.data(), static_cast<qsizetype>(japanese.size()));
    QTranslator& english = Screens().english;
    if (language == Language::English &&
        (!english.isEmpty() || english.load(QStringLiteral(":/i18n/varnok_en.qm")))) {
        QString translated = english.translate(context, source.constData());
        if (!translated.isEmpty())
            return translated;
    }
    // Japanese, and English with an empty or missing translation, both fall back to the source
    // decoded as UTF-8.
    return QString::fromUtf8(source);
}

} // namespace varnok
