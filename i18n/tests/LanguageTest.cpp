// The screens' language: Japanese is the texts themselves, byte for byte; English comes from the
// embedded translation, which must hold every finished message of varnok_en.ts; switching tells the
// application, and switching back leaves no translator behind.
#include "i18n/Language.h"
#include "tests/support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace varnok {
namespace {

class LanguageChanges : public QObject {
public:
    int count = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::LanguageChange)
            ++count;
        return false;
    }
};

// Guards the names the command line and the preference file use, both ways.
TEST(Language, Codes) {
    for (const Language language : {Language::Japanese, Language::English})
        EXPECT_EQ(LanguageNamed(LanguageCode(language)), language);
    EXPECT_EQ(LanguageCode(Language::English), "en");
    EXPECT_EQ(LanguageCode(Language::Japanese), "ja");
    for (const char* unknown : {"", "EN", "english", "jp", "en ", "ja_JP"})
        EXPECT_EQ(LanguageNamed(unknown), std::nullopt) << unknown;
}

// Guards the switch: every finished message of the file is what English shows (the embedded .qm is
// the file's), Japanese shows the source itself, each switch tells the application once, and a
// repeated switch changes nothing.
TEST(Language, EnglishIsTheFileAndJapaneseTheSource) {
    const std::vector<testing::TranslationMessage> messages =
        testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts"));
    ASSERT_FALSE(messages.empty());
    LanguageChanges changes;
    QCoreApplication::instance()->installEventFilter(&changes);

    EXPECT_EQ(CurrentLanguage(), Language::Japanese);
    ASSERT_TRUE(UseLanguage(Language::English));
    ASSERT_TRUE(UseLanguage(Language::English));
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(changes.count, 1);
    int finished = 0;
    for (const testing::TranslationMessage& message : messages) {
        if (!message.type.isEmpty())
            continue;
        ++finished;
        const QByteArray source = message.source.toUtf8();
        const QByteArray context = message.context.toUtf8();
        if (message.comment.isEmpty())
            EXPECT_EQ(Translate(context.constData(), source.toStdString()), message.translation)
                << message.context.toStdString() << ": " << message.source.toStdString();
        else // a second meaning of one source: Qt's own lookup, with the comment that tells it apart
            EXPECT_EQ(QCoreApplication::translate(context.constData(), source.constData(),
                                                  message.comment.toUtf8().constData()),
                      message.translation)
                << message.context.toStdString() << ": " << message.source.toStdString();
    }
    EXPECT_GT(finished, 0);

    ASSERT_TRUE(UseLanguage(Language::Japanese));
    EXPECT_EQ(changes.count, 2);
    for (const testing::TranslationMessage& message : messages) {
        const QByteArray source = message.source.toUtf8();
        const QByteArray context = message.context.toUtf8();
        EXPECT_EQ(Translate(context.constData(), source.toStdString()).toUtf8(), source)
            << "not the source byte for byte: " << message.source.toStdString();
    }
    QCoreApplication::instance()->removeEventFilter(&changes);
}

// The glossary's rows: a Japanese term, its one English form, and the forms never used for it.
struct Term {
    QString japanese;
    QStringList never;
};

std::vector<Term> ReadGlossary() {
    std::vector<Term> terms;
    QFile file(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/glossary.md"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return terms;
    bool inTable = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.startsWith(QLatin1Char('|'))) {
            inTable = false;
            continue;
        }
        const QStringList cells = line.mid(1, line.size() - 2).split(QLatin1Char('|'));
        if (cells.size() != 3 || cells[0].trimmed() == QLatin1String("Japanese") ||
            cells[0].contains("---")) {
            inTable = true;
            continue;
        }
        if (!inTable)
            continue;
        Term term{cells[0].trimmed(), {}};
        for (const QString& form : cells[2].split(QLatin1Char(',')))
            term.never << form.trimmed();
        terms.push_back(term);
    }
    return terms;
}

// Guards one name for one thing: no English text of a message holding a glossary term uses a form
// the glossary bans for it ("Cash" for 所持金, "Rival" for 対戦相手, "Drawn" for 引き分け, ...), as a
// whole word, case as written.
TEST(Language, EnglishKeepsTheGlossary) {
    const std::vector<Term> terms = ReadGlossary();
    ASSERT_GE(terms.size(), 8u) << "glossary not read";
    int checked = 0;
    for (const testing::TranslationMessage& message :
         testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts"))) {
        for (const Term& term : terms) {
            if (!message.source.contains(term.japanese))
                continue;
            ++checked;
            for (const QString& form : term.never) {
                const QRegularExpression word(QStringLiteral("(?<![\\w$])") +
                                              QRegularExpression::escape(form) + QStringLiteral("(?!\\w)"));
                EXPECT_FALSE(message.translation.contains(word))
                    << message.context.toStdString() << ": \"" << message.translation.toStdString()
                    << "\" says \"" << form.toStdString() << "\" for " << term.japanese.toStdString();
            }
        }
    }
    EXPECT_GT(checked, 30);
}

// Guards the signs of the English texts: the ASCII "~", which the game's font draws as a small
// raised speck, never stands in for a drawn-out sound.
TEST(Language, EnglishHasNoTilde) {
    for (const testing::TranslationMessage& message :
         testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts")))
        EXPECT_FALSE(message.translation.contains(QLatin1Char('~')))
            << message.context.toStdString() << ": " << message.translation.toStdString();
}

} // namespace
} // namespace varnok

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
