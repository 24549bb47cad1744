// Varnok: five-card draw poker against one of three opponents.
#include "records/JapaneseFont.h"
#include "table/GameFiles.h"
#include "title/Program.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    varnok::InstallJapaneseFont();
    QApplication::setFont(varnok::ScreenFont(9, false)); // message boxes and dialogs too: one Japanese font

    // Without its pictures the game would stand with no cards and no faces: say what is missing.
    const QString folder = varnok::ProgramFolder();
    const QStringList missing = varnok::MissingGameFiles(folder);
    if (!missing.isEmpty()) {
        QString list = missing.mid(0, 8).join(QLatin1Char('\n'));
        if (missing.size() > 8)
            list += QStringLiteral("\n…ほか %1 個").arg(missing.size() - 8);
        const QString text = QStringLiteral("ゲームに必要な画像ファイルが見つからないか、壊れています。\n"
                                            "探したフォルダ: %1/Dat\n\n%2")
                                 .arg(folder, list);
        qCritical("%s", qPrintable(text));
        QMessageBox::critical(nullptr, QStringLiteral("Varnok"), text);
        return 1;
    }

    varnok::Program program(folder, varnok::SettingsStore());
    program.Start();
    return app.exec();
}
