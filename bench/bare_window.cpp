// The yardstick for start-up: a bare Qt window holding one Japanese label, nothing else.
#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("ゲームを始めますか？"));
    label.setFont(QFont(QStringLiteral("IPAPGothic"), 12));
    label.resize(395, 280);
    label.show();
    return app.exec();
}
