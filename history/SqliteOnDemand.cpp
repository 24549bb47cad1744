// SQLite, loaded when the journal or the history window first opens a database rather than before
// `main`: the title's first paint needs none of it (a quarter of a megabyte mapped and relocated at every
// start). Each of SQLite's functions that the game calls is defined here under its own name, so that
// callers stay plain SQLite; the first call of each finds the library's own by name. The program does
// not link the library, so these are the only definitions it sees, and the library, loaded with
// RTLD_LOCAL, keeps calling its own.
//
// Without the library every database fails to open, with the loader's reason as SQLite's message; no
// other function can be reached without an open database.
#include <sqlite3.h>

#include <dlfcn.h>

#include <cstdarg>
#include <string>
#include <type_traits>
#include <utility>

namespace {

constexpr const char* kLibraryFile = "libsqlite3.so.0"; // its soname since SQLite 3.0

struct Library {
    void* handle = nullptr;
    std::string error; // why it is missing

    Library() {
        dlerror(); // a fault left from an earlier call is not ours
        handle = dlopen(kLibraryFile, RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            const char* said = dlerror();
            error = said != nullptr ? said : std::string(kLibraryFile) + ": not loaded";
        }
    }
};

// Once for the run, from whichever thread comes first.
const Library& Loaded() {
    static const Library library;
    return library;
}

// The library's own definition of a function declared by sqlite3.h, or null when it is missing.
template <typename Function> Function* Find(const char* name) {
    const Library& library = Loaded();
    return library.handle == nullptr ? nullptr : reinterpret_cast<Function*>(dlsym(library.handle, name));
}

const char* MissingText() {
    return Loaded().error.c_str();
}

// Calls the library's own `Self` (looked up once: the static's initialisation is thread-safe), or
// answers `fallback`, what SQLite itself answers for a call it cannot serve.
template <auto Self, typename... Args>
auto Forward(const char* name, decltype(Self(std::declval<Args>()...)) fallback, Args... args) {
    static auto* const real = Find<std::remove_pointer_t<decltype(Self)>>(name);
    return real != nullptr ? real(args...) : fallback;
}

} // namespace

#define VARNOK_SQLITE_FORWARD(name, fallback, ...) Forward<&name>(#name, fallback, __VA_ARGS__)
#define VARNOK_SQLITE_REAL(name) static auto* const real = Find<decltype(name)>(#name)

extern "C" {

// Those that fill in a handle, or return nothing, or take a variable list, are written out.

int sqlite3_open(const char* file, sqlite3** db) {
    VARNOK_SQLITE_REAL(sqlite3_open);
    if (real != nullptr)
        return real(file, db);
    *db = nullptr;
    return SQLITE_CANTOPEN;
}

int sqlite3_open_v2(const char* file, sqlite3** db, int flags, const char* vfs) {
    VARNOK_SQLITE_REAL(sqlite3_open_v2);
    if (real != nullptr)
        return real(file, db, flags, vfs);
    *db = nullptr;
    return SQLITE_CANTOPEN;
}

int sqlite3_prepare_v2(sqlite3* db, const char* sql, int bytes, sqlite3_stmt** statement, const char** tail) {
    VARNOK_SQLITE_REAL(sqlite3_prepare_v2);
    if (real != nullptr)
        return real(db, sql, bytes, statement, tail);
    *statement = nullptr;
    return SQLITE_MISUSE;
}

int sqlite3_prepare_v3(sqlite3* db, const char* sql, int bytes, unsigned int flags, sqlite3_stmt** statement,
                       const char** tail) {
    VARNOK_SQLITE_REAL(sqlite3_prepare_v3);
    if (real != nullptr)
        return real(db, sql, bytes, flags, statement, tail);
    *statement = nullptr;
    return SQLITE_MISUSE;
}

void sqlite3_interrupt(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_interrupt);
    if (real != nullptr)
        real(db);
}

// The options used here take an int to set and where to write the value now in force.
int sqlite3_db_config(sqlite3* db, int option, ...) {
    VARNOK_SQLITE_REAL(sqlite3_db_config);
    va_list arguments;
    va_start(arguments, option);
    const int value = va_arg(arguments, int);
    int* const now = va_arg(arguments, int*);
    va_end(arguments);
    return real != nullptr ? real(db, option, value, now) : SQLITE_MISUSE;
}

// Nothing was opened without the library: closing it is done.
int sqlite3_close(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_close, SQLITE_OK, db);
}
int sqlite3_close_v2(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_close_v2, SQLITE_OK, db);
}

const char* sqlite3_errmsg(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_errmsg, MissingText(), db);
}
const char* sqlite3_errstr(int rc) {
    return VARNOK_SQLITE_FORWARD(sqlite3_errstr, MissingText(), rc);
}
int sqlite3_extended_errcode(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_extended_errcode, SQLITE_CANTOPEN, db);
}
int sqlite3_extended_result_codes(sqlite3* db, int on) {
    return VARNOK_SQLITE_FORWARD(sqlite3_extended_result_codes, SQLITE_MISUSE, db, on);
}
int sqlite3_system_errno(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_system_errno, 0, db);
}
int sqlite3_busy_timeout(sqlite3* db, int ms) {
    return VARNOK_SQLITE_FORWARD(sqlite3_busy_timeout, SQLITE_MISUSE, db, ms);
}
int sqlite3_db_readonly(sqlite3* db, const char* name) {
    return VARNOK_SQLITE_FORWARD(sqlite3_db_readonly, -1, db, name);
}
int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context,
                 char** error) {
    return VARNOK_SQLITE_FORWARD(sqlite3_exec, SQLITE_MISUSE, db, sql, callback, context, error);
}
sqlite3_int64 sqlite3_last_insert_rowid(sqlite3* db) {
    return VARNOK_SQLITE_FORWARD(sqlite3_last_insert_rowid, 0, db);
}

int sqlite3_step(sqlite3_stmt* s) {
    return VARNOK_SQLITE_FORWARD(sqlite3_step, SQLITE_MISUSE, s);
}
int sqlite3_reset(sqlite3_stmt* s) {
    return VARNOK_SQLITE_FORWARD(sqlite3_reset, SQLITE_OK, s);
}
int sqlite3_finalize(sqlite3_stmt* s) {
    return VARNOK_SQLITE_FORWARD(sqlite3_finalize, SQLITE_OK, s);
}
int sqlite3_clear_bindings(sqlite3_stmt* s) {
    return VARNOK_SQLITE_FORWARD(sqlite3_clear_bindings, SQLITE_OK, s);
}
int sqlite3_bind_int(sqlite3_stmt* s, int i, int value) {
    return VARNOK_SQLITE_FORWARD(sqlite3_bind_int, SQLITE_MISUSE, s, i, value);
}
int sqlite3_bind_int64(sqlite3_stmt* s, int i, sqlite3_int64 value) {
    return VARNOK_SQLITE_FORWARD(sqlite3_bind_int64, SQLITE_MISUSE, s, i, value);
}
int sqlite3_bind_double(sqlite3_stmt* s, int i, double value) {
    return VARNOK_SQLITE_FORWARD(sqlite3_bind_double, SQLITE_MISUSE, s, i, value);
}
int sqlite3_bind_null(sqlite3_stmt* s, int i) {
    return VARNOK_SQLITE_FORWARD(sqlite3_bind_null, SQLITE_MISUSE, s, i);
}
int sqlite3_column_count(sqlite3_stmt* s) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_count, 0, s);
}
int sqlite3_column_type(sqlite3_stmt* s, int c) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_type, SQLITE_NULL, s, c);
}
int sqlite3_column_int(sqlite3_stmt* s, int c) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_int, 0, s, c);
}
sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* s, int c) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_int64, 0, s, c);
}
double sqlite3_column_double(sqlite3_stmt* s, int c) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_double, 0.0, s, c);
}
const unsigned char* sqlite3_column_text(sqlite3_stmt* s, int c) {
    return VARNOK_SQLITE_FORWARD(sqlite3_column_text, nullptr, s, c);
}

} // extern "C"
