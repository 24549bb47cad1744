// The language of a run: the command line's for that run alone, else the player's kept choice, else
// Japanese whatever the system's locale; a damaged or unwritable choice falls back with a message on
// standard error and never touches the record.
#include "app/LanguageChoice.h"

#include "i18n/Language.h"
#include "store/PreferenceFile.h"
#include "tests/support/PreferenceFolder.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace varnok {
namespace {

using Warnings = testing::CaughtWarnings;

// The language file in a configuration folder of the test's own.
struct ConfigFolder : testing::PreferenceFolder {
    std::string Path() const { return LanguagePreferencePath(Root()); }
};

// Guards the order and the fall-backs: the command line beats the file (which it does not even read),
// the file beats Japanese, and a file that holds no language is Japanese with one message; the file
// and the record beside it stay byte for byte.
TEST(LanguageChoice, CommandLineThenFileThenJapanese) {
    const QByteArray record("[Setting]\r\nMoney=777\r\n");
    const struct {
        const char* name;
        std::optional<QByteArray> file;
        std::optional<Language> commandLine;
        Language language;
        int messages;
    } cases[] = {
        {"no file", std::nullopt, std::nullopt, Language::Japanese, 0},
        {"English kept", QByteArray("en\n"), std::nullopt, Language::English, 0},
        {"Japanese kept", QByteArray("ja\n"), std::nullopt, Language::Japanese, 0},
        {"command line over the file", QByteArray("en\n"), Language::Japanese, Language::Japanese, 0},
        {"command line, no file", std::nullopt, Language::English, Language::English, 0},
        {"unknown language", QByteArray("de\n"), std::nullopt, Language::Japanese, 1},
        {"garbage", QByteArray("\x89PNG\r\n\x1a\n\0\0", 10), std::nullopt, Language::Japanese, 1},
        {"damaged, but the command line chose", QByteArray("\xff\xff"), Language::English, Language::English,
         0},
    };
    for (const auto& c : cases) {
        const ConfigFolder folder;
        folder.Put("Vk.ini", record);
        if (c.file)
            folder.Put("language", *c.file);
        const Warnings warnings;
        LanguageOption option;
        option.language = c.commandLine;
        EXPECT_EQ(StartLanguage(option, folder.Path()), c.language) << c.name;
        EXPECT_EQ(warnings.all().size(), c.messages)
            << c.name << ": " << warnings.all().join('|').toStdString();
        EXPECT_EQ(folder.Get("language"), c.file.value_or("(none)")) << c.name;
        EXPECT_EQ(folder.Get("Vk.ini"), record) << c.name;
    }

    // Unreadable: a folder under the name.
    const ConfigFolder folder;
    QDir().mkpath(folder.Vk("language"));
    const Warnings warnings;
    EXPECT_EQ(StoredLanguage(folder.Path()), Language::Japanese);
    ASSERT_EQ(warnings.all().size(), 1);
    EXPECT_TRUE(warnings.all()[0].contains(folder.Vk("language"))) << warnings.all()[0].toStdString();
    // The player's language is what could not be read: the message says it in both, Japanese first,
    // each with its own reason, and the screens stay in the language they were in.
    const QStringList lines = warnings.all()[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << warnings.all()[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("日本語で始めます"))) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Could not read the language file")))
        << lines[1].toStdString();
    EXPECT_FALSE(
        lines[1].contains(QRegularExpression(QStringLiteral("[\\x{3040}-\\x{30ff}\\x{4e00}-\\x{9fff}]"))))
        << "Japanese in the English half: " << lines[1].toStdString();
    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
}

// Guards the choice surviving a restart, and a write that fails (file-size limit, as a full disk)
// saying so once and leaving the old choice and the record as they were.
TEST(LanguageChoice, KeptForTheNextRunOrToldWhyNot) {
    const ConfigFolder folder;
    folder.Put("Vk.ini", "[Setting]\r\nMoney=5\r\n");
    EXPECT_TRUE(StoreLanguage(folder.Path(), Language::English));
    EXPECT_EQ(StartLanguage({}, folder.Path()), Language::English);

    const Warnings warnings;
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit limited = old;
    limited.rlim_cur = 1;
    setrlimit(RLIMIT_FSIZE, &limited);
    const bool stored = StoreLanguage(folder.Path(), Language::Japanese);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_FALSE(stored);
    ASSERT_EQ(warnings.all().size(), 1);
    EXPECT_TRUE(warnings.all()[0].contains(folder.Vk("language"))) << warnings.all()[0].toStdString();
    EXPECT_EQ(folder.Get("language"), "en\n");
    EXPECT_EQ(folder.Get("Vk.ini"), "[Setting]\r\nMoney=5\r\n");
    EXPECT_EQ(QDir(folder.dir.path() + QStringLiteral("/Vk")).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file left";
}

} // namespace
} // namespace varnok
