// One SQLite file, worked with records. Names are always quoted and values always bound, so neither can
// change a statement. A statement that fails is logged, and gives false or nothing.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "legacy/utils/Record.h"

struct sqlite3;

namespace moonharbor::legacy {

using Rows = std::vector<Record>;

/// `name` as SQL writes the name of a table or a column.
std::string quoteName(std::string_view name);

class FySqlite {
public:
    enum class OnConflict { Fail, Replace };

    FySqlite();

    /// Creates the file when there is none.
    bool open(const std::string& dbName);
    void close() { db_.reset(); }
    bool isOpen() const { return db_ != nullptr; }

    /// Runs one statement, with `arguments` in place of its question marks.
    std::optional<Rows> execute(const std::string& sqlStr, const std::vector<Value>& arguments = {});

    bool insert(const std::string& tbName, const Record& values, OnConflict onConflict = OnConflict::Fail);

    // These act on the rows that hold every value of `where`.
    bool update(const std::string& tbName, const Record& fields, const Record& where);
    bool remove(const std::string& tbName, const Record& where);
    std::optional<std::int64_t> count(const std::string& tbName, const Record& where);

    /// Every column when `fields` is empty.
    std::optional<Rows> find(const std::string& tbName, const std::vector<std::string>& fields,
                             const Record& where);

private:
    std::optional<Rows> executeWhere(std::string sql, const Record& where, std::vector<Value> arguments = {});

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace moonharbor::legacy
