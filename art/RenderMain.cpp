// Draws every picture of the game and writes it into the folder given on the command line:
// Dat/ holds the files the game loads beside its executable, res/ the pictures built into the program.

#include "art/CardArt.h"
#include "art/PortraitArt.h"
#include "art/PortraitLooks.h"
#include "art/TitleArt.h"
#include "art/ToolArgument.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

namespace {

// Each picture at 1x, and drawn at twice the size for HiDPI screens as <name>@2x.<ext> beside it.
constexpr int kScales[] = {1, 2};

QString AtScale(const QString& name, int scale) {
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

bool Save(const QImage& image, const QDir& out, const QString& name, int scale) {
    const QString path = out.filePath(AtScale(name, scale));
    if (image.save(path, "PNG"))
        return true;
    QTextStream(stderr) << "varnok-art-render: cannot write " << path << "\n";
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const std::optional<QString> folder = varnok::art::ToolArgument("varnok-art-render OUTPUT_FOLDER");
    if (!folder)
        return 2;
    const QDir out(*folder);
    if (!out.mkpath(QStringLiteral("Dat")) || !out.mkpath(QStringLiteral("res"))) {
        QTextStream(stderr) << "varnok-art-render: cannot create " << *folder << "\n";
        return 1;
    }
    using namespace varnok::art;
    bool ok = true;
    for (const int scale : kScales) {
        ok = Save(RenderCardBack(scale), out, QStringLiteral("Dat/card.dat"), scale) && ok;
        for (int rank = 1; rank <= 13; ++rank)
            for (int suit = 1; suit <= 4; ++suit)
                ok = Save(RenderCardFace(rank, static_cast<Suit>(suit), scale), out,
                          QStringLiteral("Dat/%1_%2.dat").arg(rank).arg(suit), scale) &&
                     ok;

        for (int who = 0; who < static_cast<int>(varnok::kPortraits.size()); ++who) {
            const PortraitSet set = RenderPortraitSet(who, scale);
            for (const QString& seam : set.seams)
                QTextStream(stderr) << "varnok-art-render: at " << scale << "x, " << seam << "\n";
            ok = set.seams.isEmpty() && ok;
            const std::string_view file = varnok::kPortraits[static_cast<std::size_t>(who)].portraitFile;
            ok = Save(set.file, out, QString::fromUtf8(file.data(), qsizetype(file.size())), scale) && ok;
            ok = Save(set.eyes, out, QStringLiteral("res/eyes%1.png").arg(who), scale) && ok;
            ok = Save(set.mouth, out, QStringLiteral("res/mouth%1.png").arg(who), scale) && ok;
        }

        ok = Save(RenderTablePointer(scale), out, QStringLiteral("res/pointer_table.png"), scale) && ok;
        ok = Save(RenderTitlePointer(0, scale), out, QStringLiteral("res/pointer_title0.png"), scale) && ok;
        ok = Save(RenderTitlePointer(1, scale), out, QStringLiteral("res/pointer_title1.png"), scale) && ok;
        ok = Save(RenderTitle(scale), out, QStringLiteral("res/title.png"), scale) && ok;
        ok = Save(RenderIcon(32, scale), out, QStringLiteral("res/icon32.png"), scale) && ok;
        ok = Save(RenderIcon(16, scale), out, QStringLiteral("res/icon16.png"), scale) && ok;
    }

    // The desktop theme's icons, each drawn at its own size so that small ones stay crisp.
    ok = out.mkpath(QStringLiteral("icons")) && ok;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256})
        ok = Save(RenderIcon(size), out, QStringLiteral("icons/%1.png").arg(size), 1) && ok;
    return ok ? 0 : 1;
}
