// At zoom 1 every window keeps the layout it has always had: every control's rectangle and font size
// of the table, the title and the results, against the list kept beside this test.
#include "screens/ResultsDialog.h"
#include "table/TableWindow.h"
#include "tests/support/StoreFolder.h"
#include "title/TitleWindow.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>

namespace varnok {
namespace {

// One line per control: its window and name (its class when it has none, numbered from the second
// of a kind), its rectangle in its parent and its font's pixel size.
QStringList Layout(QWidget& window) {
    QStringList lines{
        QStringLiteral("%1 %2x%3").arg(window.objectName()).arg(window.width()).arg(window.height())};
    std::map<QString, int> seen;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->window() != &window)
            continue;
        QString name =
            window.objectName() + QLatin1Char('/') +
            (w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName());
        if (const int n = seen[name]++; n > 0)
            name += QStringLiteral(".%1").arg(n);
        const QRect r = w->geometry();
        lines << QStringLiteral("%1 %2,%3 %4x%5 %6px")
                     .arg(name)
                     .arg(r.x())
                     .arg(r.y())
                     .arg(r.width())
                     .arg(r.height())
                     .arg(w->font().pixelSize());
    }
    return lines;
}

QStringList AllWindows() {
    ClockRandom random{1};
    Game game{random};
    StoreFolder folder;
    QStringList lines;
    {
        TitleWindow title(game, [] {});
        title.show();
        // What the title fits after its first paint (the opponents' list) is part of its layout.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&title));
        QCoreApplication::processEvents();
        lines << Layout(title);
    }
    auto table = std::make_unique<TableWindow>(game, QStringLiteral(VARNOK_BIN_DIR));
    table->show();
    table->Open();
    lines << Layout(*table);
    ResultsDialog results(game.state, folder.Store(), table.get());
    results.show();
    lines << Layout(results);
    return lines;
}

TEST(LayoutAt1x, EveryControlWhereItHasAlwaysBeen) {
    const QStringList now = AllWindows();
    const QString kept = QStringLiteral(VARNOK_SOURCE_DIR "/app/tests/layout_1x.txt");
    if (qEnvironmentVariableIsSet("VARNOK_RECORD_LAYOUT")) {
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(now.join(QLatin1Char('\n')).toUtf8() + '\n');
        return;
    }
    QFile file(kept);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every control of the list where it was; a control added since is not in the list.
    const QStringList before = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    std::map<QString, QString> placed;
    for (const QString& line : now)
        placed[line.section(QLatin1Char(' '), 0, 0)] = line;
    for (const QString& line : before) {
        const auto found = placed.find(line.section(QLatin1Char(' '), 0, 0));
        EXPECT_EQ((found == placed.end() ? QStringLiteral("(gone)") : found->second).toStdString(),
                  line.toStdString());
    }
}

} // namespace
} // namespace varnok
