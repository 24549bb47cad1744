#pragma once
// The player's money and lifetime statistics between runs: application "Vk", section "setting",
// 19 keys of decimal text, in an INI file under the user's configuration folder. Nothing is saved
// by itself: only SAVE (SaveData) and CLEAR on the results screen (SaveStatistics) write.

#include "core/GameState.h"
#include "records/StoreNotice.h"

#include <QString>

#include <utility>
#include <vector>

namespace varnok {

class SettingsStore {
public:
    // The store in configFolder/Vk/Vk.ini. Tests pass a temporary folder.
    explicit SettingsStore(const QString& configFolder = DefaultConfigFolder());

    // $XDG_CONFIG_HOME, else ~/.config, read at every call.
    static QString DefaultConfigFolder();
    const QString& FilePath() const { return file_; }

    // Money and counters 1..3 (wins, losses, draws) and 1..9 (hands); index 0 is left alone. A
    // missing key, or a value that is not a decimal integer of its type's range, gives 0. A file
    // that cannot be read as a whole loads as empty, and is set aside first (Vk.ini.bak, .bak2, ...)
    // so that no later write replaces the player's record.
    StoreNotice LoadData(GameState& state) const;
    // All 19 keys, in one write: the file holds either all old or all new values.
    StoreNotice SaveData(const GameState& state) const;
    // The 18 statistics keys only; the stored Money stays as it is.
    StoreNotice SaveStatistics(const GameState& state) const;

private:
    using Values = std::vector<std::pair<QString, QString>>; // key, decimal text, in writing order
    static Values StoredValues(const GameState& state, bool withMoney);
    StoreNotice Write(const Values& values) const;
    StoreNotice SetAsideIfUnreadable() const;
    StoreNotice SetAside() const;

    QString file_;
};

// The store in the user's configuration folder: what the title screen's load, SAVE and LOAD use.
StoreNotice LoadData(GameState& state);
StoreNotice SaveData(const GameState& state);

} // namespace varnok
