#pragma once
// Where the game's picture files live (Dat/ beside the program), and the check at start-up that
// they are all there.

#include <QString>
#include <QStringList>

namespace varnok {

// The folder of the executable, without a trailing separator.
QString ProgramFolder();

QString CardBackFile(const QString& programFolder);
QString CardFaceFile(const QString& programFolder, int rank, int suit);
QString PortraitFile(const QString& programFolder, int opponent);

// The card and portrait files that are missing or are not pictures, by full path. Reads headers
// only, so start-up stays quick.
QStringList MissingGameFiles(const QString& programFolder);

} // namespace varnok
