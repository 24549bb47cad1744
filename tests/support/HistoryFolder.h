/*
 * A temporary folder for one test, removed with everything in it when the object goes. Path and
 * Journal only join names onto that folder. The static helpers read and write files, and read one
 * number from an SQLite file on a connection of their own, with no object needed.
 */
#pragma once
// A temporary folder for one test's journal, removed afterwards, and plain looks into the file.

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class HistoryFolder {
public:
    HistoryFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "varnok-history-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
    }
    // Each entry gets owner permissions back before remove_all, so a folder a test made unreadable
    // can still be entered and emptied; errors go to the ignored code, so the destructor never
    // throws.
    ~HistoryFolder() {
        std::error_code ignored;
        std::filesystem::permissions(folder_, std::filesystem::perms::owner_all, ignored);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_, ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(folder_, ignored);
    }
    HistoryFolder(const HistoryFolder&) = delete;
    HistoryFolder& operator=(const HistoryFolder&) = delete;

    const std::string& Folder() const { return folder_; }
    std::string Path(const std::string& name) const { return folder_ + "/" + name; }
    std::string Journal() const { return Path("varnok/history.sqlite"); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        // A file that cannot be opened reads as an empty string.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // One number from the file, read with a connection of its own.
    static long long Number(const std::string& path, const std::string& sql) {
        sqlite3* db = nullptr;
        long long value = -1;
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                value = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close_v2(db);
        return value;
    }

private:
    std::string folder_;
};
