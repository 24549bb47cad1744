// The program's first moments: its command line, read before any window system; no display; no
// Japanese font; and nothing written when the game cannot start.
#include "app/CommandLine.h"
#include "app/FontCheck.h"

#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

#include <optional>

namespace varnok {
namespace {

struct LineCase {
    const char* name;
    QStringList arguments; // after the program's name
    CommandLine::Action action;
    std::optional<Language> language;
    const char* says; // a piece of the text, or ""
};

void PrintTo(const LineCase& c, std::ostream* os) {
    *os << c.name;
}

class CommandLineCases : public testing::TestWithParam<LineCase> {};

// Guards --help and unknown options starting the game in silence, a value with control characters
// echoed raw to the terminal, and Qt's own options (from a session manager, say) being refused.
TEST_P(CommandLineCases, AreReadBeforeAnyWindow) {
    const LineCase& c = GetParam();
    const CommandLine line = ReadCommandLine(QStringList{QStringLiteral("varnok")} + c.arguments);
    EXPECT_EQ(line.action, c.action) << line.text.toStdString();
    EXPECT_EQ(line.language, c.language);
    EXPECT_TRUE(line.text.contains(QString::fromUtf8(c.says))) << line.text.toStdString();
    for (const QChar ch : line.text)
        EXPECT_TRUE(ch == QLatin1Char('\n') || ch.unicode() >= 0x20) << "a raw control character";
    if (c.action == CommandLine::Action::Refuse) {
        EXPECT_TRUE(line.text.contains(QStringLiteral("Usage: varnok"))) << line.text.toStdString();
    }
}

using Action = CommandLine::Action;
INSTANTIATE_TEST_SUITE_P(
    Start, CommandLineCases,
    testing::Values(
        LineCase{"Nothing", {}, Action::Play, std::nullopt, ""},
        LineCase{"Help", {QStringLiteral("--help")}, Action::Help, std::nullopt, "--language en|ja"},
        LineCase{"ShortHelp", {QStringLiteral("-h")}, Action::Help, std::nullopt, "Usage: varnok"},
        LineCase{"Version", {QStringLiteral("--version")}, Action::Version, std::nullopt, "varnok "},
        LineCase{"Unknown", {QStringLiteral("--frobnicate")}, Action::Refuse, std::nullopt, "frobnicate"},
        LineCase{"Positional", {QStringLiteral("extra")}, Action::Refuse, std::nullopt, "\"extra\""},
        LineCase{"LanguageUpper",
                 {QStringLiteral("--language"), QStringLiteral("EN")},
                 Action::Play,
                 Language::English,
                 ""},
        LineCase{"LanguageMixed", {QStringLiteral("--language=Ja")}, Action::Play, Language::Japanese, ""},
        LineCase{"LanguageLastCounts",
                 {QStringLiteral("--language=en"), QStringLiteral("--language"), QStringLiteral("ja")},
                 Action::Play,
                 Language::Japanese,
                 ""},
        LineCase{
            "LanguageUnknown", {QStringLiteral("--language=fr")}, Action::Refuse, std::nullopt, "\"fr\""},
        LineCase{"LanguageMissing", {QStringLiteral("--language")}, Action::Refuse, std::nullopt, "language"},
        LineCase{"ControlCharacters",
                 {QStringLiteral("--language"), QStringLiteral("\x1b[2J\x07\u009b")},
                 Action::Refuse,
                 std::nullopt,
                 "\\x1b[2J\\x07\\u009b"},
        LineCase{
            "UnknownWithEscape", {QStringLiteral("--\x1b]0;x\x07")}, Action::Refuse, std::nullopt, "\\x1b"},
        LineCase{"QtPlatform",
                 {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("-display"),
                  QStringLiteral(":7"), QStringLiteral("-session"), QStringLiteral("1a2b")},
                 Action::Play,
                 std::nullopt,
                 ""}),
    [](const testing::TestParamInfo<LineCase>& test) { return test.param.name; });

// The real program, with the environment it is given and nothing else of ours.
struct Ended {
    int status = -1;
    QString out, err;
};

Ended RunProgram(const QStringList& arguments, const QStringList& environment, const QTemporaryDir& home,
                 int milliseconds = 60000) {
    QProcess program;
    QProcessEnvironment env;
    env.insert(QStringLiteral("PATH"), qEnvironmentVariable("PATH"));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/run"));
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VARNOK_BIN_DIR "/varnok"), arguments);
    Ended run;
    if (!program.waitForFinished(milliseconds)) {
        program.kill();
        program.waitForFinished();
        return run;
    }
    run.status = program.exitStatus() == QProcess::NormalExit ? program.exitCode() : 128;
    run.out = QString::fromUtf8(program.readAllStandardOutput());
    run.err = QString::fromUtf8(program.readAllStandardError());
    return run;
}

QStringList FilesUnder(const QString& folder) {
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}

struct StartCase {
    const char* name;
    QStringList arguments;
    QStringList environment;
    int status;
    const char* out; // a piece of standard output, or ""
    const char* err; // a piece of standard error, or ""
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class ProgramStart : public testing::TestWithParam<StartCase> {};

// Guards the program with no display dying of SIGABRT with advice to reinstall it, --help needing a
// display, and any of these writing a file: each ends at once with its status and says why in one
// line, in the player's language.
TEST_P(ProgramStart, EndsAtOnceSayingWhy) {
    const StartCase& c = GetParam();
    const QTemporaryDir home;
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/run")));
    const Ended run = RunProgram(c.arguments, c.environment, home);
    EXPECT_EQ(run.status, c.status) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QString::fromUtf8(c.out))) << run.out.toStdString();
    EXPECT_TRUE(run.err.contains(QString::fromUtf8(c.err))) << run.err.toStdString();
    if (c.status == 1) {
        EXPECT_EQ(run.err.count(QLatin1Char('\n')), 1) << "one line: " << run.err.toStdString();
    }
    EXPECT_EQ(FilesUnder(home.path()), QStringList()) << "written before the game could start";
}

INSTANTIATE_TEST_SUITE_P(
    Start, ProgramStart,
    testing::Values(StartCase{"HelpWithoutDisplay", {QStringLiteral("--help")}, {}, 0, "Usage: varnok", ""},
                    StartCase{"VersionWithoutDisplay", {QStringLiteral("--version")}, {}, 0, "varnok ", ""},
                    StartCase{"UnknownOption", {QStringLiteral("--frobnicate")}, {}, 2, "", "Usage: varnok"},
                    StartCase{"NoDisplay", {}, {}, 1, "", "画面（ディスプレイ）が見つかりません"},
                    StartCase{"NoDisplayInEnglish",
                              {QStringLiteral("--language"), QStringLiteral("EN")},
                              {},
                              1,
                              "",
                              "No display"},
                    StartCase{"WaylandWithoutCompositor",
                              {},
                              {QStringLiteral("QT_QPA_PLATFORM=wayland"),
                               QStringLiteral("WAYLAND_DISPLAY=wayland-9")},
                              1,
                              "",
                              "WAYLAND_DISPLAY"},
                    StartCase{"WaylandSessionWithoutCompositor",
                              {},
                              {QStringLiteral("XDG_SESSION_TYPE=wayland")},
                              1,
                              "",
                              "DISPLAY"}),
    [](const testing::TestParamInfo<StartCase>& test) { return test.param.name; });

// Guards every label turning to boxes without a word when no Japanese font is installed: with an
// empty font configuration the program says once, in English, which package brings one, and plays
// on (it is still running when the line comes).
TEST(Start, NoJapaneseFontIsToldInEnglishAndPlayOn) {
#if defined(__SANITIZE_THREAD__)
    // The real program, started from an empty font configuration, is not ours to race-check: its
    // fontconfig and Qt start-up run uninstrumented. The release and ASan builds keep this test.
    GTEST_SKIP() << "not under ThreadSanitizer";
#endif
    const QTemporaryDir home;
    const QString config = home.path() + QStringLiteral("/fonts.conf");
    QFile empty(config);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.write("<?xml version=\"1.0\"?>\n<fontconfig></fontconfig>\n");
    empty.close();
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), config);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(VARNOK_BIN_DIR "/varnok"), {});
    ASSERT_TRUE(program.waitForStarted());
    QByteArray err;
    const QDeadlineTimer deadline(60000);
    while (!err.contains("fonts-ipafont-gothic") && !deadline.hasExpired() &&
           program.state() == QProcess::Running) {
        program.waitForReadyRead(500);
        err += program.readAllStandardError();
    }
    const bool running = program.state() == QProcess::Running;
    program.kill();
    program.waitForFinished();
    err += program.readAllStandardError();
    EXPECT_TRUE(running) << "the game did not play on";
    EXPECT_EQ(err.count(kNoJapaneseFontText), 1) << "said once: " << err.toStdString();
}

} // namespace
} // namespace varnok
