#include "ui/DrawnPictures.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace varnok {
namespace {

using Waiters = std::vector<std::pair<QPointer<QObject>, std::function<void()>>>;

// A drawing kept, and when it was last asked for.
struct Kept {
    QImage picture;
    std::uint64_t asked = 0;
};

// The drawings kept of both scales together take at most this many bytes: each of the opponent's
// faces is drawn once it is shown, and at 3x each takes 2.7 MB. Those asked for longest ago go first.
constexpr qsizetype kKeptBytes = qsizetype{32} * 1024 * 1024;

// Everything the screens' thread and the drawing thread share, under one lock of our own: the jobs
// and the finished drawings pass between them only here, never through Qt's queues.
struct Drawings {
    std::mutex lock;
    std::vector<PictureDrawer> drawers;
    // By pixel scale, newest last: at most two scales are kept.
    std::vector<std::pair<double, std::map<QString, Kept>>> kept;
    std::uint64_t asks = 0;
    std::map<std::pair<double, QString>, Waiters> pending;
    Waiters toTell; // drawn, their receivers not told yet

    // One thread draws, so that the other core is left to the screens.
    std::thread worker;
    std::deque<std::function<void()>> jobs;
    bool busy = false;
    bool stopping = false;
    std::condition_variable wake; // a job or the stop
    std::condition_variable idle; // no job left, none running

    ~Drawings() { Stop(); }

    void Start(std::function<void()> job) { // under `lock`
        jobs.push_back(std::move(job));
        if (!worker.joinable())
            worker = std::thread([this] { Work(); });
        wake.notify_one();
    }

    void Work() {
        std::unique_lock held(lock);
        for (;;) {
            wake.wait(held, [this] { return stopping || !jobs.empty(); });
            if (jobs.empty())
                return; // stopping, every job done
            std::function<void()> job = std::move(jobs.front());
            jobs.pop_front();
            busy = true;
            held.unlock();
            job();
            held.lock();
            busy = false;
            if (jobs.empty())
                idle.notify_all();
        }
    }

    // Finishes the jobs given, then ends the thread; a later job starts it again.
    void Stop() {
        {
            const std::lock_guard guard(lock);
            stopping = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
        const std::lock_guard guard(lock);
        stopping = false;
    }
};

Drawings& All() {
    static Drawings drawings;
    return drawings;
}

std::map<QString, Kept>& KeptAt(Drawings& all, double scale) {
    for (auto kept = all.kept.begin(); kept != all.kept.end(); ++kept)
        if (kept->first == scale) {
            std::rotate(kept, kept + 1, all.kept.end()); // the newest last
            return all.kept.back().second;
        }
    all.kept.emplace_back(scale, std::map<QString, Kept>());
    if (all.kept.size() > 2)
        all.kept.erase(all.kept.begin());
    return all.kept.back().second;
}

// Keeps `drawn`, then lets the drawings asked for longest ago go while all take more than the budget;
// the one just drawn stays whatever its size.
void Keep(Drawings& all, double scale, const QString& file, const QImage& drawn) {
    KeptAt(all, scale)[file] = {drawn, ++all.asks};
    for (;;) {
        qsizetype bytes = 0;
        std::map<QString, Kept>* oldestIn = nullptr;
        std::map<QString, Kept>::iterator oldest;
        for (auto& [at, pictures] : all.kept)
            for (auto picture = pictures.begin(); picture != pictures.end(); ++picture) {
                bytes += picture->second.picture.sizeInBytes();
                if (picture->second.asked != all.asks &&
                    (!oldestIn || picture->second.asked < oldest->second.asked)) {
                    oldestIn = &pictures;
                    oldest = picture;
                }
            }
        if (bytes <= kKeptBytes || !oldestIn)
            return;
        oldestIn->erase(oldest);
    }
}

bool ScaleKept(const Drawings& all, double scale) {
    return std::any_of(all.kept.begin(), all.kept.end(),
                       [scale](const auto& kept) { return kept.first == scale; });
}

// Whether the drawing of `file` at `scale` is no longer wanted: two other scales were asked for
// since (a window dragged to a new size asks at every frame), and the drawing would go unkept. It
// is forgotten with those who waited for it, who asked for another scale since.
bool Stale(Drawings& all, double scale, const QString& file) {
    const std::lock_guard guard(all.lock);
    if (ScaleKept(all, scale))
        return false;
    all.pending.erase({scale, file});
    return true;
}

QImage Draw(const std::vector<PictureDrawer>& drawers, const QString& file, double scale) {
    for (const PictureDrawer& drawer : drawers)
        if (QImage drawn = drawer(file, scale); !drawn.isNull())
            return drawn;
    return {};
}

// On the screens' thread: tells the receivers of the drawings finished, those still there.
void TellDrawn() {
    Waiters told;
    {
        Drawings& all = All();
        const std::lock_guard guard(all.lock);
        told.swap(all.toTell);
    }
    for (auto& [who, call] : told)
        if (who)
            call();
}

void StopDrawing() {
    All().Stop();
}

} // namespace

void AddPictureDrawer(PictureDrawer drawer) {
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    all.drawers.push_back(std::move(drawer));
}

bool FilesServe(double pixelScale) {
    return pixelScale == 1.0 || pixelScale == 2.0;
}

QImage DrawnPicture(const QString& file, double pixelScale, QObject* receiver, std::function<void()> ready) {
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    if (all.drawers.empty())
        return {};
    // Looking at a scale makes it the newest: the current and the one before stay.
    auto& kept = KeptAt(all, pixelScale);
    if (const auto found = kept.find(file); found != kept.end()) {
        found->second.asked = ++all.asks;
        return found->second.picture;
    }
    auto& waiting = all.pending[{pixelScale, file}];
    waiting.emplace_back(receiver, std::move(ready));
    if (waiting.size() > 1)
        return {}; // already being drawn
    // A drawing under way when the program ends is finished while Qt is still whole, and its thread
    // ended before the static objects go.
    static const bool stoppedAtExit = (qAddPostRoutine(StopDrawing), true);
    (void)stoppedAtExit;
    all.Start([drawers = all.drawers, file, pixelScale] {
        Drawings& done = All();
        if (Stale(done, pixelScale, file))
            return;
        const QImage drawn = Draw(drawers, file, pixelScale);
        {
            const std::lock_guard finished(done.lock);
            Waiters told = std::move(done.pending[{pixelScale, file}]);
            done.pending.erase({pixelScale, file});
            // Nothing drawn, or the windows left that size while it was drawn: nobody to tell.
            if (drawn.isNull() || !ScaleKept(done, pixelScale))
                return;
            Keep(done, pixelScale, file, drawn);
            for (auto& waiter : told)
                done.toTell.push_back(std::move(waiter));
        }
        // Only a call with nothing in it crosses Qt's queue; what it tells is taken under our lock.
        if (QCoreApplication* app = QCoreApplication::instance())
            QMetaObject::invokeMethod(app, &TellDrawn, Qt::QueuedConnection);
    });
    return {};
}

void WaitForDrawnPictures() {
    Drawings& all = All();
    std::unique_lock held(all.lock);
    all.idle.wait(held, [&all] { return all.jobs.empty() && !all.busy; });
}

void ForgetDrawnPicture(const QString& file) {
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    for (auto& [scale, pictures] : all.kept)
        pictures.erase(file);
}

void ForgetDrawnPictures() {
    WaitForDrawnPictures();
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    all.kept.clear();
}

} // namespace varnok
