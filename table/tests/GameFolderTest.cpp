#include "table/GameFiles.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varnok {
namespace {

struct FolderCase {
    const char* name;
    const char* besideProgram;  // what "Dat" is in the program's folder: "dir", "file" or ""
    const char* besideInstall;  // the same in ../share/games/varnok
    const char* expectedFolder; // relative to the tree: "games" or "share/games/varnok"
    int searched;
};

class FindGameFolderTest : public ::testing::TestWithParam<FolderCase> {};

void Make(const QString& tree, const QString& folder, const char* kind) {
    ASSERT_TRUE(QDir(tree).mkpath(folder));
    const QString dat = tree + QLatin1Char('/') + folder + QStringLiteral("/Dat");
    if (QLatin1String(kind) == QLatin1String("dir")) {
        ASSERT_TRUE(QDir().mkdir(dat));
    }
    if (QLatin1String(kind) == QLatin1String("file")) {
        QFile file(dat);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
}

// Guards the data lookup of a build tree, an installed tree and a moved one: the first folder that
// really holds a Dat folder wins, and the start-up message names every folder looked at.
TEST_P(FindGameFolderTest, FirstFolderHoldingDatWins) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString tree = dir.path() + QStringLiteral("/moved/usr");
    Make(tree, QStringLiteral("games"), c.besideProgram);
    Make(tree, QStringLiteral("share/games/varnok"), c.besideInstall);

    const GameFolder found = FindGameFolder(tree + QStringLiteral("/games"));
    EXPECT_EQ(found.folder, tree + QLatin1Char('/') + QLatin1String(c.expectedFolder));
    const QStringList all{tree + QStringLiteral("/games/Dat"),
                          tree + QStringLiteral("/share/games/varnok/Dat")};
    EXPECT_EQ(found.searched, all.mid(0, c.searched));
}

INSTANTIATE_TEST_SUITE_P(Trees, FindGameFolderTest,
                         ::testing::Values(FolderCase{"BuildTree", "dir", "", "games", 1},
                                           FolderCase{"BesideProgramFirst", "dir", "dir", "games", 1},
                                           FolderCase{"Installed", "", "dir", "share/games/varnok", 2},
                                           FolderCase{"DatFileIsNoFolder", "file", "dir",
                                                      "share/games/varnok", 2},
                                           FolderCase{"NowhereNamesBoth", "", "", "games", 2},
                                           FolderCase{"NowhereWithStrayFiles", "file", "file", "games", 2}),
                         [](const ::testing::TestParamInfo<FolderCase>& test) { return test.param.name; });

} // namespace
} // namespace varnok
