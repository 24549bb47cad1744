#pragma once
// Rows the journal could not write before the program ended, kept in a small file of their own
// (history-waiting beside the journal, or in the user's state or cache folder) until a later run can
// write the journal. Appended to, never rewritten: each run that ends with rows waiting adds one block
// under the file's lock; a run that can write the journal takes every complete block in, then removes
// the file under the same lock. Each block carries a token that the journal notes with the rows it
// took in, in the same transaction, so that a block is taken in once even when the file outlives it.

#include "history/Journal.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace varnok::history {

inline constexpr const char* kWaitingName = "history-waiting";

struct WaitingBlock {
    std::uint64_t token = 0;
    std::int64_t session = 0;
    std::vector<JournalOp> ops;
};

// Appends `ops` (those that write rows; an opening is not one) as one block to `file`, made 0600 when
// new; true when the whole block reached the disk.
bool AppendWaiting(const std::string& file, std::int64_t session, const std::deque<JournalOp>& ops);

// Holds the file's lock for as long as it lives: the complete blocks read from it, and Remove() to
// delete it once they are in the journal. A block cut short (the disk was full) is not one of them.
class WaitingFile {
public:
    explicit WaitingFile(std::string file);
    ~WaitingFile();
    WaitingFile(const WaitingFile&) = delete;
    WaitingFile& operator=(const WaitingFile&) = delete;

    bool Found() const { return fd_ >= 0; }
    const std::vector<WaitingBlock>& Blocks() const { return blocks_; }
    void Remove();

private:
    std::string file_;
    int fd_ = -1;
    std::vector<WaitingBlock> blocks_;
};

} // namespace varnok::history
