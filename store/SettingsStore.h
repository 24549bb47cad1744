#pragma once
// The player's money and lifetime statistics between runs: application "Vk", section "setting",
// 19 keys of decimal text, in an INI file under the user's configuration folder. Nothing is saved
// by itself: only SAVE (SaveData) and CLEAR on the results screen (SaveStatistics) write, and every
// load reads the file as it is on disk.

#include "core/GameState.h"
#include "store/FileSystem.h"
#include "store/StoreGrammar.h"
#include "store/StoreNotice.h"

#include <QString>

#include <memory>
#include <string>

namespace varnok {

// A write over a record that another game has changed since this one read or wrote it: ask first
// (the notice says changedElsewhere and nothing is written), or replace it, the player having said so.
enum class WriteMode { AskIfChanged, Replace };

class SettingsStore {
public:
    // The user's store: $XDG_CONFIG_HOME/Vk/Vk.ini; records replaced with a lower counter are kept in
    // $XDG_DATA_HOME/varnok (see UserFolders.h).
    SettingsStore();
    // The store in configFolder/Vk/Vk.ini, replaced records in configFolder/varnok. Tests pass a
    // temporary folder, and may pass a file system that fails; it must outlive the store.
    explicit SettingsStore(const QString& configFolder, FileSystem& fs = FileSystem::Real());
    // The same with folders as bytes.
    SettingsStore(const std::string& configFolder, const std::string& dataFolder,
                  FileSystem& fs = FileSystem::Real());

    // The user's configuration folder, for showing.
    static QString DefaultConfigFolder();
    const QString& FilePath() const { return file_; }
    const std::string& FileBytes() const { return path_; }

    // Money and counters 1..3 (wins, losses, draws) and 1..9 (hands); index 0 is left alone. Usable
    // values load; a missing or unusable one loads as 0. Damage is copied to Vk.ini.bak (.bak2, ...)
    // and told, once for the same content; a file beyond the cap is only told of, and copied whole by
    // the SAVE or CLEAR that replaces it. Loading never moves, renames or rewrites Vk.ini. A file that
    // cannot be read, or is not a regular file, loads as zeros.
    StoreNotice LoadData(GameState& state) const;
    // All 19 keys. Either the complete new file is in place and verified, or the file is byte for
    // byte as it was and the notice says nothing was saved. Every line but our keys is kept.
    StoreNotice SaveData(const GameState& state, WriteMode mode = WriteMode::AskIfChanged) const;
    // CLEAR: the 18 statistics keys only; the stored Money stays as it stands in the file.
    StoreNotice SaveStatistics(const GameState& state, WriteMode mode = WriteMode::AskIfChanged) const;
    // NEW on the title screen: until the next load or write, a SAVE over a record with more money
    // keeps that record as a replaced one.
    void NewGameStarted() const;

private:
    struct Seen;
    StoreNotice Write(const StoredTexts& texts, bool clearing, WriteMode mode) const;
    // `writing`: a SAVE or CLEAR about to replace the file, holding the store's lock already.
    void KeepDamaged(const FileContent& content, const StoredValues& values, StoreNotice& notice,
                     bool writing) const;
    bool KeepPrevious(const FileContent& content, StoreNotice& notice) const;

    QString file_;
    std::string path_;           // file_ as the file system spells it
    std::string previousFolder_; // where replaced records are kept
    FileSystem* fs_;
    // What this store (and its copies) last read from or wrote to the file: a write over anything
    // else asks first. A store that has neither read nor written does not ask.
    std::shared_ptr<Seen> seen_;
};

// The store in the user's configuration folder: what the title screen's load, SAVE and LOAD use.
StoreNotice LoadData(GameState& state);
StoreNotice SaveData(const GameState& state);

} // namespace varnok
