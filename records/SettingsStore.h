#pragma once
// The player's money and lifetime statistics between runs: application "Vk", section "setting",
// 19 keys of decimal text, in an INI file under the user's configuration folder. Nothing is saved
// by itself: only SAVE (SaveData) and CLEAR on the results screen (SaveStatistics) write, and every
// load reads the file as it is on disk.

#include "core/GameState.h"
#include "records/FileSystem.h"
#include "records/StoreGrammar.h"
#include "records/StoreNotice.h"

#include <QString>

#include <string>

namespace varnok {

class SettingsStore {
public:
    // The store in configFolder/Vk/Vk.ini. Tests pass a temporary folder, and may pass a file system
    // that fails; it must outlive the store.
    explicit SettingsStore(const QString& configFolder = DefaultConfigFolder(),
                           FileSystem& fs = FileSystem::Real());

    // $XDG_CONFIG_HOME, else ~/.config, read at every call.
    static QString DefaultConfigFolder();
    const QString& FilePath() const { return file_; }

    // Money and counters 1..3 (wins, losses, draws) and 1..9 (hands); index 0 is left alone. Usable
    // values load; a missing or unusable one loads as 0. Damage is copied to Vk.ini.bak (.bak2, ...)
    // and told, once for the same content; Vk.ini itself stays until a SAVE succeeds. A file that
    // cannot be read loads as zeros.
    StoreNotice LoadData(GameState& state) const;
    // All 19 keys. Either the complete new file is in place and verified, or the file is byte for
    // byte as it was and the notice says nothing was saved. Every line but our keys is kept.
    StoreNotice SaveData(const GameState& state) const;
    // CLEAR: the 18 statistics keys only; the stored Money stays as it stands in the file.
    StoreNotice SaveStatistics(const GameState& state) const;

private:
    StoreNotice Write(const StoredTexts& texts, bool clearing) const;
    void KeepDamaged(const std::string& bytes, const StoredValues& values, StoreNotice& notice) const;

    QString file_;
    std::string path_; // file_ as the file system spells it
    FileSystem* fs_;
};

// The store in the user's configuration folder: what the title screen's load, SAVE and LOAD use.
StoreNotice LoadData(GameState& state);
StoreNotice SaveData(const GameState& state);

} // namespace varnok
