#include "store/PreferenceFile.h"

#include "store/UserFolders.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace varnok {
namespace {

bool PrintableLine(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

} // namespace

std::string PreferencePath(const std::string& configFolder, const std::string& name) {
    if (configFolder.empty())
        return {};
    return JoinPath(JoinPath(configFolder, "Vk"), name);
}

PreferenceRead ReadPreference(const std::string& path, FileSystem& fs) {
    PreferenceRead read;
    if (path.empty())
        return read;
    const FileContent content = ReadWholeFile(fs, path, kPreferenceCap);
    if (content.state == FileContent::State::Missing)
        return read;
    if (content.state == FileContent::State::Failed) {
        read.state = PreferenceRead::State::Failed;
        read.failure = content.failure;
        return read;
    }
    std::string_view line = content.bytes;
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r')) // kept by an editor that ends lines with CR LF
        line.remove_suffix(1);
    if (content.oversize || !PrintableLine(line)) {
        read.state = PreferenceRead::State::Damaged;
        return read;
    }
    read.state = PreferenceRead::State::Read;
    read.value = line;
    return read;
}

std::optional<FileFailure> WritePreference(const std::string& path, std::string_view value, FileSystem& fs) {
    if (path.empty())
        return FileFailure{FileStep::Create, ENOENT};
    std::error_code ignored; // a folder that cannot be made fails the write below, with its errno
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::string bytes(value);
    bytes += '\n';
    const FileWritten written = ReplaceFile(fs, path, bytes);
    if (!written.inPlace)
        return written.failure;
    return std::nullopt; // a folder that could not be synced only delays the entry reaching the disk
}

} // namespace varnok
