#include "app/FontCheck.h"

#include "ui/JapaneseFont.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QList>
#include <QMessageBox>

#include <algorithm>
#include <cstdio>

namespace varnok {

bool JapaneseFontFound() {
    // Hiragana, katakana and kanji from the title, the table and the opponents' names.
    const QString sample = QStringLiteral("ゲームをはじめるミルハタイガリオン所持金対戦成績役");
    // The screens' font first (its substitutes), then any font that says it writes Japanese: Qt
    // falls back to such a font for what the screens' font lacks.
    QList<QFont> fonts{ScreenFont(9, false)};
    for (const QString& family : QFontDatabase::families(QFontDatabase::Japanese))
        fonts.append(QFont(family));
    for (const QFont& font : fonts) {
        const QFontMetrics metrics(font);
        if (std::all_of(sample.begin(), sample.end(), [&](QChar c) { return metrics.inFont(c); }))
            return true;
    }
    return false;
}

void TellOfMissingJapaneseFont(QWidget* parent) {
    std::fprintf(stderr, "%s\n", kNoJapaneseFontText);
    std::fflush(stderr);
    auto* box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Varnok"),
                                QString::fromLatin1(kNoJapaneseFontText), QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("box_NoJapaneseFont"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal); // the game plays on, in boxes, as the player chooses
    box->show();
}

} // namespace varnok
