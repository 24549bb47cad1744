/*
 * Works out where the game's data folder is and which picture files it must hold. FindGameFolder
 * tries the program folder, then the installed data folder relative to it, and records each Dat
 * path it tests. MissingGameFiles builds the card back, every card face and each opponent's
 * portrait path, then keeps those CanReadPicture rejects.
 */
#include "table/GameFiles.h"

#include "art/PortraitLooks.h"
#include "opponents/Roster.h"
#include "ui/ScaledPicture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace varnok {

QString ProgramFolder() {
    return QCoreApplication::applicationDirPath();
}

GameFolder FindGameFolder(const QString& programFolder) {
    const QStringList choices{
        QDir::cleanPath(programFolder),
        QDir::cleanPath(programFolder + QStringLiteral("/" VARNOK_GAMEDATA_FROM_PROGRAM))};
    // The first choice is the default, so a search that finds nothing still returns a folder.
    GameFolder found{choices.front(), {}};
    for (const QString& choice : choices) {
        // The path is recorded before it is tested, so the folder that was found is also listed.
        found.searched << choice + QStringLiteral("/Dat");
        if (QFileInfo(found.searched.back()).isDir()) {
            found.folder = choice;
            break;
        }
    }
    return found;
}

QString CardBackFile(const QString& programFolder) {
    return programFolder + QStringLiteral("/Dat/card.dat");
}

QString CardFaceFile(const QString& programFolder, int rank, int suit) {
    // Rank 12, suit 3 gives Dat/12_3.dat.
    return programFolder + QStringLiteral("/Dat/%1_%2.dat").arg(rank).arg(suit);
}

QString PortraitFile(const QString& programFolder, int opponent) {
    // The opponent number is used directly as an index into kPortraits.
    const std::string_view file = kPortraits[static_cast<std::size_t>(opponent)].portraitFile;
    return programFolder + QLatin1Char('/') +
           QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

QStringList MissingGameFiles(const QString& programFolder) {
    QStringList files{CardBackFile(programFolder)};
    // 13 ranks times 4 suits gives 52 faces, which makes 53 files with the back.
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            files << CardFaceFile(programFolder, rank, suit);
    for (int opponent = 0; opponent < kOpponentCount; ++opponent)
        files << PortraitFile(programFolder, opponent);

    QStringList missing;
    for (const QString& file : files) {
        if (!CanReadPicture(file)) // ".dat" says nothing of the format
            missing << file;
    }
    return missing;
}

} // namespace varnok
