/*
 * Wraps a SQLite connection and its statements so that both are released automatically and error
 * codes become exceptions. A query prepares a statement, binds its values in order and hands back
 * Rows, which does no work until next() steps it. Rows must be gone before the Database, as
 * sqlite3_close refuses while statements are open.
 */
#include "devserver/store/Database.h"

#include <stdexcept>

#include <fmt/core.h>
#include <sqlite3.h>

namespace moonharbor::devserver {
namespace {

// ROW and DONE are how a step reports success, so they pass through for next() to compare.
int checked(int code) {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    throw std::runtime_error(fmt::format("accounts database: {}", sqlite3_errstr(code)));
}

}  // namespace

Database::Rows::Rows(sqlite3* database, const char* sql) : statement_(nullptr, sqlite3_finalize) {
    sqlite3_stmt* statement = nullptr;
    checked(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
    statement_.reset(statement);
}

void Database::Rows::bind(std::int64_t value) {
    // SQLite numbers parameters from 1, hence the increment before use.
    checked(sqlite3_bind_int64(statement_.get(), ++bound_, value));
}

/// As a blob, since SQLite leaves the handling of text with NUL bytes undefined.
void Database::Rows::bind(std::string_view value) {
    // A null pointer would bind NULL instead of an empty blob.
    const char* bytes = value.empty() ? "" : value.data();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, since Rows may outlive a temporary argument
    // such as a digest.
    checked(sqlite3_bind_blob64(statement_.get(), ++bound_, bytes, value.size(), SQLITE_TRANSIENT));
}

bool Database::Rows::next() {
    return checked(sqlite3_step(statement_.get())) == SQLITE_ROW;
}

std::int64_t Database::Rows::wide(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

// A NULL column has zero bytes and gives an empty string.
std::string Database::Rows::text(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), column));
    return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close) {
    sqlite3* handle = nullptr;
    const int code = sqlite3_open(path.empty() ? ":memory:" : path.c_str(), &handle);
    // Owned before the check, because a failed open can still return a handle that needs closing.
    handle_.reset(handle);
    checked(code);
    runScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA busy_timeout = 1000");
}

void Database::runScript(const char* sql) {
    checked(sqlite3_exec(handle_.get(), sql, nullptr, nullptr, nullptr));
}

bool Database::transaction(const std::function<bool()>& work) {
    // Takes the write lock at once, so what `work` reads cannot be outdated by another writer. A
    // nested call throws here.
    runScript("BEGIN IMMEDIATE");
    try {
        const bool keep = work();
        runScript(keep ? "COMMIT" : "ROLLBACK");
        return keep;
    } catch (...) {
        // Unchecked, so that a failing rollback does not replace the original exception.
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

bool Database::changedAny() const {
    return sqlite3_changes(handle_.get()) > 0;
}

}  // namespace moonharbor::devserver
