// Pictures drawn on the worker for the sizes the files do not serve: a drag to a new size asks for a
// new scale at every frame, and only the scales still wanted are drawn and kept, within the budget.
#include "ui/DrawnPictures.h"

#include <QCoreApplication>
#include <QObject>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <set>
#include <utility>

namespace varnok {
namespace {

// Draws "test:<name>" at any scale as a picture of `side` x `side` pixels, held at a gate until the
// test opens it, and notes what it drew.
struct TestDrawer {
    std::mutex lock;
    std::condition_variable opened;
    bool open = true;
    bool atGate = false; // a drawing waits at the closed gate
    int side = 8;
    std::set<std::pair<QString, double>> drawn;

    static TestDrawer& Instance() {
        static TestDrawer drawer;
        static const bool added = [] {
            AddPictureDrawer([](const QString& file, double scale) -> QImage {
                if (!file.startsWith(QLatin1String("test:")))
                    return {};
                TestDrawer& self = Instance();
                std::unique_lock held(self.lock);
                self.atGate = !self.open;
                self.opened.notify_all();
                self.opened.wait(held, [&] { return self.open; });
                self.atGate = false;
                self.drawn.emplace(file, scale);
                QImage picture(self.side, self.side, QImage::Format_RGB32);
                picture.fill(Qt::white);
                return picture;
            });
            return true;
        }();
        (void)added;
        return drawer;
    }
    void AwaitOneAtGate() {
        std::unique_lock held(lock);
        opened.wait(held, [&] { return atGate; });
    }
    void SetOpen(bool now) {
        {
            const std::lock_guard held(lock);
            open = now;
        }
        opened.notify_all();
    }
};

class DrawnPictures : public ::testing::Test {
protected:
    TestDrawer& drawer = TestDrawer::Instance();
    QObject receiver;
    std::set<double> told; // the scales whose drawing was handed over

    void SetUp() override { ForgetDrawnPictures(); }
    void TearDown() override {
        drawer.SetOpen(true);
        WaitForDrawnPictures();
        ForgetDrawnPictures();
        drawer.drawn.clear();
        drawer.side = 8;
    }
    QImage Ask(const QString& file, double scale) {
        return DrawnPicture(file, scale, &receiver, [this, scale] { told.insert(scale); });
    }
    void Settle() {
        WaitForDrawnPictures();
        QCoreApplication::processEvents(); // the handing over runs on this thread
    }
};

// Guards a drag that queues a drawing for every frame's scale, the worker drawing each in turn long
// after the window has left it (and the files read again for each), and a late drawing pushing out
// the scale now on show: only the last two scales asked for are drawn, kept and handed over.
TEST_F(DrawnPictures, ScalesLeftWhileWaitingAreNotDrawn) {
    drawer.SetOpen(false);
    Ask(QStringLiteral("test:first"), 1.25);
    drawer.AwaitOneAtGate(); // the worker is drawing this one
    for (const double scale : {1.5, 1.75, 2.25, 2.5})
        EXPECT_TRUE(Ask(QStringLiteral("test:card"), scale).isNull()) << scale;
    drawer.SetOpen(true);
    Settle();

    const std::set<std::pair<QString, double>> drawn{{QStringLiteral("test:first"), 1.25},
                                                     {QStringLiteral("test:card"), 2.25},
                                                     {QStringLiteral("test:card"), 2.5}};
    EXPECT_EQ(drawer.drawn, drawn);
    EXPECT_EQ(told, (std::set<double>{2.25, 2.5})) << "the first, drawn for a scale left since, goes untold";
    EXPECT_FALSE(Ask(QStringLiteral("test:card"), 2.5).isNull());
    EXPECT_FALSE(Ask(QStringLiteral("test:card"), 2.25).isNull()) << "the late first one pushed out no scale";
}

// Guards drawings piling up without end (every face of an opponent at 3x takes 2.7 MB): beyond the
// budget the one asked for longest ago goes, and is drawn afresh when asked for again.
TEST_F(DrawnPictures, KeptWithinTheBudgetAskedForLongestAgoGoingFirst) {
    drawer.side = 2048; // 16 MB each: two fit in the budget, not three
    for (const char* file : {"test:a", "test:b"}) {
        Ask(QLatin1String(file), 1.5);
        Settle();
    }
    EXPECT_FALSE(Ask(QStringLiteral("test:a"), 1.5).isNull()); // now b was asked for longest ago
    Ask(QStringLiteral("test:c"), 1.5);
    Settle();

    EXPECT_FALSE(Ask(QStringLiteral("test:c"), 1.5).isNull());
    EXPECT_FALSE(Ask(QStringLiteral("test:a"), 1.5).isNull());
    drawer.drawn.clear();
    EXPECT_TRUE(Ask(QStringLiteral("test:b"), 1.5).isNull());
    Settle();
    EXPECT_EQ(drawer.drawn.count({QStringLiteral("test:b"), 1.5}), 1U) << "drawn again";
}

} // namespace
} // namespace varnok
