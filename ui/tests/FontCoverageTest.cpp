// Every character of every text the screens show, in both languages, is drawn by a font the installed
// game can count on: the screens' font, or a font the package depends on. A character that only some
// other font on this machine has would be a box on a player's.
#include "ui/JapaneseFont.h"

#include "tests/support/TranslationFile.h"

#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace varnok {
namespace {

// The families of the font files the game's Debian package depends on, as dpkg lists them.
QSet<QString> DependedFamilies() {
    QFile cmake(QStringLiteral(VARNOK_SOURCE_DIR "/packaging/CMakeLists.txt"));
    if (!cmake.open(QIODevice::ReadOnly))
        return {};
    const QRegularExpressionMatch depends =
        QRegularExpression(QStringLiteral("CPACK_DEBIAN_PACKAGE_DEPENDS \"([^\"]*)\""))
            .match(QString::fromUtf8(cmake.readAll()));
    QSet<QString> families;
    for (const QString& entry : depends.captured(1).split(QLatin1Char(','))) {
        const QString package = entry.trimmed().section(QLatin1Char(' '), 0, 0);
        if (!package.startsWith(QLatin1String("fonts-")))
            continue;
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg"), {QStringLiteral("-L"), package});
        dpkg.waitForFinished();
        for (const QString& file : QString::fromUtf8(dpkg.readAllStandardOutput()).split(QLatin1Char('\n')))
            if (file.endsWith(QLatin1String(".ttf")) || file.endsWith(QLatin1String(".otf")) ||
                file.endsWith(QLatin1String(".ttc")))
                if (const QRawFont font(file, 16); font.isValid())
                    families << font.familyName().toLower(); // Qt names a substitute in lower case
    }
    return families;
}

// Every text: the Japanese and English of the translation file, and both help pages as they read.
QStringList AllTexts() {
    QStringList texts;
    for (const testing::TranslationMessage& message :
         testing::ReadTranslations(QStringLiteral(VARNOK_SOURCE_DIR "/i18n/varnok_en.ts")))
        texts << message.source << message.translation;
    for (const char* page : {"vk.hlp", "vk_en.hlp"}) {
        QFile file(QStringLiteral(VARNOK_SOURCE_DIR "/screens/") + QLatin1String(page));
        if (file.open(QIODevice::ReadOnly)) {
            QTextDocument document;
            document.setHtml(QString::fromUtf8(file.readAll()));
            texts << document.toPlainText();
        }
    }
    return texts;
}

// Guards against a box for a glyph: each text laid out in the screens' font as Qt draws it, every
// glyph comes from a depended-upon font and is a real glyph of it (not its "missing" glyph 0).
TEST(FontCoverage, EveryCharacterIsDrawnByADependedUponFont) {
    const QSet<QString> allowed = DependedFamilies();
    ASSERT_FALSE(allowed.isEmpty()) << "no font package found among the package's dependencies";
    const QStringList texts = AllTexts();
    ASSERT_GT(texts.size(), 500);
    QSet<QString> reported;
    for (const bool bold : {false, true}) {
        const QFont font = ScreenFont(12, bold);
        for (const QString& text : texts) {
            QString plain = text;
            plain.replace(QRegularExpression(QStringLiteral("[\\r\\n\\t]")), QStringLiteral(" "));
            QTextLayout layout(plain, font);
            layout.beginLayout();
            while (layout.createLine().isValid()) {
            }
            layout.endLayout();
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QString family = run.rawFont().familyName().toLower();
                const bool missing = run.glyphIndexes().contains(0);
                if ((allowed.contains(family) && !missing) || reported.contains(plain))
                    continue;
                reported << plain;
                ADD_FAILURE() << "drawn by " << family.toStdString() << (missing ? " with a box" : "")
                              << ": \"" << plain.toStdString() << "\"";
            }
        }
    }
}

} // namespace
} // namespace varnok
