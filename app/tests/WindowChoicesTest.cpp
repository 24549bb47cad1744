// How the windows were left, kept for the next run: each choice read from its own file with the same
// care as the language (an odd or unreadable file is no choice, said once), kept across runs, a write
// that fails told and harmless; the table's kept place moved onto a screen that exists.
#include "app/WindowChoices.h"

#include "tests/support/PreferenceFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace varnok {
namespace {

using Folder = testing::PreferenceFolder;

// Guards each file being read for its own choice alone, and anything but a value of its own (another
// zoom, a word for yes, a third number, binary bytes) taken as no choice with one message.
TEST(WindowChoices, EachFileItsOwnChoiceOddOnesRefused) {
    const struct {
        const char* file;
        QByteArray bytes;
        WindowChoices read;
        int messages;
    } cases[] = {
        {"zoom", "1.5\n", {1.5, false, false, std::nullopt}, 0},
        {"zoom", "3\n", {3.0, false, false, std::nullopt}, 0},
        {"zoom", "1.3\n", {}, 1},
        {"zoom", "10\n", {}, 1},
        {"zoom", QByteArray("\x89PNG\r\n\x1a\n\0", 9), {}, 1},
        {"maximised", "yes\n", {std::nullopt, true, false, std::nullopt}, 0},
        {"maximised", "true\n", {}, 1},
        {"full-screen", "yes\n", {std::nullopt, false, true, std::nullopt}, 0},
        {"full-screen", "no\n", {}, 0},
        {"table-place", "-12,40\n", {std::nullopt, false, false, QPoint(-12, 40)}, 0},
        {"table-place", "1,2,3\n", {}, 1},
        {"table-place", "99999999999,2\n", {}, 1},
        {"table-place", "1, 2\n", {}, 1},
    };
    for (const auto& c : cases) {
        const Folder folder;
        folder.Put(c.file, c.bytes);
        const testing::CaughtWarnings warnings;
        const WindowChoices read = ReadWindowChoices(folder.Root());
        const std::string name = std::string(c.file) + ": " + c.bytes.toStdString();
        EXPECT_EQ(read.zoom, c.read.zoom) << name;
        EXPECT_EQ(read.maximised, c.read.maximised) << name;
        EXPECT_EQ(read.fullScreen, c.read.fullScreen) << name;
        EXPECT_EQ(read.tablePlace, c.read.tablePlace) << name;
        EXPECT_EQ(warnings.size(), c.messages) << name;
        EXPECT_EQ(folder.Get(c.file), c.bytes) << name << ": only read";
    }

    // Unreadable: a folder under the name.
    const Folder folder;
    QDir().mkpath(folder.Vk("zoom"));
    const testing::CaughtWarnings warnings;
    EXPECT_EQ(ReadWindowChoices(folder.Root()).zoom, std::nullopt);
    EXPECT_EQ(warnings.size(), 1);
}

// Guards the choices surviving a restart, and a write refused by the file-size limit (as a full disk
// would) said once, leaving the old choice in place and no temporary file behind.
TEST(WindowChoices, KeptForTheNextRunOrToldWhyNot) {
    const Folder folder;
    EXPECT_TRUE(KeepZoom(folder.Root(), 2.5));
    EXPECT_TRUE(KeepTableState(folder.Root(), true, false));
    EXPECT_TRUE(KeepTablePlace(folder.Root(), QPoint(300, -20)));
    const WindowChoices read = ReadWindowChoices(folder.Root());
    EXPECT_EQ(read.zoom, 2.5);
    EXPECT_TRUE(read.maximised);
    EXPECT_FALSE(read.fullScreen);
    EXPECT_EQ(read.tablePlace, QPoint(300, -20));
    EXPECT_EQ(folder.Get("zoom"), "2.5\n");

    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 1;
    const testing::CaughtWarnings warnings;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool kept = KeepZoom(folder.Root(), 1.25);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(kept);
    EXPECT_EQ(warnings.size(), 1);
    EXPECT_EQ(folder.Get("zoom"), "2.5\n");
    EXPECT_EQ(QDir(folder.dir.path() + QStringLiteral("/Vk")).entryList(QDir::Files | QDir::Hidden).size(), 4)
        << "no temporary file left";
}

// Guards a table kept on a screen since unplugged opening where no one can see it: it is moved the
// least onto the nearest screen that exists, and stays where it was when it is whole on one.
TEST(WindowChoices, TheTableOpensOnAScreenThatExists) {
    const QSize table(770, 493);
    const std::vector<QRect> two{QRect(0, 0, 1920, 1050), QRect(1920, 0, 1280, 1000)};
    const struct {
        QPoint kept;
        QPoint placed;
    } cases[] = {
        {{100, 100}, {100, 100}},   // on the first screen
        {{2000, 300}, {2000, 300}}, // whole on the second
        {{1800, 100}, {1150, 100}}, // across both: moved whole onto the screen its corner is on
        {{5000, 200}, {2430, 200}}, // right of every screen: onto the second's right edge
        {{-900, -400}, {0, 0}},     // above and left of all
        {{100, 2000}, {100, 557}},  // below the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceOnScreens(c.kept, table, two), c.placed) << c.kept.x() << ',' << c.kept.y();
    EXPECT_EQ(PlaceOnScreens({10, 10}, table, {}), std::nullopt);
}

} // namespace
} // namespace varnok
