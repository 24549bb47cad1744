#include "store/SettingsStore.h"

#include "store/DecimalText.h"
#include "store/KeptRecords.h"
#include "store/StoreFile.h"
#include "store/UserFolders.h"

#include <QFile>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>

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

std::string Folder(const std::string& path) {
    return std::filesystem::path(path).parent_path().string();
}

// Whether writing `texts` over `values` would make any counter smaller.
bool LowersACounter(const StoredValues& values, const StoredTexts& texts) {
    for (std::size_t k = 1; k < kStoredKeyCount; ++k) {
        if (texts[k] && ParseCounter(*texts[k]).value_or(0) < values.counters[k - 1])
            return true;
    }
    return false;
}

// The kind of fingerprint that tells one oversize file from another without keeping its MiB.
std::size_t Fingerprint(const FileContent& content) {
    return std::hash<std::string_view>()(content.bytes) ^ static_cast<std::size_t>(content.size);
}

} // namespace

struct SettingsStore::Seen {
    bool known = false;
    FileContent::State state = FileContent::State::Missing;
    std::string bytes;
    off_t size = 0;
    QStringList toldMiscased;
    std::optional<std::size_t> toldOversize; // the oversize file told of at a load
    bool afterNew = false;                   // NEW was chosen and nothing saved since
    // The record the player was asked about: "Replace" replaces that one and no other.
    std::optional<std::pair<std::string, off_t>> named;

    void Remember(const FileContent& content) {
        known = content.state != FileContent::State::Failed;
        state = content.state;
        bytes = content.bytes;
        size = content.size;
    }
    // Whether the record on disk is one this game has not seen: a record where it saw another, or
    // none. (A record removed meanwhile loses nothing.)
    bool IsOther(const FileContent& content) const {
        if (!known || content.state != FileContent::State::Read)
            return false;
        return state != FileContent::State::Read || bytes != content.bytes || size != content.size;
    }
};

SettingsStore::SettingsStore()
    : SettingsStore(ConfigFolder().value_or(std::string()), DataFolder().value_or(std::string())) {}

SettingsStore::SettingsStore(const QString& configFolder, FileSystem& fs)
    : SettingsStore(QFile::encodeName(configFolder).toStdString(),
                    QFile::encodeName(configFolder).toStdString(), fs) {}

SettingsStore::SettingsStore(const std::string& configFolder, const std::string& dataFolder, FileSystem& fs)
    : path_(configFolder.empty() ? std::string() : JoinPath(configFolder, "Vk/Vk.ini")),
      previousFolder_(dataFolder.empty() ? Folder(path_) : JoinPath(dataFolder, "varnok")), fs_(&fs),
      seen_(std::make_shared<Seen>()) {
    file_ = DisplayPath(path_);
}

QString SettingsStore::DefaultConfigFolder() {
    return DisplayPath(ConfigFolder().value_or(std::string()));
}

void SettingsStore::NewGameStarted() const {
    seen_->afterNew = true;
}

StoreNotice SettingsStore::LoadData(GameState& state) const {
    StoreNotice notice(file_);
    seen_->afterNew = false;
    FileContent content;
    if (path_.empty()) { // no home to keep it in
        content.state = FileContent::State::Failed;
        content.failure = {FileStep::Read, ENOENT};
    } else {
        content = ReadWholeFile(*fs_, path_);
    }
    StoredValues values;
    if (content.state == FileContent::State::Failed) {
        notice.unreadable = true;
        notice.failure = content.failure;
    } else if (content.state == FileContent::State::Read) {
        values = ReadStoredValues(std::string_view(content.bytes));
        KeepDamaged(content, values, notice, false);
        QStringList miscased;
        for (const std::string& key : values.miscasedKeys)
            miscased.append(QString::fromStdString(key));
        if (miscased != seen_->toldMiscased)
            notice.miscasedKeys = miscased;
        seen_->toldMiscased = miscased;
    }
    Apply(values, state);
    seen_->Remember(content);
    return notice;
}

StoreNotice SettingsStore::SaveData(const GameState& state, WriteMode mode) const {
    return Write(TextsOf(state, true), false, mode);
}

StoreNotice SettingsStore::SaveStatistics(const GameState& state, WriteMode mode) const {
    return Write(TextsOf(state, false), true, mode);
}

// The damaged content is copied before anything can replace it, and told once: a copy holding the
// same bytes means it has been told. A file beyond the cap is read and told of at a load, and copied
// whole only by the write that is about to replace it: a load never touches the record.
void SettingsStore::KeepDamaged(const FileContent& content, const StoredValues& values, StoreNotice& notice,
                                bool writing) const {
    if (!values.Damaged() && !content.oversize)
        return;
    const std::string target = FollowLinks(path_);
    if (IsKept(*fs_, target, content.bytes, content.oversize))
        return;
    if (content.oversize && !writing) {
        const std::size_t fingerprint = Fingerprint(content);
        if (seen_->toldOversize == fingerprint)
            return;
        seen_->toldOversize = fingerprint;
    }
    notice.damaged = true;
    notice.oversize = content.oversize;
    for (const std::string& key : values.unusableKeys)
        notice.unusableKeys.append(QString::fromStdString(key));
    if (content.oversize && !writing) {
        notice.keptOnSave = true;
        return;
    }
    // Under the lock, so that a SAVE of another game does not take the copy's temporary file for a
    // stale one; a lock not to be had leaves that risk rather than the damage untold.
    FileFailure ignored;
    const std::optional<StoreLock> lock = writing ? std::nullopt : StoreLock::Take(target, ignored);
    const FileKept kept = content.oversize ? KeepWholeFile(*fs_, target)
                                           : KeepCopy(*fs_, target, content.bytes, &content.owner);
    notice.keptAs = DisplayPath(kept.name);
    notice.failure = kept.failure;
}

// Keeps the record about to be replaced in the folder of earlier records; false when it could not.
bool SettingsStore::KeepPrevious(const FileContent& content, StoreNotice& notice) const {
    const std::string base = JoinPath(previousFolder_, "Vk.ini");
    std::optional<FileFailure> failure = MakeFolders(previousFolder_);
    FileKept kept;
    if (!failure) {
        const std::string stamp = PreviousStamp();
        kept = KeepCopy(*fs_, base, content.bytes, &content.owner,
                        [&](int n) { return PreviousName(base, stamp, n); });
        failure = kept.failure;
        if (failure && failure->path.empty())
            failure->path = previousFolder_;
    }
    if (failure) {
        notice.previousNotKept = true;
        notice.failure = failure;
        return false;
    }
    notice.keptPrevious = DisplayPath(kept.name);
    // Only now that the new copy is in place and verified do older ones go.
    PruneKept(*fs_, previousFolder_, "Vk.ini");
    return true;
}

StoreNotice SettingsStore::Write(const StoredTexts& texts, bool clearing, WriteMode mode) const {
    StoreNotice notice(file_);
    notice.clearing = clearing;
    if (path_.empty()) { // no home to keep it in
        notice.notSaved = notice.unreadable = true;
        notice.failure = FileFailure{FileStep::Read, ENOENT};
        return notice;
    }
    // Through a symbolic link to the file it names: the link stays, and points at the new record.
    const std::string target = FollowLinks(path_);
    if (std::optional<FileFailure> folderFailure = MakeFolders(Folder(target))) {
        notice.notSaved = true;
        notice.failure = std::move(folderFailure);
        return notice;
    }
    FileFailure lockFailure;
    const std::optional<StoreLock> lock = StoreLock::Take(target, lockFailure);
    if (!lock) {
        notice.notSaved = true;
        notice.failure = lockFailure;
        return notice;
    }
    // No other game writes while the lock is held: every temporary file is one a kill left behind.
    RemoveTemporaries(*fs_, target);
    RemoveTemporaries(*fs_, JoinPath(previousFolder_, "Vk.ini")); // of a copy of a replaced record
    // The file as it is now, not as it was loaded: whatever else it holds is kept.
    const FileContent content = ReadWholeFile(*fs_, path_);
    if (content.state == FileContent::State::Failed) {
        notice.unreadable = true;
        notice.notSaved = true;
        notice.failure = content.failure;
        return notice;
    }
    if (content.state == FileContent::State::Read) {
        const StoredValues values = ReadStoredValues(std::string_view(content.bytes));
        // Asked about one record, the player replaces that one: a record changed again is asked about
        // again.
        const bool changed = mode == WriteMode::AskIfChanged
                                 ? seen_->IsOther(content)
                                 : seen_->named && (seen_->named->first != content.bytes ||
                                                    seen_->named->second != content.size);
        if (changed) {
            seen_->named.emplace(content.bytes, content.size);
            notice.notSaved = notice.changedElsewhere = true;
            notice.otherMoney = values.money;
            for (std::size_t k = 1; k <= 9; ++k)
                notice.otherGames += values.counters[k - 1];
            return notice;
        }
        KeepDamaged(content, values, notice, true);
        if (notice.damaged && notice.keptAs.isEmpty()) {
            notice.notSaved = true; // the damaged file is the only copy of what it holds
            return notice;
        }
        // A career is never lost to one keypress: a record whose counters would go down is kept, and
        // so is a richer record that the first SAVE after NEW replaces.
        const bool poorer = seen_->afterNew && texts[0] && ParseMoney(*texts[0]).value_or(0) < values.money;
        if (!content.oversize && (LowersACounter(values, texts) || poorer) &&
            !KeepPrevious(content, notice)) {
            notice.notSaved = true;
            return notice;
        }
    }
    // An oversize file is damage through and through, and is kept whole: the new record starts afresh.
    std::string bytes = RewriteStoreText(content.oversize ? std::string() : content.bytes, texts);
    // What is written must load back whole: lines that would pass the cap go, kept in a copy first.
    if (bytes.size() > kStoreFileCap) {
        const FileKept kept = KeepCopy(*fs_, target, content.bytes, &content.owner);
        if (kept.failure) {
            notice.notSaved = true;
            notice.failure = kept.failure;
            return notice;
        }
        notice.trimmed = true;
        notice.keptAs = DisplayPath(kept.name);
        bytes = RewriteStoreText(std::string(), texts);
    }
    const FileWritten written = ReplaceFile(
        *fs_, target, bytes, content.state == FileContent::State::Read ? &content.owner : nullptr);
    if (!written.inPlace) {
        notice.notSaved = true;
        notice.failure = written.failure;
        return notice;
    }
    if (written.failure) {
        std::fprintf(stderr, "Varnok: %s is saved, but its folder could not be synced: %s\n", path_.c_str(),
                     std::strerror(written.failure->error));
    }
    FileContent now;
    now.state = FileContent::State::Read;
    now.bytes = bytes;
    now.size = static_cast<off_t>(bytes.size());
    seen_->Remember(now);
    seen_->named.reset();
    seen_->afterNew = false;
    return notice;
}

StoreNotice LoadData(GameState& state) {
    return SettingsStore().LoadData(state);
}

StoreNotice SaveData(const GameState& state) {
    return SettingsStore().SaveData(state);
}

} // namespace varnok
