#pragma once
// The table window on its own with a clock-seeded game and 1000 yen, each line the opponent says
// dismissed by a click on the bare table a moment after it appears.

#include "table/TableWindow.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QTimer>

#include <memory>

namespace varnok {

const QPoint kBareTable(50, 160); // green cloth between the opponent's cards and the money

inline QString DatFolder() {
    return QStringLiteral(VARNOK_BIN_DIR);
}

struct TableScreen : ::testing::Test {
    ClockRandom random{20261212};
    Game game{random};
    std::unique_ptr<TableWindow> window;
    QTimer dismisser; // stands in for the player's click on each line the opponent says
    int dismissed = 0;

    void SetUp() override {
        game.state.Money = 1000;
        window = std::make_unique<TableWindow>(game, DatFolder());
        window->show();
        window->flow().Load();
        dismisser.setInterval(5);
        QObject::connect(&dismisser, &QTimer::timeout, [this] {
            if (Visible("lbl_Msg(0)")) {
                ++dismissed;
                QTest::mouseClick(window.get(), Qt::LeftButton, {}, kBareTable);
            }
        });
        dismisser.start();
    }
    void TearDown() override { dismisser.stop(); }

    template <typename T = QWidget> T* Find(const char* name) const {
        T* widget = window->findChild<T*>(QString::fromUtf8(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    bool Visible(const char* name) const { return Find(name)->isVisible(); }
    void Click(const char* name) { QTest::mouseClick(Find(name), Qt::LeftButton); }
    QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
};

} // namespace varnok
