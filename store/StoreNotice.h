#pragma once
// What the settings store has to tell the player after a load or a write. The store itself shows
// nothing; the screen that called it passes the notice to ShowStoreNotice.

#include "core/GameState.h"
#include "store/StoreFile.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace varnok {

struct StoreNotice {
    explicit StoreNotice(QString file = {}) : storeFile(std::move(file)) {}

    QString storeFile; // the store file the notice is about
    // Damage or unusable values, seen for the first time in this content: they loaded as 0 ...
    bool damaged = false;
    bool oversize = false;    // ... the file is larger than any record: only its first part loaded ...
    QStringList unusableKeys; // ... these keys among them ...
    QString keptAs;           // ... and the file was copied here (empty: it could not be, see failure)
    bool keptOnSave = false;  // ... or, beyond the cap, will be copied whole by the next SAVE or CLEAR
    // The file could not be read at all: it loaded as zeros, and no write may replace it.
    bool unreadable = false;
    // A SAVE or CLEAR put nothing in place: the file is as it was.
    bool notSaved = false;
    bool clearing = false; // the write was CLEAR's: the statistics in memory are zero all the same
    std::optional<FileFailure> failure; // the step that failed, for the reading, the copy or the write
    // Keys that differ from ours only in case: not loaded; told once for the same lines.
    QStringList miscasedKeys;
    // The record on disk is not the one this game last read or wrote (another game saved): nothing
    // was written, and the player is to be asked. What that record holds:
    bool changedElsewhere = false;
    Amount otherMoney = 0;
    Counter otherGames = 0; // wins, losses and draws
    // A write that lowers a counter keeps the record it replaces; here, or why it could not.
    QString keptPrevious;
    bool previousNotKept = false;
    // A SAVE whose kept lines would have passed the cap: the old file was copied to keptAs and the
    // new one holds [setting] with our keys alone.
    bool trimmed = false;

    bool Saved() const { return !notSaved; }
    bool IsEmpty() const {
        return !damaged && !unreadable && !notSaved && miscasedKeys.isEmpty() && keptPrevious.isEmpty() &&
               !trimmed;
    }
};

} // namespace varnok
