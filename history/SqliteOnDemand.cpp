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

} // namespace

// Each definition looks its function up once (the static's initialisation is thread-safe) and falls back
// to what SQLite itself answers for a call it cannot serve.
#define VARNOK_SQLITE_REAL(name) static auto* const real = Find<decltype(name)>(#name)

extern "C" {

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

int sqlite3_close(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_close);
    return real != nullptr ? real(db) : SQLITE_OK; // nothing was opened
}

int sqlite3_close_v2(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_close_v2);
    return real != nullptr ? real(db) : SQLITE_OK;
}

const char* sqlite3_errmsg(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_errmsg);
    return real != nullptr ? real(db) : MissingText();
}

const char* sqlite3_errstr(int rc) {
    VARNOK_SQLITE_REAL(sqlite3_errstr);
    return real != nullptr ? real(rc) : MissingText();
}

int sqlite3_extended_errcode(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_extended_errcode);
    return real != nullptr ? real(db) : SQLITE_CANTOPEN;
}

int sqlite3_extended_result_codes(sqlite3* db, int on) {
    VARNOK_SQLITE_REAL(sqlite3_extended_result_codes);
    return real != nullptr ? real(db, on) : SQLITE_MISUSE;
}

int sqlite3_system_errno(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_system_errno);
    return real != nullptr ? real(db) : 0;
}

int sqlite3_busy_timeout(sqlite3* db, int ms) {
    VARNOK_SQLITE_REAL(sqlite3_busy_timeout);
    return real != nullptr ? real(db, ms) : SQLITE_MISUSE;
}

int sqlite3_db_readonly(sqlite3* db, const char* name) {
    VARNOK_SQLITE_REAL(sqlite3_db_readonly);
    return real != nullptr ? real(db, name) : -1;
}

// Variadic: the options used here take an int to set and where to write the value now in force.
int sqlite3_db_config(sqlite3* db, int option, ...) {
    VARNOK_SQLITE_REAL(sqlite3_db_config);
    va_list arguments;
    va_start(arguments, option);
    const int value = va_arg(arguments, int);
    int* const now = va_arg(arguments, int*);
    va_end(arguments);
    return real != nullptr ? real(db, option, value, now) : SQLITE_MISUSE;
}

void sqlite3_interrupt(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_interrupt);
    if (real != nullptr)
        real(db);
}

int sqlite3_exec(sqlite3* db, const char* sql, int (*callback)(void*, int, char**, char**), void* context,
                 char** error) {
    VARNOK_SQLITE_REAL(sqlite3_exec);
    return real != nullptr ? real(db, sql, callback, context, error) : SQLITE_MISUSE;
}

sqlite3_int64 sqlite3_last_insert_rowid(sqlite3* db) {
    VARNOK_SQLITE_REAL(sqlite3_last_insert_rowid);
    return real != nullptr ? real(db) : 0;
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

int sqlite3_step(sqlite3_stmt* statement) {
    VARNOK_SQLITE_REAL(sqlite3_step);
    return real != nullptr ? real(statement) : SQLITE_MISUSE;
}

int sqlite3_reset(sqlite3_stmt* statement) {
    VARNOK_SQLITE_REAL(sqlite3_reset);
    return real != nullptr ? real(statement) : SQLITE_OK;
}

int sqlite3_finalize(sqlite3_stmt* statement) {
    VARNOK_SQLITE_REAL(sqlite3_finalize);
    return real != nullptr ? real(statement) : SQLITE_OK;
}

int sqlite3_clear_bindings(sqlite3_stmt* statement) {
    VARNOK_SQLITE_REAL(sqlite3_clear_bindings);
    return real != nullptr ? real(statement) : SQLITE_OK;
}

int sqlite3_bind_int(sqlite3_stmt* statement, int index, int value) {
    VARNOK_SQLITE_REAL(sqlite3_bind_int);
    return real != nullptr ? real(statement, index, value) : SQLITE_MISUSE;
}

int sqlite3_bind_int64(sqlite3_stmt* statement, int index, sqlite3_int64 value) {
    VARNOK_SQLITE_REAL(sqlite3_bind_int64);
    return real != nullptr ? real(statement, index, value) : SQLITE_MISUSE;
}

int sqlite3_bind_double(sqlite3_stmt* statement, int index, double value) {
    VARNOK_SQLITE_REAL(sqlite3_bind_double);
    return real != nullptr ? real(statement, index, value) : SQLITE_MISUSE;
}

int sqlite3_bind_null(sqlite3_stmt* statement, int index) {
    VARNOK_SQLITE_REAL(sqlite3_bind_null);
    return real != nullptr ? real(statement, index) : SQLITE_MISUSE;
}

int sqlite3_column_count(sqlite3_stmt* statement) {
    VARNOK_SQLITE_REAL(sqlite3_column_count);
    return real != nullptr ? real(statement) : 0;
}

int sqlite3_column_type(sqlite3_stmt* statement, int column) {
    VARNOK_SQLITE_REAL(sqlite3_column_type);
    return real != nullptr ? real(statement, column) : SQLITE_NULL;
}

int sqlite3_column_int(sqlite3_stmt* statement, int column) {
    VARNOK_SQLITE_REAL(sqlite3_column_int);
    return real != nullptr ? real(statement, column) : 0;
}

sqlite3_int64 sqlite3_column_int64(sqlite3_stmt* statement, int column) {
    VARNOK_SQLITE_REAL(sqlite3_column_int64);
    return real != nullptr ? real(statement, column) : 0;
}

double sqlite3_column_double(sqlite3_stmt* statement, int column) {
    VARNOK_SQLITE_REAL(sqlite3_column_double);
    return real != nullptr ? real(statement, column) : 0.0;
}

const unsigned char* sqlite3_column_text(sqlite3_stmt* statement, int column) {
    VARNOK_SQLITE_REAL(sqlite3_column_text);
    return real != nullptr ? real(statement, column) : nullptr;
}

} // extern "C"
