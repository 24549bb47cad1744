#include "app/MemoryReturn.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdlib> // tells which C library this is

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace varnok {
namespace {

// Held fixed, as setting it turns off its growth. Above a card's stand-in at 3x (half a megabyte),
// which a window being dragged to a new size makes afresh at every frame: those are reused from the
// pool, where each fresh block from the system would cost its page faults again.
constexpr int kLargeBlock = 1024 * 1024;

void SetLargeBlocksPooled(bool pooled) {
#if defined(__GLIBC__)
    if (pooled) {
        // Above a full-screen window's buffer on a 4K screen (33 MB); the library may refuse more than
        // 32 MB, and then takes that.
        if (mallopt(M_MMAP_THRESHOLD, 64 * 1024 * 1024) == 0)
            mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
        // Nor the heap's free top given back after each frame, to be faulted in again at the next.
        mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    } else {
        mallopt(M_MMAP_THRESHOLD, kLargeBlock);
        mallopt(M_TRIM_THRESHOLD, 128 * 1024); // the library's own
        malloc_trim(0); // the pool's free pages, the middle of the heap too, back to the system
    }
#else
    (void)pooled;
#endif
}

// Half a second: between two sizes of one drag, and from the last one until the pool is emptied.
constexpr int kSettleMilliseconds = 500;

class ResizePool : public QObject {
public:
    explicit ResizePool(QCoreApplication& app) : QObject(&app) {
        settled_.setSingleShot(true);
        settled_.setInterval(kSettleMilliseconds);
        connect(&settled_, &QTimer::timeout, this, [this] {
            pooled_ = false;
            SetLargeBlocksPooled(false);
        });
        app.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize && watched->isWidgetType()) {
            const auto* window = static_cast<const QWidget*>(watched);
            if (window->isWindow() && window->isVisible())
                Resized();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    // A drag brings one size after another; a window shown or a step of the zoom keys brings one, and
    // its pictures, drawn once, are no reason to keep their memory.
    void Resized() {
        if (!pooled_ && sinceLast_.isValid() && sinceLast_.elapsed() < kSettleMilliseconds) {
            pooled_ = true;
            SetLargeBlocksPooled(true);
        }
        sinceLast_.start();
        if (pooled_)
            settled_.start();
    }

    QTimer settled_;
    QElapsedTimer sinceLast_;
    bool pooled_ = false;
};

} // namespace

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

void PoolLargeBlocksWhileResizing(QCoreApplication& app) {
    new ResizePool(app);
}

} // namespace varnok
