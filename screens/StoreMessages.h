#pragma once
// The settings store's notices, told to the player in message boxes.

#include "store/SettingsStore.h"
#include "store/StoreNotice.h"

#include <functional>

class QWidget;

namespace varnok {

// Shows a modal box for each thing the notice has to say (damage kept aside, a file that cannot be
// read, a write that saved nothing) and returns when they are closed; an empty notice shows nothing.
void ShowStoreNotice(QWidget* parent, const StoreNotice& notice);

// SAVE and CLEAR: runs `write`; when the record on disk is another game's, asks whether to replace
// it (naming that game's money and games) and writes again only if the player says so; then shows
// what is to be told. Returns the notice of the last write.
StoreNotice WriteAndTell(QWidget* parent, const std::function<StoreNotice(WriteMode)>& write);

// The texts of those boxes.
QString DamagedText(const StoreNotice& notice);
QString UnreadableText(const StoreNotice& notice);
QString NotSavedText(const StoreNotice& notice);
QString MiscasedText(const StoreNotice& notice);
QString ChangedElsewhereText(const StoreNotice& notice);
QString TrimmedText(const StoreNotice& notice);
QString KeptPreviousText(const StoreNotice& notice);
// What failed, in words: the step and the system's reason.
QString FailureText(const FileFailure& failure);

} // namespace varnok
