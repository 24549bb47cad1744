#pragma once
// What the journal's state means to the player, in the screens' language: the cause of a failure,
// the table's small mark while the journal cannot write, and what is said at the end of the program
// when games could be neither written nor kept for later.

#include "history/Journal.h"

#include <QString>

namespace varnok::history {

// A few words for the cause; SQLite's own only when there is nothing better to say.
QString CauseText(FailureCause cause, const std::string& sqliteWords);

struct TableNotice {
    QString mark; // empty: the journal writes, no mark
    QString full; // the mark's tooltip and what a screen reader says
    bool operator==(const TableNotice&) const = default;
};
// The mark for `status`. Only the cause and the file matter: the count of waiting games goes in the
// full text, so the mark does not change with every game.
TableNotice NoticeFor(const JournalStatus& status);

// Empty, or the message for the games given up at the end (Journal::Finish's status).
QString LostNotice(const JournalStatus& status);

} // namespace varnok::history
