/*
 * Decides which language a run starts in and keeps the title screen's choice in a one-value
 * preference file, through the store's read and write helpers. A missing, unreadable or
 * unrecognised file means Japanese; the last two also print a warning. A failed write only warns.
 */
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
    // Damaged contents fall through to the same warning as an unknown name.
    case PreferenceRead::State::Damaged:
        break;
    case PreferenceRead::State::Read:
        // The value is looked up as read, without the lowering the command line applies.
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

// The file is read only when the command line names no language, so --language skips its warnings
// too.
Language StartLanguage(const LanguageOption& option, const std::string& path) {
    return option.language ? *option.language : StoredLanguage(path);
}

bool StoreLanguage(const std::string& path, Language language) {
    const std::optional<FileFailure> failure = WritePreference(path, LanguageCode(language));
    if (!failure)
        return true;
    // Unlike the read warnings, this one is given in Japanese alone.
    Warn(QCoreApplication::translate(
             "Preferences", "言語の設定ファイル %1 に書けませんでした（%2）。選んだ言語のまま続けます。")
             .arg(DisplayPath(path), FailureText(*failure)));
    return false;
}

} // namespace varnok
