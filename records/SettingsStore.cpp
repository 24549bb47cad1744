#include "records/SettingsStore.h"

#include "records/DecimalText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace varnok {
namespace {

const QString kSection = QStringLiteral("setting");
constexpr int kMaxSetAsideNames = 1000;

QString Key(const char* prefix, int index) {
    return QLatin1String(prefix) + QString::number(index);
}

// The 18 counters with their keys, in the order they are read and written (after Money): each
// opponent's wins, losses and draws, then the hands. Index 0 is not stored.
template <typename State, typename Visit> void ForEachCounter(State& s, Visit&& visit) {
    for (int i = 1; i <= 3; ++i) {
        visit(Key("Win_", i), s.WinCount[i]);
        visit(Key("Lost_", i), s.LostCount[i]);
        visit(Key("Draw_", i), s.DrawCount[i]);
    }
    for (int j = 1; j <= 9; ++j)
        visit(Key("Yaku_", j), s.YakuCount[j]);
}

void CopyStoredFields(const GameState& from, GameState& to) {
    to.Money = from.Money;
    for (int i = 1; i <= 3; ++i) {
        to.WinCount[i] = from.WinCount[i];
        to.LostCount[i] = from.LostCount[i];
        to.DrawCount[i] = from.DrawCount[i];
    }
    for (int j = 1; j <= 9; ++j)
        to.YakuCount[j] = from.YakuCount[j];
}

// Only plain text is ours: a list or a typed value (@Variant, @ByteArray) is treated as damaged.
QString StoredText(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

} // namespace

SettingsStore::SettingsStore(const QString& configFolder)
    : file_(configFolder + QStringLiteral("/Vk/Vk.ini")) {}

QString SettingsStore::DefaultConfigFolder() {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return folder.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : folder;
}

StoreNotice SettingsStore::LoadData(GameState& state) const {
    GameState loaded; // the 19 values, applied only once the whole file is known to be sound
    bool unreadable = false;
    {
        QSettings settings(file_, QSettings::IniFormat);
        settings.beginGroup(kSection);
        loaded.Money = ParseMoney(StoredText(settings, QStringLiteral("Money"))).value_or(0);
        ForEachCounter(loaded, [&](const QString& key, Counter& counter) {
            counter = ParseCounter(StoredText(settings, key)).value_or(0);
        });
        settings.endGroup();
        settings.allKeys(); // parses every section, so that damage anywhere shows in status()
        unreadable = settings.status() != QSettings::NoError && QFileInfo::exists(file_);
    }
    StoreNotice notice(file_);
    if (unreadable) {
        notice = SetAside();
        loaded = GameState{};
    }
    CopyStoredFields(loaded, state);
    return notice;
}

StoreNotice SettingsStore::SaveData(const GameState& state) const {
    return Write(StoredValues(state, true));
}

StoreNotice SettingsStore::SaveStatistics(const GameState& state) const {
    return Write(StoredValues(state, false));
}

SettingsStore::Values SettingsStore::StoredValues(const GameState& state, bool withMoney) {
    Values values;
    if (withMoney)
        values.emplace_back(QStringLiteral("Money"), QString::number(state.Money));
    ForEachCounter(state, [&](const QString& key, Counter counter) {
        values.emplace_back(key, QString::number(counter));
    });
    return values;
}

StoreNotice SettingsStore::Write(const Values& values) const {
    // QSettings would drop what it cannot parse and write the rest back: keep the damaged file first.
    StoreNotice notice = SetAsideIfUnreadable();
    if (notice.unreadable && notice.keptAs.isEmpty()) {
        notice.notSaved = true;
        return notice;
    }
    QSettings settings(file_, QSettings::IniFormat);
    settings.beginGroup(kSection);
    // QSettings keeps unwritten changes in memory for the file, reads them back and writes them with
    // any later save; a failed write must leave it holding what the file holds.
    std::vector<QVariant> before;
    before.reserve(values.size());
    for (const auto& [key, text] : values) {
        before.push_back(settings.value(key));
        settings.setValue(key, text);
    }
    settings.sync(); // through a temporary file and a rename: all values or none
    if (settings.status() == QSettings::NoError)
        return notice;
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (before[k].isValid())
            settings.setValue(values[k].first, before[k]);
        else
            settings.remove(values[k].first);
    }
    notice.notSaved = true;
    return notice;
}

StoreNotice SettingsStore::SetAsideIfUnreadable() const {
    bool unreadable = false;
    {
        const QSettings settings(file_, QSettings::IniFormat);
        settings.allKeys();
        unreadable = settings.status() != QSettings::NoError && QFileInfo::exists(file_);
    }
    return unreadable ? SetAside() : StoreNotice(file_);
}

// Renames the file to the first free name of Vk.ini.bak, Vk.ini.bak2, ...; an earlier copy is never
// replaced. Renaming also works for a file we cannot read, and leaves no damaged file behind to
// report again at the next load.
StoreNotice SettingsStore::SetAside() const {
    StoreNotice notice(file_);
    notice.unreadable = true;
    for (int n = 1; n <= kMaxSetAsideNames; ++n) {
        const QString name = file_ + QStringLiteral(".bak") + (n == 1 ? QString() : QString::number(n));
        const QFileInfo target(name);
        if (target.exists() || target.isSymLink())
            continue;
        if (QDir().rename(file_, name)) {
            notice.keptAs = name;
            break;
        }
        if (!QFileInfo(name).exists())
            break; // not a name clash: renaming is impossible here
    }
    return notice;
}

StoreNotice LoadData(GameState& state) {
    return SettingsStore().LoadData(state);
}

StoreNotice SaveData(const GameState& state) {
    return SettingsStore().SaveData(state);
}

} // namespace varnok
