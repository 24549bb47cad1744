/*
 * Turns the store's outcomes into the warnings and notices the screens show, in the screens'
 * language. FailureText builds the reason for one failed step from the step, its error number or
 * file kind, and a path. Each of the ...Text functions builds one message from a StoreNotice,
 * appending Reason and the store file's path. WriteAndTell runs a write and, while the record was
 * changed by another game, asks the player before writing again with Replace. ShowStoreNotice then
 * shows every message the notice calls for, warnings before information.
 */
#include "screens/StoreMessages.h"

#include "store/UserFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>

#include <cerrno>
#include <cstring>

namespace varnok {
namespace {

// Every text of the store's notices, marked QT_TRANSLATE_NOOP("StoreMessages", ...) where it is
// written, in the screens' language.
QString Text(const char* japanese) {
    // The context must match the one in every QT_TRANSLATE_NOOP marker here; a text with no
    // translation is returned as its Japanese source.
    return QCoreApplication::translate("StoreMessages", japanese);
}

void Warn(QWidget* parent, const QString& text) {
    // exec blocks until the box is dismissed, so the several warnings of one notice come one after
    // another, in the order ShowStoreNotice calls them.
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Varnok"), text, QMessageBox::Ok, parent);
    box.exec();
}

void Inform(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("Varnok"), text, QMessageBox::Ok, parent);
    box.exec();
}

// The step names fill the first blank of FailureText's sentence; reading back and the comparison
// after it are both told as checking what was written.
QString StepText(FileStep step) {
    switch (step) {
    case FileStep::Read:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ファイルの読み込み"));
    case FileStep::Create:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "一時ファイルの作成"));
    case FileStep::Write:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "書き込み"));
    case FileStep::Sync:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ディスクへの書き出し"));
    case FileStep::Close:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ファイルを閉じる処理"));
    case FileStep::ReadBack:
    case FileStep::Compare:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "書き込んだ内容の確認"));
    case FileStep::Rename:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ファイルの置き換え"));
    case FileStep::Keep:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "控えの作成"));
    case FileStep::SyncFolder:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "フォルダの書き出し"));
    case FileStep::Lock:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "保存の順番待ち（ロック）"));
    case FileStep::MakeFolder:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "フォルダの作成"));
    }
    // Reached only for a value outside the enumerators, which gives an empty step name.
    return {};
}

// The usual reasons in Japanese; anything rarer in the system's own words.
QString ReasonText(int error, FileStep step) {
    // Zero is no system error: it is shown as a read-back that differs from what was written.
    switch (error) {
    case 0:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "読み返した内容が書き込んだ内容と違います"));
    case ENOSPC:
    case EDQUOT:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ディスクがいっぱいです"));
    case EFBIG:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ファイルの大きさの上限を超えました"));
    case EACCES:
    case EPERM:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "アクセスが許可されていません"));
    case EROFS:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "読み取り専用の場所です"));
    case EIO:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ディスクの入出力エラーです"));
    case EISDIR:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "同じ名前のフォルダがあります"));
    case ENOENT: // the record is there to be read unless it is a link to nowhere
        return step == FileStep::Read
                   ? Text(QT_TRANSLATE_NOOP("StoreMessages", "リンク先のファイルがありません"))
                   : Text(QT_TRANSLATE_NOOP("StoreMessages", "フォルダがありません"));
    case EWOULDBLOCK:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "別のゲームが保存を終えません"));
    default:
        // Rarer errors, such as ENAMETOOLONG, get the C library's text in the local 8-bit
        // encoding, which does not pass through the translation files.
        return QString::fromLocal8Bit(std::strerror(error));
    }
}

QString Path(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString Reason(const StoreNotice& notice) {
    // Empty when the notice has no failure, so callers can append it whether or not there is one;
    // otherwise it starts on its own line.
    return notice.failure
               ? Text(QT_TRANSLATE_NOOP("StoreMessages", "\n理由：%1")).arg(FailureText(*notice.failure))
               : QString();
}

// A name that is not a regular file: never read to its end, never replaced.
QString KindText(mode_t kind) {
    // A kind is named only when it equals one of these type values exactly; any other value gets
    // the generic wording.
    switch (kind) {
    case S_IFIFO:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "名前付きパイプ"));
    case S_IFCHR:
    case S_IFBLK:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "デバイス"));
    case S_IFSOCK:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "ソケット"));
    default:
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "特殊なファイル"));
    }
}

} // namespace

QString FailureText(const FileFailure& failure) {
    // A nonzero kind takes precedence over step and error: the message then says only what the
    // file is.
    if (failure.kind != 0)
        return Text(QT_TRANSLATE_NOOP("StoreMessages", "通常のファイルではありません（%1）"))
            .arg(KindText(failure.kind));
    // Both blanks are filled in one arg call, so a '%' inside the reason text is not taken for a
    // further blank.
    const QString text = Text(QT_TRANSLATE_NOOP("StoreMessages", "%1に失敗しました（%2）"))
                             .arg(StepText(failure.step), ReasonText(failure.error, failure.step));
    // A lock file, a folder, a copy: named, since the record's own name would point elsewhere.
    return failure.path.empty() ? text : text + QStringLiteral("\n") + Path(DisplayPath(failure.path));
}

QString DamagedText(const StoreNotice& notice) {
    if (notice.notSaved && notice.keptAs.isEmpty() && !notice.keptOnSave) // SAVE or CLEAR: nothing lost
        return Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "保存データのファイルに壊れている部分があり、その控えを作れないため、"
                                      "書き込みませんでした。")) +
               Reason(notice) +
               Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "\n\n何も失われていません。保存データのファイルは元のままです。\n"
                                      "ファイルを読めるようになれば保存できます。\n")) +
               Path(notice.storeFile);
    // From here the record was loaded with its unreadable entries as zeros; the ending depends on
    // what became of the original file.
    QString text =
        Text(QT_TRANSLATE_NOOP("StoreMessages", "保存データのファイルに壊れている部分がありました。\n"
                                                "読めなかった部分は 0 として読み込みました。\n"));
    if (notice.oversize)
        text += Text(QT_TRANSLATE_NOOP(
            "StoreMessages", "ファイルが大きすぎるため（1 MiB 超）、初めの部分だけを読みました。\n"));
    if (!notice.unusableKeys.isEmpty())
        text += Text(QT_TRANSLATE_NOOP("StoreMessages", "読めなかった項目：%1\n"))
                    .arg(notice.unusableKeys.join(QStringLiteral(", ")));
    // keptOnSave is checked before keptAs. With both set, the message promises a backup at the
    // next save and does not name keptAs.
    if (notice.keptOnSave)
        return text +
               Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "\n元のファイルはそのまま残してあります。次に保存するときに、\n"
                                      "そのままの内容の控え（Vk.ini.bak）を作ってから置き換えます。\n")) +
               Path(notice.storeFile);
    if (!notice.keptAs.isEmpty())
        return text +
               Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "\n元のファイルは、そのままの内容で次の名前で残してあります。\n%1"))
                   .arg(Path(notice.keptAs));
    // Nothing was kept and nothing will be, so saving stays refused, and the failure to make the
    // copy is given as the reason.
    return text +
           Text(QT_TRANSLATE_NOOP("StoreMessages", "\n元のファイルの控えを作れなかったため、\n"
                                                   "上書きしないよう、このままでは保存できません。")) +
           Reason(notice) + QStringLiteral("\n") + Path(notice.storeFile);
}

QString UnreadableText(const StoreNotice& notice) {
    if (notice.notSaved) // SAVE or CLEAR: nothing was loaded now, and nothing was written or lost
        return Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "保存データのファイルを読めないため、書き込みませんでした。")) +
               Reason(notice) +
               Text(QT_TRANSLATE_NOOP("StoreMessages",
                                      "\n\n何も失われていません。保存データのファイルは元のままです。\n"
                                      "ファイルを読めるようになれば保存できます。\n")) +
               Path(notice.storeFile);
    // Loaded as zeros: money and statistics start from 0, and saving is refused until the file can
    // be read.
    return Text(QT_TRANSLATE_NOOP("StoreMessages", "保存データのファイルを読めませんでした。")) +
           Reason(notice) +
           Text(QT_TRANSLATE_NOOP("StoreMessages",
                                  "\n\n所持金と成績は 0 として読み込みました。\n"
                                  "ファイルを読めるようになるまでは、上書きしないよう保存できません。\n")) +
           Path(notice.storeFile);
}

QString NotSavedText(const StoreNotice& notice) {
    // With clearing set, the screen already shows zeros, so the head says the file still holds the
    // earlier statistics.
    const QString head =
        notice.clearing
            ? Text(QT_TRANSLATE_NOOP(
                  "StoreMessages",
                  "成績を消去しましたが、ファイルには保存できませんでした。\n"
                  "画面の成績は 0 になりましたが、保存データのファイルには前の成績が残っています。\n"
                  "何も保存されていません。"))
            : Text(QT_TRANSLATE_NOOP("StoreMessages", "保存できませんでした。何も保存されていません。\n"
                                                      "保存データのファイルは元のままです。"));
    const QString previous =
        notice.previousNotKept
            ? Text(QT_TRANSLATE_NOOP("StoreMessages",
                                     "\n成績が減る保存の前に、今の記録の控えを作れませんでした。"))
            : QString();
    return head + previous + Reason(notice) +
           Text(QT_TRANSLATE_NOOP("StoreMessages", "\n\n保存先：%1")).arg(Path(notice.storeFile));
}

QString TrimmedText(const StoreNotice& notice) {
    return Text(QT_TRANSLATE_NOOP(
                    "StoreMessages",
                    "保存データのファイルが大きくなりすぎるため、所持金と成績の項目だけを書きました。\n"
                    "元のファイルは、そのままの内容で次の名前で残してあります。\n%1"))
        .arg(Path(notice.keptAs));
}

QString KeptPreviousText(const StoreNotice& notice) {
    return Text(QT_TRANSLATE_NOOP("StoreMessages",
                                  "置き換えた前の記録を、次の名前で残しました。\n%1\n\n"
                                  "前の記録に戻す方法は、ヘルプの「セーブとロード」にあります。"))
        .arg(Path(notice.keptPrevious));
}

QString MiscasedText(const StoreNotice& notice) {
    return Text(QT_TRANSLATE_NOOP("StoreMessages",
                                  "保存データのファイルに、大文字と小文字だけが違う項目名がありました。\n"
                                  "これらは読み込んでいません（ファイルにはそのまま残します）：\n%1\n%2"))
        .arg(notice.miscasedKeys.join(QStringLiteral(", ")), Path(notice.storeFile));
}

QString ChangedElsewhereText(const StoreNotice& notice) {
    // Two chained arg calls on numbers: the first fills %1, the second the next lowest blank, %2.
    const QString record =
        Text(QT_TRANSLATE_NOOP("StoreMessages",
                               "このゲームが読み込んだ後に、別のゲームが保存データを書き換えています。\n"
                               "保存データの記録：所持金 %1円、対戦 %2回\n\n"))
            .arg(notice.otherMoney)
            .arg(notice.otherGames);
    const QString question =
        notice.clearing ? Text(QT_TRANSLATE_NOOP(
                              "StoreMessages",
                              "成績を 0 にして保存すると、この記録は置き換えられます。置き換えますか？\n"))
                        : Text(QT_TRANSLATE_NOOP(
                              "StoreMessages", "保存すると、この記録は置き換えられます。置き換えますか？\n"));
    return record + question + Path(notice.storeFile);
}

StoreNotice WriteAndTell(QWidget* parent, const std::function<StoreNotice(WriteMode)>& write) {
    // The first write is asked to stop before replacing a record that another game changed;
    // Replace is used only after the player chooses it.
    StoreNotice notice = write(WriteMode::AskIfChanged);
    // Asked again whenever the record changed once more while the question was open.
    while (notice.changedElsewhere) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Varnok"), ChangedElsewhereText(notice),
                        QMessageBox::NoButton, parent);
        QPushButton* replace =
            box.addButton(Text(QT_TRANSLATE_NOOP("StoreMessages", "置き換える")), QMessageBox::AcceptRole);
        QPushButton* cancel =
            box.addButton(Text(QT_TRANSLATE_NOOP("StoreMessages", "キャンセル")), QMessageBox::RejectRole);
        replace->setObjectName(QStringLiteral("cmd_Replace"));
        cancel->setObjectName(QStringLiteral("cmd_Cancel"));
        // Cancel is the default button, so Return closes the box without replacing.
        box.setDefaultButton(cancel); // a stray Return loses nothing
        box.exec();
        // Any answer but the replace button, closing the box included, returns at once.
        // ShowStoreNotice is skipped, so none of the notice's other warnings are shown.
        if (box.clickedButton() != replace) {
            // SAVE: nothing more to say. CLEAR: the screen shows zeros that the file does not hold.
            if (notice.clearing)
                Warn(parent, NotSavedText(notice));
            return notice;
        }
        // The Replace write can itself find a newer change; the loop then asks again with the new
        // figures.
        notice = write(WriteMode::Replace);
    }
    // Reached only once a write reports no outside change, whether it was the first write or a
    // Replace.
    ShowStoreNotice(parent, notice);
    return notice;
}

void ShowStoreNotice(QWidget* parent, const StoreNotice& notice) {
    // The warnings come in a fixed order: miscased names, then damage, then unreadability, then a
    // refused save.
    if (!notice.miscasedKeys.isEmpty())
        Warn(parent, MiscasedText(notice));
    if (notice.damaged)
        Warn(parent, DamagedText(notice));
    if (notice.unreadable)
        Warn(parent, UnreadableText(notice));
    // A SAVE refused for a reason told above is not told twice; a CLEAR says what stayed in the file.
    const bool explained = notice.unreadable || (notice.damaged && notice.keptAs.isEmpty());
    if (notice.notSaved && (!explained || notice.clearing))
        Warn(parent, NotSavedText(notice));
    // The information notices come only when Saved() reports the write as done, after every
    // warning.
    if (notice.Saved() && notice.trimmed)
        Inform(parent, TrimmedText(notice));
    if (notice.Saved() && !notice.keptPrevious.isEmpty())
        Inform(parent, KeptPreviousText(notice));
}

} // namespace varnok
