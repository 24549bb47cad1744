// The one table of keys against what the player reads: the help, docs/keys.md, the README and the
// game's manual page must name the same keys in the same places, and every key that presses a button
// must name that button by its caption, the caption the table window shows.
#include "TableScreen.h"

#include "i18n/Language.h"
#include "ui/ActionButton.h"
#include "ui/KeyTable.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringDecoder>

#include <map>
#include <ostream>
#include <set>
#include <string>

namespace varnok {

// Failures name the place a key is in.
void PrintTo(KeyPlace place, std::ostream* out) {
    static const char* const names[] = {"title", "table", "stake box", "results", "every screen"};
    *out << names[static_cast<int>(place)];
}

namespace {

// What a text says of the keys: the labels it names in each place, and the caption each key that
// presses a button is said to press.
struct KeyNames {
    std::map<KeyPlace, std::set<std::string>> labels;
    std::map<std::string, std::string> captions;

    void Add(KeyPlace place, const QString& label) { labels[place].insert(label.toStdString()); }
    void Pair(const QString& label, const QString& caption) {
        captions[label.toStdString()] = caption.toStdString();
    }
};

// The help and the README keep the stake box's keys with the table's.
KeyNames StakeBoxWithTable(KeyNames names) {
    names.labels[KeyPlace::Table].merge(names.labels[KeyPlace::StakeBox]);
    names.labels.erase(KeyPlace::StakeBox);
    return names;
}

KeyNames FromCode(bool helpWords = false) {
    KeyNames names;
    for (const KeyRow& row : kKeyTable) {
        QString label = QString::fromUtf8(row.label);
        if (helpWords && label == QLatin1String("Return"))
            label = QStringLiteral("Enter"); // as a Japanese keyboard names it
        names.Add(row.place, label);
        if (row.caption)
            names.Pair(label, QString::fromUtf8(row.caption));
    }
    return names;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// The labels of keys in prose or a Markdown cell, a range "1 … 5" counted key by key.
std::vector<QString> LabelsIn(const QString& text) {
    static const QRegularExpression label(
        QStringLiteral(R"((\d) … (\d)|Ctrl\+[A-Z0-9=+-]|F\d+|↑|↓|Return|Space|Tab|Esc|\b[A-Z]\b)"));
    std::vector<QString> labels;
    for (const QRegularExpressionMatch& match : label.globalMatch(text)) {
        if (match.captured(1).isEmpty()) {
            labels.push_back(match.captured(0));
            continue;
        }
        for (int key = match.captured(1).toInt(); key <= match.captured(2).toInt(); ++key)
            labels.push_back(QString::number(key));
    }
    return labels;
}

// The help's section of keys: one subsection per place, each key in bold, a button's key in a row
// of its own whose text starts with the button's caption. Read in the encoding the file declares.
KeyNames FromHelp(const QByteArray& bytes) {
    const QRegularExpression charset(QStringLiteral(R"re(<meta charset="([^"]+)">)re"));
    const QRegularExpressionMatch declared = charset.match(QString::fromLatin1(bytes));
    EXPECT_TRUE(declared.hasMatch()) << "the help declares no encoding";
    QStringDecoder decode(declared.captured(1).toLatin1().constData());
    EXPECT_TRUE(decode.isValid()) << declared.captured(1).toStdString();
    QString help = decode(bytes);
    EXPECT_FALSE(decode.hasError()) << "the help is not in the encoding it declares";

    const qsizetype start = help.indexOf(QLatin1String(R"(<a name="keys">)"));
    EXPECT_GE(start, 0) << "the help has no section of keys";
    QString keys = help.mid(start);
    if (const qsizetype end = keys.indexOf(QLatin1String("<h2>")); end >= 0)
        keys.truncate(end);
    // "1～5" (in English "1 to 5") in bold is every key from 1 to 5.
    static const QRegularExpression range(QStringLiteral(R"(<b>(\d)</b>(?:～| to )<b>(\d)</b>)"));
    for (QRegularExpressionMatch match = range.match(keys); match.hasMatch(); match = range.match(keys)) {
        QString all;
        for (int key = match.captured(1).toInt(); key <= match.captured(2).toInt(); ++key)
            all += QStringLiteral("<b>%1</b>").arg(key);
        keys.replace(match.capturedStart(), match.capturedLength(), all);
    }

    const std::map<QString, KeyPlace> places{
        {QStringLiteral("タイトル画面"), KeyPlace::Title},
        {QStringLiteral("テーブル"), KeyPlace::Table},
        {QStringLiteral("対戦結果・メッセージ"), KeyPlace::Results},
        {QStringLiteral("Title screen"), KeyPlace::Title},
        {QStringLiteral("Table"), KeyPlace::Table},
        {QStringLiteral("Results screen and messages"), KeyPlace::Results},
        {QStringLiteral("すべての画面"), KeyPlace::Everywhere},
        {QStringLiteral("Every screen"), KeyPlace::Everywhere}};
    static const QRegularExpression bold(QStringLiteral("<b>([^<]+)</b>"));
    static const QRegularExpression buttonRow(QStringLiteral("<tr><td><b>([^<]+)</b></td><td>([A-Z]{2,})"));
    KeyNames names;
    const QStringList parts = keys.split(QLatin1String("<h3>"));
    for (qsizetype i = 1; i < parts.size(); ++i) { // what stands before the first heading is prose
        const QString heading = parts[i].section(QLatin1String("</h3>"), 0, 0);
        const auto place = places.find(heading);
        EXPECT_NE(place, places.end()) << "a place of keys the code does not know: " << heading.toStdString();
        if (place == places.end())
            continue;
        for (const QRegularExpressionMatch& match : bold.globalMatch(parts[i]))
            names.Add(place->second, match.captured(1));
        for (const QRegularExpressionMatch& match : buttonRow.globalMatch(parts[i]))
            names.Pair(match.captured(1), match.captured(2));
    }
    return names;
}

KeyPlace PlaceNamed(const QString& where) {
    if (where.startsWith(QLatin1String("title")))
        return KeyPlace::Title;
    if (where.startsWith(QLatin1String("stake box")))
        return KeyPlace::StakeBox;
    if (where.startsWith(QLatin1String("results")))
        return KeyPlace::Results;
    if (where.startsWith(QLatin1String("every screen")))
        return KeyPlace::Everywhere;
    EXPECT_TRUE(where.startsWith(QLatin1String("table"))) << "an unknown place: " << where.toStdString();
    return KeyPlace::Table;
}

// A key cell and its "does" cell name buttons when they list as many captions as keys.
void PairCaptions(const std::vector<QString>& labels, QString does, KeyNames& names) {
    static const QRegularExpression aside(QStringLiteral(R"(\([^)]*\))"));
    static const QRegularExpression caption(QStringLiteral(R"(\b[A-Z]{3,}\b)"));
    does.remove(aside);
    std::vector<QString> captions;
    for (const QRegularExpressionMatch& match : caption.globalMatch(does))
        captions.push_back(match.captured(0));
    if (captions.size() == labels.size())
        for (size_t i = 0; i < labels.size(); ++i)
            names.Pair(labels[i], captions[i]);
}

// docs/keys.md: a Markdown table of where, key and what it does.
KeyNames FromDocs(const QString& docs) {
    KeyNames names;
    for (const QString& line : docs.split(QLatin1Char('\n'))) {
        const QStringList cells = line.split(QLatin1Char('|'));
        if (cells.size() != 5 || cells[1].trimmed() == QLatin1String("where") ||
            cells[1].startsWith(QLatin1String("---")))
            continue;
        const KeyPlace place = PlaceNamed(cells[1].trimmed());
        const std::vector<QString> labels = LabelsIn(cells[2]);
        for (const QString& label : labels)
            names.Add(place, label);
        PairCaptions(labels, cells[3], names);
    }
    return names;
}

// The README's short list: one line per place, "S START" for a button's key.
KeyNames FromReadme(const QString& readme) {
    const qsizetype start = readme.indexOf(QLatin1String("\n## Keys\n"));
    EXPECT_GE(start, 0) << "the README has no section of keys";
    const QString section = readme.mid(start + 1).section(QLatin1String("\n## "), 0, 0);
    static const QRegularExpression pair(QStringLiteral(R"((Ctrl\+[A-Z]|F\d+|\b[A-Z]\b) ([A-Z]{3,})\b)"));
    KeyNames names;
    for (const QString& item : section.split(QLatin1String("\n- ")).mid(1)) {
        const KeyPlace place = PlaceNamed(item);
        const QString keys = item.section(QLatin1Char(':'), 1);
        for (const QString& label : LabelsIn(keys))
            names.Add(place, label);
        for (const QRegularExpressionMatch& match : pair.globalMatch(keys))
            names.Pair(match.captured(1), match.captured(2));
    }
    return StakeBoxWithTable(names);
}

// The game's manual page: a subsection per place, a tagged paragraph per key or keys, the keys in
// the tag (Up for ↑, "1 to 5" for a range) and a button's caption in the paragraph.
KeyNames FromManPage(const QString& page) {
    const qsizetype start = page.indexOf(QLatin1String("\n.SH KEYS\n"));
    EXPECT_GE(start, 0) << "the manual page has no section of keys";
    const QString section = page.mid(start + 1).section(QLatin1String("\n.SH "), 0, 0);
    const std::map<QString, KeyPlace> places{
        {QStringLiteral("Title screen"), KeyPlace::Title},
        {QStringLiteral("Table"), KeyPlace::Table},
        {QStringLiteral("Results screen and dialogs"), KeyPlace::Results},
        {QStringLiteral("Every screen"), KeyPlace::Everywhere}};
    const std::map<QString, QString> words{{QStringLiteral("Up"), QStringLiteral("↑")},
                                           {QStringLiteral("Down"), QStringLiteral("↓")},
                                           {QStringLiteral("Escape"), QStringLiteral("Esc")}};
    static const QRegularExpression macro(QStringLiteral(R"(^\.[A-Z]+ ?)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression separator(QStringLiteral(R"([\s,"]+)"));
    KeyNames names;
    const QStringList parts = section.split(QLatin1String("\n.SS "));
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString heading = parts[i].section(QLatin1Char('\n'), 0, 0);
        const auto place = places.find(heading);
        EXPECT_NE(place, places.end()) << "a place of keys the code does not know: " << heading.toStdString();
        if (place == places.end())
            continue;
        for (const QString& entry : parts[i].split(QLatin1String("\n.TP\n")).mid(1)) {
            QString tag = entry.section(QLatin1Char('\n'), 0, 0);
            tag.remove(macro);
            tag.replace(QLatin1String("\\-"), QLatin1String("-")); // roff's minus
            const QStringList tokens = tag.split(separator, Qt::SkipEmptyParts);
            std::vector<QString> labels;
            for (qsizetype k = 0; k < tokens.size(); ++k) {
                if (tokens[k] == QLatin1String("to") && k > 0 && k + 1 < tokens.size()) {
                    for (int key = tokens[k - 1].toInt() + 1; key <= tokens[k + 1].toInt(); ++key)
                        labels.push_back(QString::number(key));
                    continue;
                }
                if (k > 0 && tokens[k - 1] == QLatin1String("to"))
                    continue; // the range's end, counted above
                const auto word = words.find(tokens[k]);
                labels.push_back(word == words.end() ? tokens[k] : word->second);
            }
            for (const QString& label : labels)
                names.Add(place->second, label);
            QString text = entry.section(QLatin1Char('\n'), 1);
            text.remove(macro);
            PairCaptions(labels, text, names);
        }
    }
    return names;
}

void ExpectSame(const KeyNames& read, const KeyNames& code, const char* where) {
    EXPECT_EQ(read.labels, code.labels) << where << " and the key table name different keys";
    EXPECT_EQ(read.captions, code.captions) << where << " and the key table press different buttons";
}

// Guards the help, the docs, the README and the manual page drifting from the keys the code takes: a key
// added, moved to another screen, given to another button, or dropped from one of them alone.
TEST(KeyTable, HelpDocsReadmeAndManualNameTheKeysOfTheCode) {
    ExpectSame(FromHelp(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/screens/vk.hlp"))),
               StakeBoxWithTable(FromCode(true)), "screens/vk.hlp");
    ExpectSame(FromDocs(QString::fromUtf8(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/docs/keys.md")))),
               FromCode(), "docs/keys.md");
    ExpectSame(FromReadme(QString::fromUtf8(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/README.md")))),
               StakeBoxWithTable(FromCode()), "README.md");
    ExpectSame(
        FromManPage(QString::fromUtf8(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/packaging/varnok.6")))),
        StakeBoxWithTable(FromCode()), "packaging/varnok.6");
}

// Guards the readers' check above against a reader that finds nothing: a text that drops a key or
// gives it to another button must fail, whichever it is.
TEST(KeyTable, ADocumentThatDisagreesIsCaught) {
    const QString docs = QString::fromUtf8(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/docs/keys.md")));
    QString moved = docs;
    moved.replace(QLatin1String("| Ctrl+S, Ctrl+L, Ctrl+D, F1 | SAVE, LOAD, DATA, HELP |"),
                  QLatin1String("| Ctrl+S, Ctrl+L, Ctrl+D, F1 | LOAD, SAVE, DATA, HELP |"));
    ASSERT_NE(moved, docs);
    EXPECT_NE(FromDocs(moved).captions, FromCode().captions);
    QString dropped = docs;
    dropped.replace(QLatin1String("| results screen, messages | Esc |"),
                    QLatin1String("| results screen, messages | |"));
    ASSERT_NE(dropped, docs);
    EXPECT_NE(FromDocs(dropped).labels, FromCode().labels);

    const QByteArray help = ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/screens/vk.hlp"));
    QByteArray renamed = help;
    renamed.replace("<tr><td><b>F</b></td><td>FAULT</td></tr>", "<tr><td><b>G</b></td><td>FAULT</td></tr>");
    ASSERT_NE(renamed, help);
    EXPECT_NE(FromHelp(renamed).labels, StakeBoxWithTable(FromCode(true)).labels);
}

using KeyCaptions = TableScreen;

// The caption of a button's command, which its button shows.
QString Caption(const QPushButton* button) {
    const auto* shown = qobject_cast<const ActionButton*>(button);
    EXPECT_NE(shown, nullptr) << button->objectName().toStdString() << " shows no command";
    return shown ? shown->action()->text() : button->text();
}

// Guards the English help drifting from the keys of the code, or naming a button by a caption other
// than the one the table shows in English (FAULT reads FOLD there).
TEST_F(KeyCaptions, EnglishHelpNamesTheKeysAndTheCaptionsOfTheEnglishTable) {
    ASSERT_TRUE(UseLanguage(Language::English));
    QCoreApplication::sendPostedEvents();
    KeyNames code = StakeBoxWithTable(FromCode(true));
    for (const KeyRow& row : kKeyTable) {
        if (!row.button)
            continue;
        const QString name = QString::fromUtf8(row.button);
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            if (button->objectName() == name || button->objectName().startsWith(name + QLatin1Char('(')))
                code.Pair(QString::fromUtf8(row.label), Caption(button));
    }
    const KeyNames help = FromHelp(ReadAll(QStringLiteral(VARNOK_SOURCE_DIR "/screens/vk_en.hlp")));
    ASSERT_TRUE(UseLanguage(Language::Japanese));
    QCoreApplication::sendPostedEvents();
    ExpectSame(help, code, "screens/vk_en.hlp");
}

// Guards the key table naming a button by a caption the table window does not show.
TEST_F(KeyCaptions, EachKeyNamesItsButtonsCaption) {
    for (const KeyRow& row : kKeyTable) {
        if (!row.button)
            continue;
        const QString name = QString::fromUtf8(row.button);
        int found = 0;
        for (const QPushButton* button : window->findChildren<QPushButton*>()) {
            const QString own = button->objectName();
            if (own != name && !own.startsWith(name + QLatin1Char('(')))
                continue;
            ++found;
            EXPECT_EQ(Caption(button), QString::fromUtf8(row.caption)) << own.toStdString();
        }
        EXPECT_GT(found, 0) << "no button " << row.button;
    }
}

} // namespace
} // namespace varnok
