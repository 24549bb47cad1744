/*
 * Reads and writes the two sound preferences, the on/off choice and the volume, each a one-line
 * file kept through the preference store. StoredSoundChoice starts from SoundChoice's defaults and
 * replaces a field only when its file reads back as an accepted value. A missing file passes
 * silently, while an unreadable or damaged one warns. Writes go through Store, which reports a
 * failure but leaves the caller's choice as it stands.
 */
#include "app/SoundChoice.h"

#include "screens/StoreMessages.h"
#include "store/PreferenceFile.h"
#include "store/UserFolders.h"

#include <QCoreApplication>

#include <charconv>

namespace varnok {
namespace {

void Warn(const QString& message) {
    qWarning("%s", qUtf8Printable(message));
}

// The file's line, or nothing (with a warning when the file is there but unusable).
std::optional<std::string> ReadChoice(const std::string& path) {
    const PreferenceRead read = ReadPreference(path);
    switch (read.state) {
    case PreferenceRead::State::Missing:
        return std::nullopt;
    case PreferenceRead::State::Failed:
        Warn(QCoreApplication::translate("Preferences", "音の設定ファイル %1 を読めませんでした（%2）。")
                 .arg(DisplayPath(path), FailureText(read.failure)));
        return std::nullopt;
    case PreferenceRead::State::Damaged:
        // Damaged content becomes an empty string rather than nullopt, so the caller's check
        // rejects it and gives the one "damaged" warning also used for unknown text.
        return std::string();
    case PreferenceRead::State::Read:
        return read.value;
    }
    // Reached only for a state outside the enumeration.
    return std::nullopt;
}

void WarnDamaged(const std::string& path) {
    Warn(QCoreApplication::translate("Preferences",
                                     "音の設定ファイル %1 の内容が読み取れません。初めの設定で始めます。")
             .arg(DisplayPath(path)));
}

bool Store(const std::string& path, const std::string& value) {
    const std::optional<FileFailure> failure = WritePreference(path, value);
    if (!failure)
        return true;
    Warn(QCoreApplication::translate(
             "Preferences", "音の設定ファイル %1 に書けませんでした（%2）。選んだ設定のまま続けます。")
             .arg(DisplayPath(path), FailureText(*failure)));
    return false;
}

} // namespace

std::string SoundPreferencePath(const std::string& configFolder) {
    return PreferencePath(configFolder, "sound");
}

std::string VolumePreferencePath(const std::string& configFolder) {
    return PreferencePath(configFolder, "volume");
}

SoundChoice StoredSoundChoice(const std::string& soundPath, const std::string& volumePath) {
    SoundChoice choice;
    if (const std::optional<std::string> on = ReadChoice(soundPath)) {
        if (*on == "on" || *on == "off")
            choice.on = *on == "on";
        else
            WarnDamaged(soundPath);
    }
    if (const std::optional<std::string> volume = ReadChoice(volumePath)) {
        int value = -1;
        const char* end = volume->data() + volume->size();
        // The whole line must be a number: "80" passes, "80%" stops at '%' so stop differs from
        // end, "101" parses but fails the range, and an empty line is an error.
        const auto [stop, error] = std::from_chars(volume->data(), end, value);
        if (error == std::errc() && stop == end && value >= 0 && value <= 100)
            choice.volume = value;
        else
            WarnDamaged(volumePath);
    }
    return choice;
}

bool StoreSoundOn(const std::string& path, bool on) {
    return Store(path, on ? "on" : "off");
}

bool StoreVolume(const std::string& path, int volume) {
    // Written as plain decimal, the form StoredSoundChoice parses back; no range check is made
    // here.
    return Store(path, std::to_string(volume));
}

} // namespace varnok
