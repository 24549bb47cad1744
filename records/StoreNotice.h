#pragma once
// What the settings store has to tell the player after a load or a write. The store itself shows
// nothing; the screen that called it passes the notice to ShowStoreNotice.

#include <QString>

#include <utility>

namespace varnok {

struct StoreNotice {
    explicit StoreNotice(QString file = {}) : storeFile(std::move(file)) {}

    QString storeFile;       // the store file the notice is about
    bool unreadable = false; // it could not be read as a whole, so it loaded as empty ...
    QString keptAs;          // ... and was set aside under this name first (empty: it could not be)
    bool notSaved = false;   // a SAVE or CLEAR could not be carried out: nothing was written

    bool Saved() const { return !notSaved; }
    bool IsEmpty() const { return !unreadable && !notSaved; }
};

} // namespace varnok
