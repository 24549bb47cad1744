#pragma once
// ABOUT: the program's name and version in a message box.

#include <QString>

class QWidget;

namespace varnok {

struct Version {
    int majorNumber;
    int minorNumber;
    int revision;
};

// The version of this build, from the project's version in CMake.
Version ProgramVersion();

// "Varnok Ver." major "." minor revision: minor and revision stand side by side, so 1.2.3 gives
// "Varnok Ver.1.23".
QString AboutText(int majorNumber, int minorNumber, int revision);

// A modal box titled "ﾊﾞｰｼﾞｮﾝ情報" (in English "Version") with the text and one OK button, no icon; returns when closed.
void ShowAbout(QWidget* parent);

} // namespace varnok
