#pragma once
// The settings store's notices, told to the player in message boxes.

#include "records/StoreNotice.h"

class QWidget;

namespace varnok {

// Shows a modal box for each thing the notice has to say (damage kept aside, a file that cannot be
// read, a write that saved nothing) and returns when they are closed; an empty notice shows nothing.
void ShowStoreNotice(QWidget* parent, const StoreNotice& notice);

// The texts of those boxes.
QString DamagedText(const StoreNotice& notice);
QString UnreadableText(const StoreNotice& notice);
QString NotSavedText(const StoreNotice& notice);
// What failed, in words: the step and the system's reason.
QString FailureText(const FileFailure& failure);

} // namespace varnok
