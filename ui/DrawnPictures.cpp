#include "ui/DrawnPictures.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <algorithm>
#include <cstdint>
#include <map>
#include <mutex>
#include <vector>

namespace varnok {
namespace {

// A drawing kept, and when it was last asked for.
struct Kept {
    QImage picture;
    std::uint64_t asked = 0;
};

// The drawings kept of both scales together take at most this many bytes: each of the opponent's
// faces is drawn once it is shown, and at 3x each takes 2.7 MB. Those asked for longest ago go first.
constexpr qsizetype kKeptBytes = qsizetype{32} * 1024 * 1024;

struct Drawings {
    std::mutex lock;
    std::vector<PictureDrawer> drawers;
    // By pixel scale, newest last: at most two scales are kept.
    std::vector<std::pair<double, std::map<QString, Kept>>> kept;
    std::uint64_t asks = 0;
    std::map<std::pair<double, QString>, std::vector<std::pair<QPointer<QObject>, std::function<void()>>>>
        pending;
    QThreadPool workers;

    Drawings() { workers.setMaxThreadCount(1); } // one core for the drawing, the other for the screens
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

// Whether the drawing of `file` at `scale` is no longer wanted: two other scales were asked for
// since (a window dragged to a new size asks at every frame), and the drawing would go unkept. It
// is forgotten with those who waited for it, who asked for another scale since.
bool ScaleKept(const Drawings& all, double scale) {
    return std::any_of(all.kept.begin(), all.kept.end(),
                       [scale](const auto& kept) { return kept.first == scale; });
}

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
    // A drawing under way when the program ends is waited for while Qt is still whole: the painter's
    // own thread pool goes with the process's static objects.
    static const bool waitedForAtExit = (qAddPostRoutine(WaitForDrawnPictures), true);
    (void)waitedForAtExit;
    std::vector<PictureDrawer> drawers = all.drawers;
    all.workers.start([drawers = std::move(drawers), file, pixelScale] {
        Drawings& done = All();
        if (Stale(done, pixelScale, file))
            return;
        const QImage drawn = Draw(drawers, file, pixelScale);
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> told;
        {
            const std::lock_guard finished(done.lock);
            told = std::move(done.pending[{pixelScale, file}]);
            done.pending.erase({pixelScale, file});
            // Nothing drawn, or the windows left that size while it was drawn: nobody to tell.
            if (drawn.isNull() || !ScaleKept(done, pixelScale))
                return;
            Keep(done, pixelScale, file, drawn);
        }
        for (auto& waiter : told) // asked on the screens' thread whether the receiver is still there
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [who = waiter.first, call = std::move(waiter.second)] {
                    if (who)
                        call();
                },
                Qt::QueuedConnection);
    });
    return {};
}

void WaitForDrawnPictures() {
    All().workers.waitForDone();
}

void ForgetDrawnPicture(const QString& file) {
    Drawings& all = All();
    const std::lock_guard guard(all.lock);
    for (auto& [scale, pictures] : all.kept)
        pictures.erase(file);
}

void ForgetDrawnPictures() {
    Drawings& all = All();
    all.workers.waitForDone();
    const std::lock_guard guard(all.lock);
    all.kept.clear();
}

} // namespace varnok
