#include "records/SettingsStore.h"

#include "records/StoreFile.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cstdio>
#include <cstring>
#include <filesystem>

namespace varnok {
namespace {

// The counter of the game state under key k (1..18) of kStoredKeys: each opponent's wins, losses
// and draws, then the hands. Index 0 of the arrays is not stored.
template <typename State> auto& CounterFor(State& s, std::size_t k) {
    if (k <= 9) {
        const std::size_t opponent = (k - 1) / 3 + 1;
        switch ((k - 1) % 3) {
        case 0:
            return s.WinCount[opponent];
        case 1:
            return s.LostCount[opponent];
        default:
            return s.DrawCount[opponent];
        }
    }
    return s.YakuCount[k - 9];
}

StoredTexts TextsOf(const GameState& state, bool withMoney) {
    StoredTexts texts;
    if (withMoney)
        texts[0] = std::to_string(state.Money);
    for (std::size_t k = 1; k < kStoredKeyCount; ++k)
        texts[k] = std::to_string(CounterFor(state, k));
    return texts;
}

void Apply(const StoredValues& values, GameState& state) {
    state.Money = values.money;
    for (std::size_t k = 1; k < kStoredKeyCount; ++k)
        CounterFor(state, k) = values.counters[k - 1];
}

} // namespace

SettingsStore::SettingsStore(const QString& configFolder, FileSystem& fs)
    : file_(configFolder + QStringLiteral("/Vk/Vk.ini")), path_(QFile::encodeName(file_).toStdString()),
      fs_(&fs) {}

QString SettingsStore::DefaultConfigFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : folder;
}

StoreNotice SettingsStore::LoadData(GameState& state) const {
    StoreNotice notice(file_);
    const FileContent content = ReadWholeFile(*fs_, path_);
    StoredValues values;
    if (content.state == FileContent::State::Failed) {
        notice.unreadable = true;
        notice.failure = content.failure;
    } else if (content.state == FileContent::State::Read) {
        values = ReadStoredValues(ParseStoreText(content.bytes));
        KeepDamaged(content.bytes, values, notice);
    }
    Apply(values, state);
    return notice;
}

StoreNotice SettingsStore::SaveData(const GameState& state) const {
    return Write(TextsOf(state, true), false);
}

StoreNotice SettingsStore::SaveStatistics(const GameState& state) const {
    return Write(TextsOf(state, false), true);
}

// The damaged content is copied before anything can replace it, and told once: a copy holding the
// same bytes means it has been told already.
void SettingsStore::KeepDamaged(const std::string& bytes, const StoredValues& values,
                                StoreNotice& notice) const {
    if (!values.Damaged() || IsKept(*fs_, path_, bytes))
        return;
    notice.damaged = true;
    for (const std::string& key : values.unusableKeys)
        notice.unusableKeys.append(QString::fromStdString(key));
    const FileKept kept = KeepCopy(*fs_, path_, bytes);
    notice.keptAs = QFile::decodeName(kept.name.c_str());
    notice.failure = kept.failure;
}

StoreNotice SettingsStore::Write(const StoredTexts& texts, bool clearing) const {
    StoreNotice notice(file_);
    notice.clearing = clearing;
    // The file as it is now, not as it was loaded: whatever else it holds is kept.
    const FileContent content = ReadWholeFile(*fs_, path_);
    if (content.state == FileContent::State::Failed) {
        notice.unreadable = true;
        notice.notSaved = true;
        notice.failure = content.failure;
        return notice;
    }
    if (content.state == FileContent::State::Read) {
        KeepDamaged(content.bytes, ReadStoredValues(ParseStoreText(content.bytes)), notice);
        if (notice.damaged && notice.keptAs.isEmpty()) {
            notice.notSaved = true; // the damaged file is the only copy of what it holds
            return notice;
        }
    }
    std::error_code ignored; // a folder that cannot be made shows when the file cannot be created
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    RemoveTemporaries(*fs_, path_);
    const FileWritten written = ReplaceFile(*fs_, path_, RewriteStoreText(content.bytes, texts));
    if (!written.inPlace) {
        notice.notSaved = true;
        notice.failure = written.failure;
    } else if (written.failure) {
        std::fprintf(stderr, "Varnok: %s is saved, but its folder could not be synced: %s\n", path_.c_str(),
                     std::strerror(written.failure->error));
    }
    return notice;
}

StoreNotice LoadData(GameState& state) {
    return SettingsStore().LoadData(state);
}

StoreNotice SaveData(const GameState& state) {
    return SettingsStore().SaveData(state);
}

} // namespace varnok
