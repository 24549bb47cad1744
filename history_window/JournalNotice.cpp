/*
 * Turns the journal's status into the player's words: CauseText gives a fixed text for each known
 * cause and SQLite's own words for None or Other, and NoticeFor and LostNotice both put that cause
 * beside the file at fault.
 */
#include "history_window/JournalNotice.h"

#include "history_window/HistoryTexts.h"
#include "store/UserFolders.h"

namespace varnok::history {

QString CauseText(FailureCause cause, const std::string& sqliteWords) {
    switch (cause) {
    case FailureCause::Full:
        return texts::CauseFull();
    case FailureCause::ReadOnly:
        return texts::CauseReadOnly();
    case FailureCause::Held:
        return texts::CauseHeld();
    case FailureCause::Damaged:
        return texts::CauseDamaged();
    case FailureCause::None:
    case FailureCause::Other:
        break;
    }
    return QString::fromUtf8(sqliteWords.c_str());
}

// Ready and Waiting give the empty notice, so no mark; NewerVersion a fixed pair; Unavailable the
// cause and the file.
TableNotice NoticeFor(const JournalStatus& status) {
    switch (status.state) {
    case JournalState::Ready:
    case JournalState::Waiting: // another game writes: a moment's wait, nothing to tell
        return {};
    case JournalState::NewerVersion:
        return {texts::TableMark(), texts::TableMarkNewer()};
    case JournalState::Unavailable:
        break;
    }
    return {texts::TableMark(),
            texts::TableMarkFull().arg(CauseText(status.cause, status.failure), DisplayPath(status.atFault))};
}

QString LostNotice(const JournalStatus& status) {
    // No message when no game was dropped, or when the state is NewerVersion.
    if (status.droppedGames == 0 || status.state == JournalState::NewerVersion)
        return {};
    return texts::LostText()
        .arg(status.droppedGames)
        .arg(CauseText(status.cause, status.failure), DisplayPath(status.atFault));
}

} // namespace varnok::history
