/*
 * Keeps four window choices, each in its own preference file named by the constants below, and
 * fits a remembered window back onto the screens. Read and Keep share one pattern. An empty config
 * folder means nothing is read or written, and a missing file is silent. A failed read or write
 * warns with its reason, and content the parser refuses warns once. ReadWindowChoices turns a
 * missing or refused maximised or full-screen file into false and leaves zoom and place empty.
 * PlaceOnScreens works on geometry alone.
 */
#include "app/WindowChoices.h"

#include "screens/StoreMessages.h"
#include "store/PreferenceFile.h"
#include "store/UserFolders.h"
#include "ui/ZoomSteps.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cstdio>

namespace varnok {
namespace {

constexpr char kZoom[] = "zoom";
constexpr char kMaximised[] = "maximised";
constexpr char kFullScreen[] = "full-screen";
constexpr char kTablePlace[] = "table-place";

void Warn(const QString& message) {
    qWarning("%s", qUtf8Printable(message));
}

// The file's value, or nullopt (said on standard error when the file was there but no choice).
template <typename T, typename Parse>
std::optional<T> Read(const std::string& configFolder, const char* name, Parse parse) {
    // No path is built for an empty folder; Keep likewise returns false there without a warning.
    if (configFolder.empty())
        return std::nullopt;
    const std::string path = PreferencePath(configFolder, name);
    const PreferenceRead read = ReadPreference(path);
    if (read.state == PreferenceRead::State::Missing)
        return std::nullopt;
    if (read.state == PreferenceRead::State::Failed) {
        Warn(QCoreApplication::translate("Preferences", "表示の設定ファイル %1 を読めませんでした（%2）。")
                 .arg(DisplayPath(path), FailureText(read.failure)));
        return std::nullopt;
    }
    // A Damaged state falls through to the same "unusable" warning as a value the parser refuses.
    if (read.state == PreferenceRead::State::Read)
        if (std::optional<T> value = parse(read.value))
            return value;
    Warn(QCoreApplication::translate("Preferences", "表示の設定ファイル %1 の内容は使えません。")
             .arg(DisplayPath(path)));
    return std::nullopt;
}

std::optional<bool> YesNo(const std::string& text) {
    if (text == "yes" || text == "no")
        return text == "yes";
    return std::nullopt;
}

std::optional<QPoint> Place(const std::string& text) {
    int x = 0;
    int y = 0;
    int used = 0;
    // Two integers and nothing else, of a size a screen could have.
    if (std::sscanf(text.c_str(), "%d,%d%n", &x, &y, &used) != 2 ||
        static_cast<std::size_t>(used) != text.size())
        return std::nullopt;
    if (std::abs(x) > 100000 || std::abs(y) > 100000)
        return std::nullopt;
    return QPoint(x, y);
}

bool Keep(const std::string& configFolder, const char* name, const std::string& value) {
    if (configFolder.empty())
        return false;
    const std::string path = PreferencePath(configFolder, name);
    const std::optional<FileFailure> failure = WritePreference(path, value);
    if (!failure)
        return true;
    Warn(QCoreApplication::translate("Preferences", "表示の設定ファイル %1 に書けませんでした（%2）。")
             .arg(DisplayPath(path), FailureText(*failure)));
    return false;
}

} // namespace

WindowChoices ReadWindowChoices(const std::string& configFolder) {
    WindowChoices choices;
    choices.zoom = Read<double>(configFolder, kZoom, [](const std::string& text) { return ZoomNamed(text); });
    choices.maximised = Read<bool>(configFolder, kMaximised, YesNo).value_or(false);
    choices.fullScreen = Read<bool>(configFolder, kFullScreen, YesNo).value_or(false);
    choices.tablePlace = Read<QPoint>(configFolder, kTablePlace, Place);
    return choices;
}

bool KeepZoom(const std::string& configFolder, double zoom) {
    return Keep(configFolder, kZoom, ZoomText(zoom));
}

bool KeepTableState(const std::string& configFolder, bool maximised, bool fullScreen) {
    // The first result is held aside so the second file is always written even when the first
    // fails; true only if both succeed.
    const bool kept = Keep(configFolder, kMaximised, maximised ? "yes" : "no");
    return Keep(configFolder, kFullScreen, fullScreen ? "yes" : "no") && kept;
}

bool KeepTablePlace(const std::string& configFolder, QPoint place) {
    // Writes the "x,y" form Place reads back, such as "-1920,0".
    return Keep(configFolder, kTablePlace, std::to_string(place.x()) + ',' + std::to_string(place.y()));
}

std::optional<QPoint> PlaceOnScreens(QPoint place, QSize size, const std::vector<QRect>& screens) {
    if (screens.empty())
        return std::nullopt;
    const QRect wanted(place, size);
    // nearest starts at LLONG_MAX, so the first screen is always taken at first; the strict
    // comparison keeps the earlier screen on a tie.
    const QRect* best = &screens.front();
    long long nearest = LLONG_MAX;
    for (const QRect& screen : screens) {
        if (screen.contains(wanted))
            return place;
        // The distance from the window's corner to the screen: zero when the corner is on it.
        const long long dx = std::max({screen.left() - place.x(), 0, place.x() - screen.right()});
        const long long dy = std::max({screen.top() - place.y(), 0, place.y() - screen.bottom()});
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            best = &screen;
        }
    }
    // Moved the least onto that screen; a window larger than it keeps its top left corner on it.
    const int x = std::max(best->left(), std::min(place.x(), best->right() + 1 - size.width()));
    const int y = std::max(best->top(), std::min(place.y(), best->bottom() + 1 - size.height()));
    return QPoint(x, y);
}

} // namespace varnok
