// Varnok: five-card draw poker against one of three opponents.
#include "app/CommandLine.h"
#include "app/Desktop.h"
#include "app/DisplayCheck.h"
#include "app/FontCheck.h"
#include "app/FontHeadStart.h"
#include "app/LanguageChoice.h"
#include "app/MemoryReturn.h"
#include "app/Program.h"
#include "app/PulseSound.h"
#include "app/ScreenReaderHeadStart.h"
#include "app/SoundChoice.h"
#include "history/Journal.h"
#include "store/UserFolders.h"
#include "table/GameFiles.h"
#include "ui/JapaneseFont.h"

#include <QApplication>
#include <QMessageBox>

#include <csignal>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Before anything can write: under a file-size limit, a warning to a full standard error file
    // must fail quietly rather than end the game (a SAVE refused so says so itself).
    std::signal(SIGXFSZ, SIG_IGN);
    // Before the first thread: a picture freed at a large zoom leaves no resident pool behind.
    varnok::ReturnLargeBlocksToSystem();
    // The command line before any window system: --help and --version work with no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments += QString::fromLocal8Bit(argv[i]);
    const varnok::CommandLine line = varnok::ReadCommandLine(arguments);
    switch (line.action) {
    case varnok::CommandLine::Action::Help:
    case varnok::CommandLine::Action::Version:
        std::fputs(qUtf8Printable(line.text), stdout);
        return 0;
    case varnok::CommandLine::Action::Refuse:
        std::fputs(qUtf8Printable(line.text), stderr);
        return 2;
    case varnok::CommandLine::Action::Play:
        break;
    }
    // The command line chooses for this run alone; otherwise the player's last choice, or Japanese.
    const std::string languageFile = varnok::LanguagePreferencePath();
    varnok::LanguageOption languageOption;
    languageOption.language = line.language;
    const varnok::Language language = varnok::StartLanguage(languageOption, languageFile);
    // Qt would end the program with SIGABRT: say in one line what is missing instead.
    if (!varnok::DisplayReachable(line)) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(varnok::NoDisplayText(language)));
        return 1;
    }
    varnok::PrepareDesktopPlatform();
    QApplication app(argc, argv);
    varnok::FontHeadStart fonts;
    varnok::SetFontReadingUnderway([&fonts] { fonts.Await(); });
    // A window dragged to a new size reuses its last frame's memory.
    varnok::PoolLargeBlocksWhileResizing(app);
    const varnok::ScreenReaderHeadStart screenReaders;
    varnok::NameApplication();
    varnok::InstallJapaneseFont();
    QApplication::setFont(varnok::ScreenFont(9, false)); // message boxes and dialogs too: one Japanese font
    varnok::UseLanguage(language);

    const varnok::GameFolder data = varnok::FindGameFolder(varnok::ProgramFolder());
    const QString& folder = data.folder;
    varnok::Program program(folder, varnok::SettingsStore());
    program.RememberLanguageIn(languageFile);
    // The sounds lie beside the pictures; the client reports from its own thread, heard on this one.
    // It starts when the player first heads for a table: the title plays no sound.
    const std::string configFolder = varnok::ConfigFolder().value_or(std::string());
    const std::string soundFile = varnok::SoundPreferencePath(configFolder);
    const std::string volumeFile = varnok::VolumePreferencePath(configFolder);
    auto sound = std::make_unique<varnok::PulseSound>(
        (folder + QStringLiteral("/Dat")).toStdString(),
        [&program](bool available, const std::string& reason) {
            QMetaObject::invokeMethod(&program, "SoundAvailability", Qt::QueuedConnection,
                                      Q_ARG(bool, available), Q_ARG(QString, QString::fromStdString(reason)));
        });
    program.UseSound(std::move(sound), varnok::StoredSoundChoice(soundFile, volumeFile), line.mute, soundFile,
                     volumeFile);
    program.RememberWindowsIn(configFolder);
    // Without its pictures the game would stand with no cards and no faces: say what is missing.
    // Reading the 56 files waits until the title screen is on show; no table opens before it is done.
    // Nothing is written before they are found: the journal of play is kept only then, and opened
    // when the player first heads for a table.
    program.Start([&] {
        if (!varnok::JapaneseFontFound())
            varnok::TellOfMissingJapaneseFont(program.title());
        const QStringList missing = varnok::MissingGameFiles(folder);
        if (missing.isEmpty()) {
            if (const auto journalFolder = varnok::DataFolder()) { // beside the record
                std::vector<std::string> waiting; // where games that cannot be written wait for later
                for (const auto& base : {varnok::StateFolder(), varnok::CacheFolder()})
                    if (base)
                        waiting.push_back(varnok::JoinPath(*base, "varnok"));
                program.KeepJournal(varnok::history::JournalPath(*journalFolder), std::move(waiting));
            }
            return true;
        }
        QString list = missing.mid(0, 8).join(QLatin1Char('\n'));
        if (missing.size() > 8)
            list += QCoreApplication::translate("Program", "\n…ほか %1 個").arg(missing.size() - 8);
        const QString text = QCoreApplication::translate(
                                 "Program", "ゲームに必要な画像ファイルが見つからないか、壊れています。\n"
                                            "探したフォルダ: %1\n\n%2")
                                 .arg(data.searched.join(QStringLiteral("\n")), list);
        qCritical("%s", qPrintable(text));
        QMessageBox::critical(program.title(), QStringLiteral("Varnok"), text);
        QCoreApplication::exit(1);
        return false;
    });
    const int status = app.exec();
    program.FinishJournal(); // games neither written nor kept for later are told before the end
    return status;
}
