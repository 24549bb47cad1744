// Draws every picture of the game and writes it into the folder given on the command line:
// Dat/ holds the files the game loads beside its executable, res/ the pictures built into the program.

#include "art/CardArt.h"
#include "art/PortraitArt.h"
#include "art/TitleArt.h"
#include "opponents/Roster.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

bool Save(const QImage& image, const QDir& out, const QString& name) {
    if (image.save(out.filePath(name), "PNG"))
        return true;
    QTextStream(stderr) << "varnok-art-render: cannot write " << out.filePath(name) << "\n";
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        QTextStream(stderr) << "usage: varnok-art-render OUTPUT_FOLDER\n";
        return 2;
    }
    const QDir out(args[1]);
    if (!out.mkpath(QStringLiteral("Dat")) || !out.mkpath(QStringLiteral("res"))) {
        QTextStream(stderr) << "varnok-art-render: cannot create " << args[1] << "\n";
        return 1;
    }
    using namespace varnok::art;
    bool ok = Save(RenderCardBack(), out, QStringLiteral("Dat/card.dat"));
    for (int rank = 1; rank <= 13; ++rank)
        for (int suit = 1; suit <= 4; ++suit)
            ok = Save(RenderCardFace(rank, static_cast<Suit>(suit)), out,
                      QStringLiteral("Dat/%1_%2.dat").arg(rank).arg(suit)) &&
                 ok;

    for (int who = 0; who < varnok::kOpponentCount; ++who) {
        const PortraitSet set = RenderPortraitSet(who);
        for (const QString& seam : set.seams)
            QTextStream(stderr) << "varnok-art-render: " << seam << "\n";
        ok = set.seams.isEmpty() && ok;
        const std::string_view file = varnok::kRoster[who].portraitFile;
        ok = Save(set.file, out, QString::fromUtf8(file.data(), qsizetype(file.size()))) && ok;
        ok = Save(set.eyes, out, QStringLiteral("res/eyes%1.png").arg(who)) && ok;
        ok = Save(set.mouth, out, QStringLiteral("res/mouth%1.png").arg(who)) && ok;
    }

    ok = Save(RenderTablePointer(), out, QStringLiteral("res/pointer_table.png")) && ok;
    ok = Save(RenderTitlePointer(0), out, QStringLiteral("res/pointer_title0.png")) && ok;
    ok = Save(RenderTitlePointer(1), out, QStringLiteral("res/pointer_title1.png")) && ok;
    ok = Save(RenderTitle(), out, QStringLiteral("res/title.png")) && ok;
    ok = Save(RenderIcon(32), out, QStringLiteral("res/icon32.png")) && ok;
    ok = Save(RenderIcon(16), out, QStringLiteral("res/icon16.png")) && ok;
    return ok ? 0 : 1;
}
