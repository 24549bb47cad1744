#pragma once
// Things made on another thread, handed to an object that lives on the screens' thread. They wait
// under a lock of our own, and Qt's queue only says when: the receiver's invokable method is called
// by name, so that nothing made on the other thread crosses the queue, whose lock the race checker
// cannot see. A receiver declares its Handover before the threads that hand to it, so that it
// outlives them.

#include <QMetaObject>
#include <QObject>

#include <deque>
#include <mutex>
#include <utility>

namespace varnok {

template <typename T> class Handover {
public:
    // After each Hand, `receiver`'s invokable method named `take` runs on the receiver's thread.
    Handover(QObject& receiver, const char* take) : receiver_(receiver), take_(take) {}

    // From any thread.
    void Hand(T item) {
        {
            const std::lock_guard guard(lock_);
            waiting_.push_back(std::move(item));
        }
        QMetaObject::invokeMethod(&receiver_, take_, Qt::QueuedConnection);
    }

    // On the receiver's thread: all that was handed so far, oldest first.
    std::deque<T> Take() {
        std::deque<T> taken;
        const std::lock_guard guard(lock_);
        taken.swap(waiting_);
        return taken;
    }

private:
    QObject& receiver_;
    const char* take_;
    std::mutex lock_;
    std::deque<T> waiting_;
};

} // namespace varnok
