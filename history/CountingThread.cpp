#include "history/CountingThread.h"

#include <sys/stat.h>

namespace varnok::history {

CountingThread::CountingThread(std::string path, int shownGames, std::function<void(CountAnswer)> answered)
    : path_(std::move(path)), shownGames_(shownGames), answered_(std::move(answered)),
      thread_([this](const std::stop_token& stop) { Run(stop); }) {}

CountingThread::~CountingThread() {
    thread_.request_stop();
    {
        const std::lock_guard lock(mutex_);
        if (reading_)
            reading_->Interrupt();
    }
    if (thread_.joinable())
        thread_.join();
}

void CountingThread::Ask(const CountQuestion& question) {
    {
        const std::lock_guard lock(mutex_);
        afresh_ = afresh_ || question.afresh;
        next_ = question;
        next_->afresh = afresh_;
    }
    wake_.notify_one();
}

void CountingThread::Run(const std::stop_token& stop) {
    for (;;) {
        CountQuestion question;
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return next_.has_value(); }))
                return;
            question = *next_;
            next_.reset();
            afresh_ = false;
        }
        // On opening, the money and the figures first; the review's strip with a second answer to the
        // same question, unless another question came meanwhile (its answer brings the review).
        CountAnswer answer = Answer(question, question.reviewLater);
        const bool owed = answer.chart.reviewOwed;
        if (!HandOver(stop, std::move(answer)))
            return;
        if (!owed)
            continue;
        {
            const std::lock_guard lock(mutex_);
            if (next_)
                continue;
        }
        question.lastGames = false;
        question.afresh = false;
        question.reviewLater = false;
        if (!HandOver(stop, Answer(question, false)))
            return;
    }
}

bool CountingThread::HandOver(const std::stop_token& stop, CountAnswer answer) {
    {
        const std::lock_guard lock(mutex_);
        reading_ = nullptr;
    }
    if (stop.stop_requested())
        return false;
    answered_(std::move(answer));
    return true;
}

CountAnswer CountingThread::Answer(const CountQuestion& question, bool reviewLater) {
    // The same connection from one reading to the next, unless the file is another (forgotten, set
    // aside as damaged, made since) or could not be read as it is: then opened again, read in full.
    struct stat st {};
    const bool there = ::stat(path_.c_str(), &st) == 0;
    const std::pair<std::uint64_t, std::uint64_t> file{there ? st.st_dev : 0, there ? st.st_ino : 0};
    if (question.afresh || !reader_ || !reader_->Reading() || !reader_->Ok() || reader_->ReadAside() ||
        file != file_) {
        reader_.reset();
        reader_.emplace(path_);
        file_ = file;
        cache_ = {};
    }
    {
        const std::lock_guard lock(mutex_);
        reading_ = &*reader_;
    }
    CountAnswer answer;
    answer.generation = question.generation;
    // A file read aside is copied again for the next question: all of it in one answer then.
    auto [figures, chart] = reader_->CountAll(question.columns, cache_, reviewLater && !reader_->ReadAside());
    answer.figures = std::move(figures);
    answer.chart = std::move(chart);
    if (question.lastGames)
        answer.lastGames = reader_->LastGames(question.opponent, shownGames_);
    answer.error = reader_->Error();
    answer.cause = reader_->Cause();
    answer.readAside = reader_->ReadAside();
    return answer;
}

} // namespace varnok::history
