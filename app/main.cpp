// Varnok: five-card draw poker against one of three opponents.
#include "core/Game.h"
#include "records/JapaneseFont.h"
#include "table/FormMain.h"
#include "table/GameFiles.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    varnok::InstallJapaneseFont();

    // Without its pictures the game would stand with no cards and no faces: say what is missing.
    const QString folder = varnok::ProgramFolder();
    const QStringList missing = varnok::MissingGameFiles(folder);
    if (!missing.isEmpty()) {
        QMessageBox::critical(
            nullptr, QStringLiteral("Varnok"),
            QStringLiteral("ゲームに必要な画像ファイルがありません。\n\nフォルダ: %1/Dat\n\n%2")
                .arg(folder, missing.mid(0, 10).join(QLatin1Char('\n'))));
        return 1;
    }

    varnok::ClockRandom random;
    varnok::Game game(random);
    game.state.Money = 100;
    game.state.Opponent = 0;

    auto* table = new varnok::FormMain(game, folder);
    table->setAttribute(Qt::WA_DeleteOnClose);
    QObject::connect(table, &varnok::FormMain::leftTable, &app, &QApplication::quit);
    table->show();
    table->flow().Load();
    return app.exec();
}
