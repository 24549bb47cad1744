#pragma once
// The journal's tables and their versions. The file carries its version in PRAGMA user_version; each
// step below brings a file from one version to the next in one transaction, so a file of any earlier
// version reaches the current one step by step, and a step that fails leaves the file as it was.

#include <sqlite3.h>

namespace varnok::history {

inline constexpr int kSchemaVersion = 6;
// Games in one row of the chart's summary (chart_blocks).
inline constexpr int kChartBlock = 32;

// The file's version, or -1 when it cannot be read (not a database, damaged).
int SchemaVersion(sqlite3* db);
// Runs the steps from the file's version up to `target` (tests stop at an earlier one). SQLITE_OK,
// or the error of the step that failed.
int Migrate(sqlite3* db, int target = kSchemaVersion);

} // namespace varnok::history
