#include "ui/DrawnPictures.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QThreadPool>

#include <map>
#include <mutex>
#include <vector>

namespace varnok {
namespace {

struct Drawings {
    std::mutex lock;
    std::vector<PictureDrawer> drawers;
    // By pixel scale, newest last: at most two scales are kept.
    std::vector<std::pair<double, std::map<QString, QImage>>> kept;
    std::map<std::pair<double, QString>, std::vector<std::pair<QPointer<QObject>, std::function<void()>>>>
        pending;
    QThreadPool workers;

    Drawings() { workers.setMaxThreadCount(1); } // one core for the drawing, the other for the screens
};

Drawings& All() {
    static Drawings drawings;
    return drawings;
}

std::map<QString, QImage>& KeptAt(Drawings& all, double scale) {
    for (auto& [kept, pictures] : all.kept)
        if (kept == scale)
            return pictures;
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
    // A drawing under way when the program ends is waited for while Qt is still whole: the painter's
    // own thread pool goes with the process's static objects.
    static const bool waitedForAtExit = (qAddPostRoutine(WaitForDrawnPictures), true);
    (void)waitedForAtExit;
    std::vector<PictureDrawer> drawers = all.drawers;
    all.workers.start([drawers = std::move(drawers), file, pixelScale] {
        const QImage drawn = Draw(drawers, file, pixelScale);
        Drawings& done = All();
        std::vector<std::pair<QPointer<QObject>, std::function<void()>>> told;
        {
            const std::lock_guard finished(done.lock);
            if (!drawn.isNull())
                KeptAt(done, pixelScale)[file] = drawn;
            told = std::move(done.pending[{pixelScale, file}]);
            done.pending.erase({pixelScale, file});
        }
        if (drawn.isNull())
            return;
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

void ForgetDrawnPictures() {
    Drawings& all = All();
    all.workers.waitForDone();
    const std::lock_guard guard(all.lock);
    all.kept.clear();
}

} // namespace varnok
