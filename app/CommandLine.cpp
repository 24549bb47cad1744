/*
 * Turns the program's arguments into a CommandLine without touching any window system. The game's
 * options come from one table, and both the parser and the usage text are built from it. Qt's own
 * options are registered but hidden, so the parser accepts them and their values. ReadCommandLine
 * parses the arguments, refuses stray or unknown input with the usage appended, then lets help win
 * over version and version over every play option. Each user-supplied value placed in a message
 * goes through EscapedForTerminal first.
 */
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <array>

namespace varnok {
namespace {

// The game's own options, each once: a new one is a new row here and a case in ReadCommandLine.
struct GameOption {
    // Usage prints one-letter names with a single dash and longer ones with two, so "h" shows as
    // -h and "help" as --help.
    QStringList names;
    const char* valueName; // nullptr for a flag
    const char* help;
};
const std::array<GameOption, 4> kGameOptions = {{
    {{QStringLiteral("language")},
     "en|ja",
     "Speak English or Japanese for this run (the choice is not kept)."},
    {{QStringLiteral("mute")}, nullptr, "Play silent for this run (the choice is not kept)."},
    {{QStringLiteral("h"), QStringLiteral("help")}, nullptr, "Print this help and exit."},
    {{QStringLiteral("version")}, nullptr, "Print the version and exit."},
}};

// Qt's own options, which it reads from the arguments itself: accepted, never shown.
const std::array<const char*, 14> kQtValueOptions = {
    "platform",   "platformpluginpath", "platformtheme", "plugin",       "display",
    "session",    "qwindowgeometry",    "qwindowicon",   "qwindowtitle", "style",
    "stylesheet", "geometry",           "title",         "name"};
// These take no value, so a word after -reverse is positional and gets refused.
const std::array<const char*, 2> kQtFlags = {"reverse", "widgetcount"};

// Each row puts the option's names and value name in a left column padded to 22 characters, then
// the help text. For example, "-h, --help" is 10 characters and gets 12 spaces after it. A longer
// column is not cut, only left unpadded.
QString Usage() {
    QString text = QStringLiteral("Usage: varnok [options]\n"
                                  "Five-card draw poker against one of three opponents.\n\nOptions:\n");
    for (const GameOption& option : kGameOptions) {
        QStringList shown;
        for (const QString& name : option.names)
            shown << (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
        QString left = shown.join(QStringLiteral(", "));
        if (option.valueName != nullptr)
            left += QLatin1Char(' ') + QLatin1String(option.valueName);
        text += QStringLiteral("  %1%2\n").arg(left, -22).arg(QLatin1String(option.help));
    }
    text += QStringLiteral("\nQt's own options (-platform, -display, ...) are passed to Qt.\n");
    return text;
}

// The reason comes first after the program's prefix, then the whole usage, all as one text for
// standard error.
CommandLine Refused(const QString& reason) {
    CommandLine line;
    line.action = CommandLine::Action::Refuse;
    line.text = QStringLiteral("varnok: ") + reason + QStringLiteral("\n") + Usage();
    return line;
}

} // namespace

QString EscapedForTerminal(const QString& value) {
    QString shown;
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f)
            shown += QStringLiteral("\\x%1").arg(static_cast<int>(u), 2, 16, QLatin1Char('0'));
        else if (u >= 0x80 && u < 0xa0)
            shown += QStringLiteral("\\u%1").arg(static_cast<int>(u), 4, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

CommandLine ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // -platform as Qt spells it; --language as the game does.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (const GameOption& option : kGameOptions) {
        if (option.valueName != nullptr)
            parser.addOption(QCommandLineOption(option.names, QLatin1String(option.help),
                                                QLatin1String(option.valueName)));
        else
            parser.addOption(QCommandLineOption(option.names, QLatin1String(option.help)));
    }
    // Declaring a value makes the parser take the next argument with the option, so "-display :0"
    // leaves no stray ":0" behind.
    for (const char* name : kQtValueOptions) {
        QCommandLineOption option(QLatin1String(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtFlags) {
        QCommandLineOption option{QString::fromLatin1(name)};
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    // parse(), not process(): process() would print and exit with 1 on its own.
    if (!parser.parse(arguments.isEmpty() ? QStringList{QStringLiteral("varnok")} : arguments))
        return Refused(EscapedForTerminal(parser.errorText()));
    // Only the first stray argument is named in the refusal.
    if (!parser.positionalArguments().isEmpty())
        return Refused(QStringLiteral("unexpected argument \"%1\"")
                           .arg(EscapedForTerminal(parser.positionalArguments().constFirst())));

    CommandLine line;
    if (parser.isSet(QStringLiteral("help"))) {
        line.action = CommandLine::Action::Help;
        line.text = Usage();
        return line;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        line.action = CommandLine::Action::Version;
        line.text = QStringLiteral("varnok %1\n").arg(QStringLiteral(VARNOK_VERSION));
        return line;
    }
    if (parser.isSet(QStringLiteral("language"))) {
        // When the option is given twice the last value wins, and it is lowered before the lookup,
        // so "EN" is treated as "en".
        const QString value = parser.values(QStringLiteral("language")).constLast();
        line.language = LanguageNamed(value.toLower().toStdString());
        if (!line.language)
            return Refused(
                QStringLiteral("unknown language \"%1\": en or ja").arg(EscapedForTerminal(value)));
    }
    line.mute = parser.isSet(QStringLiteral("mute"));
    // As with --language, a repeated -platform keeps its last value.
    if (parser.isSet(QStringLiteral("platform")))
        line.platform = parser.values(QStringLiteral("platform")).constLast();
    // Only whether -display was present is kept; its value is not read here.
    line.display = parser.isSet(QStringLiteral("display"));
    return line;
}

} // namespace varnok
