#pragma once
// Record n of the store: Money n and counter k (in stored-key order, 1..18) n * 100 + k, so that a
// file mixing two records, or a value cut short, shows.

#include "core/GameState.h"

inline varnok::GameState NumberedRecord(varnok::Amount n) {
    varnok::GameState s;
    s.Money = n;
    varnok::Counter k = 1;
    const auto base = static_cast<varnok::Counter>(n) * 100;
    for (int i = 1; i <= 3; ++i) {
        s.WinCount[i] = base + k++;
        s.LostCount[i] = base + k++;
        s.DrawCount[i] = base + k++;
    }
    for (int j = 1; j <= 9; ++j)
        s.YakuCount[j] = base + k++;
    return s;
}

inline bool IsNumberedRecord(const varnok::GameState& s) {
    const varnok::GameState expected = NumberedRecord(s.Money);
    for (int i = 1; i <= 3; ++i) {
        if (s.WinCount[i] != expected.WinCount[i] || s.LostCount[i] != expected.LostCount[i] ||
            s.DrawCount[i] != expected.DrawCount[i])
            return false;
    }
    for (int j = 1; j <= 9; ++j) {
        if (s.YakuCount[j] != expected.YakuCount[j])
            return false;
    }
    return true;
}
