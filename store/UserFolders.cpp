/*
 * Finds the user's home and XDG base folders as raw byte strings, and turns such a path into text
 * for showing. HomeFolder takes a non-empty HOME, else the password-database entry for the real
 * user id. Each Config/Data/State/Cache folder takes its XDG variable only when it is absolute;
 * otherwise it joins a fixed relative name onto HomeFolder with JoinPath. DisplayPath stands
 * apart: it decodes the whole path as UTF-8 and walks it byte by byte only when that decoding
 * fails.
 */
#include "store/UserFolders.h"

#include <QStringDecoder>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace varnok {
namespace {

std::optional<std::string> Environment(const char* name) {
    const char* value = std::getenv(name);
    // An empty variable counts as unset, so a bare "HOME=" falls through to the password database.
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    return std::string(value);
}

std::optional<std::string> BaseFolder(const char* variable, const char* underHome) {
    // front() always has a character here because Environment never returns an empty string. A
    // relative value such as "cfg" is ignored.
    if (std::optional<std::string> folder = Environment(variable); folder && folder->front() == '/')
        return folder;
    if (std::optional<std::string> home = HomeFolder())
        return JoinPath(*home, underHome);
    return std::nullopt;
}

} // namespace

std::optional<std::string> HomeFolder() {
    if (std::optional<std::string> home = Environment("HOME"))
        return home;
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf returns -1 when no limit is known; the buffer then gets 16384 bytes.
    std::vector<char> buffer(static_cast<std::size_t>(size > 0 ? size : 16384));
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r can return 0 with found left null when there is no entry, so both checks are
    // needed.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || found == nullptr ||
        found->pw_dir == nullptr || *found->pw_dir == '\0')
        return std::nullopt;
    return std::string(found->pw_dir);
}

std::optional<std::string> ConfigFolder() {
    return BaseFolder("XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> DataFolder() {
    return BaseFolder("XDG_DATA_HOME", ".local/share");
}

std::optional<std::string> StateFolder() {
    return BaseFolder("XDG_STATE_HOME", ".local/state");
}

std::optional<std::string> CacheFolder() {
    return BaseFolder("XDG_CACHE_HOME", ".cache");
}

std::string JoinPath(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    // "/home/a" and "/home/a/" both give "/home/a/x" for "x"; an empty folder returns the name
    // alone.
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

QString DisplayPath(const std::string& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString whole = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!decoder.hasError())
        return whole;
    // Byte by byte: each valid sequence decoded, each stray byte written out.
    QString shown;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        // The lead byte gives the sequence length, e.g. 0xC3 >> 5 == 6 gives 2. A continuation
        // byte (10xxxxxx) or 0xF8 and above gives 0 and is escaped.
        const std::size_t length = byte < 0x80         ? 1
                                   : (byte >> 5) == 6  ? 2
                                   : (byte >> 4) == 14 ? 3
                                   : (byte >> 3) == 30 ? 4
                                                       : 0;
        // A sequence that runs past the end, or that the decoder rejects, escapes only its first
        // byte, and the walk resumes at the next byte.
        if (length > 0 && i + length <= bytes.size()) {
            QStringDecoder one(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString part = one.decode(QByteArrayView(bytes.data() + i, static_cast<qsizetype>(length)));
            if (!one.hasError()) {
                shown += part;
                i += length;
                continue;
            }
        }
        // Two upper-case hex digits, zero-padded: 0xFF gives "\xFF" and 0x09 gives "\x09".
        shown +=
            QStringLiteral("\\x") + QString::number(byte, 16).toUpper().rightJustified(2, QLatin1Char('0'));
        ++i;
    }
    return shown;
}

} // namespace varnok
