#pragma once
// Where the game's data lives (Dat/ with the pictures, and vk.hlp), and the check at start-up that
// the pictures are all there.

#include <QString>
#include <QStringList>

namespace varnok {

// The folder of the executable, without a trailing separator.
QString ProgramFolder();

struct GameFolder {
    QString folder;       // where Dat/ and vk.hlp are read; the first place tried when none holds Dat/
    QStringList searched; // the Dat folders looked at, in order, for the start-up message
};

// The first folder that holds Dat/: the executable's own folder (a build tree), then
// the installed data folder relative to it, ../share/games/varnok by default (an installed tree, wherever
// it has been moved).
GameFolder FindGameFolder(const QString& programFolder);

QString CardBackFile(const QString& programFolder);
QString CardFaceFile(const QString& programFolder, int rank, int suit);
QString PortraitFile(const QString& programFolder, int opponent);

// The card and portrait files that are missing or are not pictures, by full path. Reads headers
// only, so start-up stays quick.
QStringList MissingGameFiles(const QString& programFolder);

} // namespace varnok
