// Sound on or off and its volume as kept between runs: the first start's where nothing is kept, the
// kept choice otherwise, and a damaged or unreadable file falling back with one line on standard error.
#include "app/SoundChoice.h"
#include "app/CommandLine.h"

#include "tests/support/PreferenceFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace varnok {
namespace {

// Each case writes the two files into a fresh folder, reads them back and counts the lines caught
// on standard error. Each file falls back on its own: "not a number to its end" keeps off but
// resets the volume to 80, and "damaged words" says two lines, one per file.
TEST(SoundChoice, KeptOrTheFirstStartsWithOneLineForADamagedFile) {
    const struct {
        const char* name;
        const char* sound; // nullptr: no file; "DIR": a folder where the file should be
        const char* volume;
        bool on;
        int level;
        int lines;
    } cases[] = {
        {"first start", nullptr, nullptr, true, 80, 0},
        {"kept", "off\n", "35\n", false, 35, 0},
        {"silent at zero", "on\n", "0\n", true, 0, 0},
        {"damaged words", "maybe\n", "loud\n", true, 80, 2},
        {"out of range", "on\n", "101\n", true, 80, 1},
        {"not a number to its end", "off\n", "50x\n", false, 80, 1},
        {"a folder in its place", "DIR", nullptr, true, 80, 1},
    };
    for (const auto& c : cases) {
        const QTemporaryDir config;
        // The folder is made in every case, so the first start finds the folder but neither file.
        QDir().mkpath(config.path() + QStringLiteral("/Vk"));
        const auto put = [&](const char* name, const char* content) {
            const QString path = config.path() + QStringLiteral("/Vk/") + QLatin1String(name);
            // A null content leaves that file absent.
            if (!content)
                return;
            // A folder at the file's path gives a file that cannot be read as one, which must cost
            // exactly one line.
            if (QByteArray(content) == "DIR") {
                QDir().mkpath(path);
                return;
            }
            QFile file(path);
            // A fatal assertion here returns only from the lambda, and the case goes on.
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(content);
        };
        put("sound", c.sound);
        put("volume", c.volume);
        const std::string folder = QFile::encodeName(config.path()).toStdString();
        // Catching starts before the read, so every line it writes is counted.
        const testing::CaughtWarnings said;
        const SoundChoice choice =
            StoredSoundChoice(SoundPreferencePath(folder), VolumePreferencePath(folder));
        EXPECT_EQ(choice.on, c.on) << c.name;
        EXPECT_EQ(choice.volume, c.level) << c.name;
        // A mismatch prints the caught lines beside the case's name.
        EXPECT_EQ(said.size(), c.lines) << c.name << ": " << said.Joined().toStdString();
    }
}

TEST(SoundChoice, MuteIsAnOptionOfTheCommandLine) {
    const CommandLine muted = ReadCommandLine({QStringLiteral("varnok"), QStringLiteral("--language"),
                                               QStringLiteral("en"), QStringLiteral("--mute")});
    EXPECT_EQ(muted.action, CommandLine::Action::Play);
    EXPECT_TRUE(muted.mute);
    EXPECT_FALSE(ReadCommandLine({QStringLiteral("varnok")}).mute);
    // --mute takes no value, so "--mute=yes" is refused rather than read as on.
    EXPECT_EQ(ReadCommandLine({QStringLiteral("varnok"), QStringLiteral("--mute=yes")}).action,
              CommandLine::Action::Refuse);
    EXPECT_TRUE(ReadCommandLine({QStringLiteral("varnok"), QStringLiteral("--help")})
                    .text.contains(QStringLiteral("--mute")));
}

} // namespace
} // namespace varnok
