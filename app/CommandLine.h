#pragma once
// The program's command line, read before anything touches a window system, so that --help and
// --version work with no display at all. The game's own options are listed once, in CommandLine.cpp;
// Qt's options (-platform, -display, -session from a session manager, ...) are accepted and left in
// the arguments for Qt.

#include "i18n/Language.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varnok {

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse } action = Action::Play;
    std::optional<Language> language; // --language, for this run alone
    bool mute = false;                // --mute: silent for this run alone
    QString platform;                 // -platform, when given: the window system Qt is to use
    bool display = false;             // -display was given
    // Help, Version: what goes to standard output (exit 0). Refuse: the reason and the usage for
    // standard error (exit 2), with every control character of a value shown escaped.
    QString text;
};

// `arguments` as main() has them, the program's name first.
CommandLine ReadCommandLine(const QStringList& arguments);

// A value fit to be echoed to a terminal: control characters (C0, DEL, C1) as \xNN or \uNNNN.
QString EscapedForTerminal(const QString& value);

} // namespace varnok
