/*
 * Turns the build's compile-time version numbers into the program's name-and-version line and
 * shows it in a modal box.
 */
#include "screens/About.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace varnok {

Version ProgramVersion() {
    return {VARNOK_VERSION_MAJOR, VARNOK_VERSION_MINOR, VARNOK_VERSION_PATCH};
}

QString AboutText(int majorNumber, int minorNumber, int revision) {
    return QStringLiteral("Varnok Ver.%1.%2%3").arg(majorNumber).arg(minorNumber).arg(revision);
}

void ShowAbout(QWidget* parent) {
    const Version v = ProgramVersion();
    // The title goes through translate under the context "About", so a loaded translation can
    // replace it.
    QMessageBox box(QMessageBox::NoIcon, QCoreApplication::translate("About", "ﾊﾞｰｼﾞｮﾝ情報"),
                    AboutText(v.majorNumber, v.minorNumber, v.revision), QMessageBox::Ok, parent);
    box.exec();
}

} // namespace varnok
