#pragma once
// For test programs whose screens are drawn in the game's Japanese font from the first test on, as the
// program maps it at start. Registered once per program, beside its tests:
//   const auto* const kFont = ::testing::AddGlobalTestEnvironment(new varnok::JapaneseFontEnvironment);

#include "ui/JapaneseFont.h"

#include <gtest/gtest.h>

namespace varnok {

class JapaneseFontEnvironment : public ::testing::Environment {
public:
    void SetUp() override { InstallJapaneseFont(); } // the QApplication exists by now
};

} // namespace varnok
