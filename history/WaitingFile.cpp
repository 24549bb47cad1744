#include "history/WaitingFile.h"

#include "history/HandCodec.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace varnok::history {
namespace {

constexpr const char* kHead = "varnok-waiting";

std::int64_t Packed(const Hand& hand) {
    return PackHand(hand).value_or(-1);
}

Hand Unpacked(std::int64_t packed) {
    return UnpackHand(packed).value_or(Hand{});
}

void WriteOp(std::ostream& out, const JournalOp& op) {
    const EndedGame& g = op.game;
    out << static_cast<int>(op.type) << ' ' << op.at << ' ' << static_cast<int>(op.kind) << ' ' << op.opponent
        << ' ' << op.money << ' ' << g.opponent << ' ' << Packed(g.dealt) << ' ' << g.dealtCode << ' '
        << Packed(g.hand) << ' ' << g.code << ' ' << g.score << ' ' << (g.shown ? Packed(*g.shown) : -1)
        << ' ' << g.shownCode << ' ' << g.ante << ' ' << g.stake << ' ' << g.raise << ' ' << g.playerRaise
        << ' ' << static_cast<int>(g.ending) << ' ' << g.before << ' ' << g.after;
    // Then what was seen at each choice, for a later review (a run that does not know them reads the
    // line without them).
    out << ' ' << op.choices.size();
    for (const GameVerdict& v : op.choices)
        out << ' ' << v.phase << ' ' << v.act << ' ' << v.yen << ' ' << v.exchange << ' ' << Packed(v.cards)
            << ' ' << v.money << ' ' << v.stake << ' ' << v.raise << ' ' << v.faceAfterDeal << ' '
            << v.faceAfterExchange << ' ' << v.raiseFace;
    out << '\n';
}

bool ReadOp(const std::string& line, JournalOp& op) {
    std::istringstream in(line);
    int type = 0, kind = 0, ending = 0;
    std::int64_t dealt = -1, hand = -1, shown = -1;
    EndedGame& g = op.game;
    in >> type >> op.at >> kind >> op.opponent >> op.money >> g.opponent >> dealt >> g.dealtCode >> hand >>
        g.code >> g.score >> shown >> g.shownCode >> g.ante >> g.stake >> g.raise >> g.playerRaise >>
        ending >> g.before >> g.after;
    if (!in || type < static_cast<int>(JournalOp::Type::Game) ||
        type > static_cast<int>(JournalOp::Type::Forget))
        return false;
    op.type = static_cast<JournalOp::Type>(type);
    op.kind = static_cast<MomentKind>(kind);
    std::size_t choices = 0;
    if (in >> choices && choices <= 8) {
        for (std::size_t k = 0; k < choices; ++k) {
            GameVerdict v;
            std::int64_t cards = -1;
            in >> v.phase >> v.act >> v.yen >> v.exchange >> cards >> v.money >> v.stake >> v.raise >>
                v.faceAfterDeal >> v.faceAfterExchange >> v.raiseFace;
            v.cards = Unpacked(cards);
            op.choices.push_back(v);
        }
        if (!in) // cut short: the game goes in without them
            op.choices.clear();
    }
    g.dealt = Unpacked(dealt);
    g.hand = Unpacked(hand);
    g.shown = shown < 0 ? std::nullopt : UnpackHand(shown);
    g.ending = static_cast<Ending>(ending);
    return true;
}

// Every complete block of the file's text; anything after the last complete one is left out.
std::vector<WaitingBlock> Parse(const std::string& text) {
    std::vector<WaitingBlock> blocks;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream head(line);
        std::string word;
        int version = 0;
        WaitingBlock block;
        std::size_t count = 0;
        if (!(head >> word >> version >> block.token >> block.session >> count) || word != kHead ||
            version != 1)
            continue;
        bool whole = true;
        for (std::size_t k = 0; k < count && whole; ++k) {
            JournalOp op;
            whole = std::getline(in, line) && ReadOp(line, op);
            if (whole)
                block.ops.push_back(op);
        }
        if (whole && std::getline(in, line) && line == "end " + std::to_string(block.token))
            blocks.push_back(std::move(block));
    }
    return blocks;
}

bool WriteAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file opened and locked, and still the one at its name (not removed by a run that took it in
// while this one waited for the lock).
int OpenLocked(const std::string& file, int flags) {
    for (int tries = 0; tries < 8; ++tries) {
        const int fd = ::open(file.c_str(), flags | O_CLOEXEC, 0600);
        if (fd < 0)
            return -1;
        struct stat opened {
        }, named{};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 &&
            opened.st_ino == named.st_ino && opened.st_dev == named.st_dev)
            return fd;
        ::close(fd);
    }
    return -1;
}

} // namespace

bool AppendWaiting(const std::string& file, std::int64_t session, const std::deque<JournalOp>& ops) {
    std::random_device device;
    const std::uint64_t token = (std::uint64_t{device()} << 31 ^ device()) & 0x3fffffffffffffffULL;
    std::ostringstream block;
    std::size_t count = 0;
    // A later review's verdicts are not kept: the review can be made again.
    const auto kept = [](const JournalOp& op) {
        return op.type != JournalOp::Type::Open && op.type != JournalOp::Type::Verdicts;
    };
    for (const JournalOp& op : ops)
        count += kept(op) ? 1 : 0;
    block << kHead << " 1 " << token << ' ' << session << ' ' << count << '\n';
    for (const JournalOp& op : ops)
        if (kept(op))
            WriteOp(block, op);
    block << "end " << token << '\n';
    const int fd = OpenLocked(file, O_WRONLY | O_APPEND | O_CREAT);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool ok = ::fstat(fd, &st) == 0 && WriteAll(fd, block.str()) && ::fsync(fd) == 0;
    // A block cut short is not read anyway; cut it off so that what follows is not behind it, and a
    // file this made for nothing goes again.
    const bool cut = ok || ::ftruncate(fd, st.st_size) == 0;
    if (!ok && st.st_size == 0)
        ::unlink(file.c_str());
    ::close(fd);
    return ok && cut;
}

WaitingFile::WaitingFile(std::string file) : file_(std::move(file)) {
    fd_ = OpenLocked(file_, O_RDONLY);
    if (fd_ < 0)
        return;
    std::string text;
    char buffer[8192];
    for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    blocks_ = Parse(text);
}

WaitingFile::~WaitingFile() {
    if (fd_ >= 0)
        ::close(fd_);
}

void WaitingFile::Remove() {
    if (fd_ >= 0)
        ::unlink(file_.c_str()); // still locked: a run appending meanwhile finds the name gone
}

} // namespace varnok::history
