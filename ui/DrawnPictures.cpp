#include "ui/DrawnPictures.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace varnok {
namespace {

using Waiters = std::vector<std::pair<QPointer<QObject>, std::function<void()>>>;

// Everything the screens' thread and the drawing thread share, under one lock of our own: the jobs
// and the finished drawings pass between them only here, never through Qt's queues.
struct Drawings {
    std::mutex lock;
    std::vector<PictureDrawer> drawers;
    // By pixel scale, newest last: at most two scales are kept.
    std::vector<std::pair<double, std::map<QString, QImage>>> kept;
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

std::map<QString, QImage>& KeptAt(Drawings& all, double scale) {
    for (auto kept = all.kept.begin(); kept != all.kept.end(); ++kept)
        if (kept->first == scale) {
            std::rotate(kept, kept + 1, all.kept.end()); // the newest last
            return all.kept.back().second;
        }
    all.kept.emplace_back(scale, std::map<QString, QImage>());
    if (all.kept.size() > 2)
        all.kept.erase(all.kept.begin());
    return all.kept.back().second;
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
    if (const auto found = kept.find(file); found != kept.end())
        return found->second;
    auto& waiting = all.pending[{pixelScale, file}];
    waiting.emplace_back(receiver, std::move(ready));
    if (waiting.size() > 1)
        return {}; // already being drawn
    // A drawing under way when the program ends is finished while Qt is still whole, and its thread
    // ended before the static objects go.
    static const bool stoppedAtExit = (qAddPostRoutine(StopDrawing), true);
    (void)stoppedAtExit;
    all.Start([drawers = all.drawers, file, pixelScale] {
        const QImage drawn = Draw(drawers, file, pixelScale);
        Drawings& done = All();
        {
            const std::lock_guard finished(done.lock);
            Waiters told = std::move(done.pending[{pixelScale, file}]);
            done.pending.erase({pixelScale, file});
            if (drawn.isNull())
                return;
            KeptAt(done, pixelScale)[file] = drawn;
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

void ForgetDrawnPictures() {
    WaitForDrawnPictures();
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    all.kept.clear();
}

} // namespace varnok
