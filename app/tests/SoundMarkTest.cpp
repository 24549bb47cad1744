// The sound mark and the volume on the title, and M: what the mark says (to the eye and to a screen
// reader), its place in the Tab order, and the player's choices kept in their files, with a real
// client that finds no sound to be had (its files missing, or its library) and says so in one line.
#include "app/Program.h"
#include "app/PulseSound.h"
#include "app/SoundChoice.h"
#include "tests/support/PreferenceFolder.h"
#include "title/TitleWindow.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>

namespace varnok {
namespace {

struct SoundMark : ::testing::Test {
    QTemporaryDir config;
    QTemporaryDir noSounds; // a data folder without the sound files
    std::unique_ptr<Program> program;
    std::optional<testing::CaughtWarnings> warnings; // while the program runs

    std::string Path(const char* name) const {
        return QFile::encodeName(config.path() + QStringLiteral("/Vk/") + QLatin1String(name)).toStdString();
    }
    QByteArray Kept(const char* name) const {
        QFile file(QString::fromStdString(Path(name)));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    PulseSound* client = nullptr; // the program's
    void Launch(bool mutedForRun, const std::string& library = PulseSound::kLibraryFile) {
        warnings.emplace();
        program = std::make_unique<Program>(QStringLiteral(VARNOK_BIN_DIR), SettingsStore(config.path()));
        Program* p = program.get();
        auto sound = std::make_unique<PulseSound>(
            QFile::encodeName(noSounds.path()).toStdString(),
            [p](bool available, const std::string& reason) {
                QMetaObject::invokeMethod(p, "SoundAvailability", Qt::QueuedConnection,
                                          Q_ARG(bool, available),
                                          Q_ARG(QString, QString::fromStdString(reason)));
            },
            library);
        client = sound.get();
        program->UseSound(std::move(sound), StoredSoundChoice(Path("sound"), Path("volume")), mutedForRun,
                          Path("sound"), Path("volume"));
        program->Start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(program->title()));
    }
    // NEW: the player heads for a table, and the client starts (the title alone plays no sound).
    void HeadForTable() const {
        QTest::mouseClick(program->title()->findChild<QWidget*>(QStringLiteral("lbl_Menu(0)")),
                          Qt::LeftButton);
    }
    void WaitForUnavailable() const {
        for (int i = 0; i < 100 && Mark()->accessibleName() != QStringLiteral("音: 使えません"); ++i)
            QTest::qWait(20);
    }
    void TearDown() override {
        program.reset();
        warnings.reset();
    }
    QPushButton* Mark() const {
        return program->title()->findChild<QPushButton*>(QStringLiteral("cmd_Sound"));
    }
    QSlider* Volume() const { return program->title()->findChild<QSlider*>(QStringLiteral("sld_Volume")); }
    void Key(int key) {
        QKeyEvent press(QEvent::KeyPress, key, {});
        QApplication::sendEvent(program->title(), &press);
        QKeyEvent release(QEvent::KeyRelease, key, {});
        QApplication::sendEvent(program->title(), &release);
    }
};

// Guards the mark naming each state, the volume following it, and the Tab order: the screen first,
// then the mark, then the volume.
TEST_F(SoundMark, SaysItsStateAndJoinsTheTabOrder) {
    Launch(false);
    TitleWindow* title = program->title();
    const struct {
        sound::SoundState state;
        const char* caption;
        const char* name;
        bool volume;
    } states[] = {{sound::SoundState::On, "♪ オン", "音: オン", true},
                  {sound::SoundState::Off, "♪ オフ", "音: オフ", true},
                  {sound::SoundState::Unavailable, "♪ なし", "音: 使えません", false}};
    for (const auto& s : states) {
        title->ShowSound(s.state, 40);
        EXPECT_EQ(Mark()->text(), QString::fromUtf8(s.caption));
        EXPECT_EQ(Mark()->accessibleName(), QString::fromUtf8(s.name));
        EXPECT_EQ(Volume()->isEnabled(), s.volume) << s.name;
        EXPECT_EQ(Volume()->value(), 40);
    }
    EXPECT_EQ(Kept("volume"), "(none)") << "the program's own setting is no move of the player's";
    title->ShowSound(sound::SoundState::On, 40); // an unavailable sound has no volume to move
    // After the items and the language mark, in reading order.
    auto* language = title->findChild<QWidget*>(QStringLiteral("cmd_Language"));
    language->setFocus(Qt::TabFocusReason);
    QTest::keyClick(language, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Mark());
    QTest::keyClick(Mark(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Volume());
}

// Guards M and the mark turning sound off and on, kept in the file `sound`; the volume kept in
// `volume`; no sound to be had said once on standard error and on the mark, the game going on.
TEST_F(SoundMark, MAndTheMarkAreKeptAndNoSoundIsSaidOnce) {
    Launch(false);
    HeadForTable();
    WaitForUnavailable();
    EXPECT_EQ(Mark()->accessibleName(), QStringLiteral("音: 使えません"));
    ASSERT_EQ(warnings->size(), 1) << warnings->Joined().toStdString();
    EXPECT_TRUE(warnings->all()[0].contains(QStringLiteral("音が出せません")));
    EXPECT_TRUE(warnings->all()[0].contains(noSounds.path() + QStringLiteral("/deal.wav")))
        << warnings->all()[0].toStdString();

    EXPECT_EQ(program->soundState(), sound::SoundState::Unavailable);
    Key(Qt::Key_M);
    EXPECT_EQ(Kept("sound"), "off\n");
    Key(Qt::Key_M);
    EXPECT_EQ(Kept("sound"), "on\n");
    QTest::mouseClick(Mark(), Qt::LeftButton);
    EXPECT_EQ(Kept("sound"), "off\n");
    Volume()->setValue(30); // as a drag or an arrow key moves it
    EXPECT_EQ(Kept("volume"), "30\n");
    EXPECT_EQ(StoredSoundChoice(Path("sound"), Path("volume")).volume, 30);
    EXPECT_FALSE(StoredSoundChoice(Path("sound"), Path("volume")).on);
    EXPECT_EQ(warnings->size(), 1) << "nothing more on standard error";
}

// Guards --mute silencing one run without touching the kept choice.
TEST_F(SoundMark, MuteIsForOneRun) {
    Launch(true);
    program->SoundAvailability(true, {}); // as a server would answer
    EXPECT_EQ(program->soundState(), sound::SoundState::Off);
    EXPECT_EQ(Mark()->accessibleName(), QStringLiteral("音: オフ"));
    EXPECT_EQ(Kept("sound"), "(none)");
    Key(Qt::Key_M);
    EXPECT_EQ(program->soundState(), sound::SoundState::On);
    EXPECT_EQ(Kept("sound"), "on\n");
}

// Guards the client library loaded at run time, with the loader's real faults: a library that is not
// installed, and one that lacks the client's functions. Either is said once, as the loader says it;
// the mark says there is no sound, and playing, M and the end go on without touching the library.
// The title alone loads nothing: the library is sought when the player heads for a table.
TEST_F(SoundMark, NoClientLibraryIsSaidOnceAndPlaysSilent) {
    const struct {
        const char* library;
        const char* said;
    } cases[] = {{"libvarnok-no-such-client.so.0", "libvarnok-no-such-client.so.0"},
                 {"libc.so.6", "pa_context_connect"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        Launch(false, c.library);
        QTest::qWait(100); // the first paint, and whatever follows it
        EXPECT_EQ(program->soundState(), sound::SoundState::On) << "sought on the title";
        EXPECT_EQ(warnings->size(), 0) << warnings->Joined().toStdString();
        HeadForTable();
        WaitForUnavailable();
        EXPECT_EQ(program->soundState(), sound::SoundState::Unavailable);
        ASSERT_EQ(warnings->size(), 1) << warnings->Joined().toStdString();
        EXPECT_TRUE(warnings->all()[0].contains(QStringLiteral("音が出せません")))
            << warnings->all()[0].toStdString();
        EXPECT_TRUE(warnings->all()[0].contains(QLatin1String(c.said))) << warnings->all()[0].toStdString();
        client->Play(sound::Cue::Deal);
        Key(Qt::Key_M);
        Key(Qt::Key_M);
        client->Play(sound::Cue::Win);
        EXPECT_EQ(warnings->size(), 1) << "nothing more on standard error";
        TearDown(); // the client goes with the program
    }
}

} // namespace
} // namespace varnok
