// A thin, typed layer over SQLite. Values are only ever bound, never written into a statement.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace moonharbor::devserver {

/// Every failure throws std::runtime_error.
class Database {
public:
    class Rows {
    public:
        /// Moves to the next row; false when there is none.
        bool next();

        std::int64_t wide(int column) const;
        int integer(int column) const { return static_cast<int>(wide(column)); }
        std::string text(int column) const;

    private:
        friend class Database;

        Rows(sqlite3* database, const char* sql);
        void bind(std::int64_t value);
        void bind(std::string_view value);

        std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
        int bound_ = 0;
    };

    /// An empty path keeps everything in memory.
    explicit Database(const std::string& path);

    /// Several statements, without values.
    void runScript(const char* sql);

    Rows query(const char* sql, const auto&... values) {
        Rows rows(handle_.get(), sql);
        (rows.bind(values), ...);
        return rows;
    }

    /// True when the statement changed a row.
    bool change(const char* sql, const auto&... values) {
        query(sql, values...).next();
        return changedAny();
    }

    /// Keeps all that `work` did when it answers true, and nothing of it otherwise.
    bool transaction(const std::function<bool()>& work);

private:
    bool changedAny() const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace moonharbor::devserver
