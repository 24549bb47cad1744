// The screens' language: Japanese is the texts themselves, byte for byte; English comes from the
// embedded translation, which must hold every finished message of varnok_en.ts; switching tells the
// application, and switching back leaves no translator behind.
#include "i18n/Language.h"
#include "tests/support/TranslationFile.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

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

} // namespace
} // namespace varnok

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
