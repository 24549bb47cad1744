#include "app/LanguageChoice.h"

#include "screens/StoreMessages.h"
#include "store/PreferenceFile.h"
#include "store/UserFolders.h"

#include <QCoreApplication>

namespace varnok {
namespace {

constexpr char kFileName[] = "language";

void Warn(const QString& message) {
    qWarning("%s", qUtf8Printable(message));
}

} // namespace

LanguageOption ParseLanguageOption(const QStringList& arguments) {
    const QString flag = QStringLiteral("--language");
    LanguageOption option;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString value;
        if (arguments[i] == flag) {
            if (i + 1 >= arguments.size()) {
                option.error = QStringLiteral("varnok: --language needs a language: en or ja");
                return option;
            }
            value = arguments[++i];
        } else if (arguments[i].startsWith(flag + QLatin1Char('='))) {
            value = arguments[i].mid(flag.size() + 1);
        } else {
            continue;
        }
        option.language = LanguageNamed(value.toStdString());
        if (!option.language) {
            option.error = QStringLiteral("varnok: unknown language \"%1\": en or ja").arg(value);
            return option;
        }
    }
    return option;
}

std::string LanguagePreferencePath() {
    return LanguagePreferencePath(ConfigFolder().value_or(std::string()));
}

std::string LanguagePreferencePath(const std::string& configFolder) {
    return PreferencePath(configFolder, kFileName);
}

Language StoredLanguage(const std::string& path) {
    const PreferenceRead read = ReadPreference(path);
    switch (read.state) {
    case PreferenceRead::State::Missing:
        return Language::Japanese;
    case PreferenceRead::State::Failed:
        // Which language the player reads is what could not be read: both say it.
        Warn(InBothLanguages([&] {
            return QCoreApplication::translate(
                       "Preferences", "言語の設定ファイル %1 を読めませんでした（%2）。日本語で始めます。")
                .arg(DisplayPath(path), FailureText(read.failure));
        }));
        return Language::Japanese;
    case PreferenceRead::State::Damaged:
        break;
    case PreferenceRead::State::Read:
        if (const std::optional<Language> language = LanguageNamed(read.value))
            return *language;
        break;
    }
    Warn(InBothLanguages([&] {
        return QCoreApplication::translate(
                   "Preferences",
                   "言語の設定ファイル %1 の内容が en でも ja でもありません。日本語で始めます。")
            .arg(DisplayPath(path));
    }));
    return Language::Japanese;
}

Language StartLanguage(const LanguageOption& option, const std::string& path) {
    return option.language ? *option.language : StoredLanguage(path);
}

bool StoreLanguage(const std::string& path, Language language) {
    const std::optional<FileFailure> failure = WritePreference(path, LanguageCode(language));
    if (!failure)
        return true;
    Warn(QCoreApplication::translate(
             "Preferences", "言語の設定ファイル %1 に書けませんでした（%2）。選んだ言語のまま続けます。")
             .arg(DisplayPath(path), FailureText(*failure)));
    return false;
}

} // namespace varnok
