#include "records/StoreMessages.h"

#include <QDir>
#include <QMessageBox>

namespace varnok {
namespace {

void Warn(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varnok"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

// Said both when a load and when a write finds the file unreadable, so it does not say which.
QString UnreadableText(const StoreNotice& notice) {
    const QString text =
        QStringLiteral("保存データのファイルを読めませんでした。\n壊れている可能性があります。\n\n");
    if (!notice.keptAs.isEmpty())
        return text + QStringLiteral("元のファイルは、次の名前で残してあります。\n") +
               QDir::toNativeSeparators(notice.keptAs);
    return text +
           QStringLiteral("元のファイルを別の名前で残すこともできなかったため、\n"
                          "上書きしないよう、このままでは保存できません。\n") +
           QDir::toNativeSeparators(notice.storeFile);
}

QString NotSavedText(const StoreNotice& notice) {
    return QStringLiteral(
               "保存できませんでした。何も保存されていません。\n\n"
               "保存先のフォルダを作れないか、\nディスクがいっぱいの可能性があります。\n\n保存先：") +
           QDir::toNativeSeparators(notice.storeFile);
}

void ShowStoreNotice(QWidget* parent, const StoreNotice& notice) {
    if (notice.unreadable)
        Warn(parent, UnreadableText(notice));
    // An unreadable store that could not be set aside has already said that it cannot be saved.
    if (notice.notSaved && !(notice.unreadable && notice.keptAs.isEmpty()))
        Warn(parent, NotSavedText(notice));
}

} // namespace varnok
