/*
 * Puts table-level work on top of one FySqlite connection. Calls on rows are handed straight to
 * it, while calls on the shape of a table build their SQL here and run it through execute(). Both
 * ways pass through store(), which checks that a database is open, so open() has to come first.
 * checkTb() joins the pieces: it reads the present columns, then creates the table or adds what is
 * missing.
 */
#include "legacy/db/FyDB.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace moonharbor::legacy {
namespace {

// Only the name is quoted; type and constraint enter the SQL as they are. Name "id" with type
// "INTEGER" gives `id` INTEGER.
std::string define(const Column& column) {
    return fmt::format("{} {} {}", quoteName(column.name), column.type, column.constraint);
}

}  // namespace

FyDB::FyDB() {
    trace("instance>>>");
}

FySqlite& FyDB::store() {
    require(isOpen(), "open db first");
    return sqlite_;
}

bool FyDB::open(const std::string& dbName, const std::string& dbPath) {
    // With a database already open, the arguments are ignored and the result is true. The name is
    // stored only after a successful opening.
    if (!isOpen() && sqlite_.open(dbPath + dbName)) dbName_ = dbPath + dbName;
    return isOpen();
}

bool FyDB::insert(const std::string& tbName, const Record& values) {
    return store().insert(tbName, values);
}

bool FyDB::replace(const std::string& tbName, const Record& values) {
    return store().insert(tbName, values, FySqlite::OnConflict::Replace);
}

bool FyDB::update(const std::string& tbName, const Record& fields, const Record& where) {
    return store().update(tbName, fields, where);
}

bool FyDB::delete_(const std::string& tbName, const Record& where) {
    return store().remove(tbName, where);
}

std::optional<std::int64_t> FyDB::count(const std::string& tbName, const Record& where) {
    return store().count(tbName, where);
}

std::optional<Rows> FyDB::find(const std::string& tbName, const std::vector<std::string>& fields,
                               const Record& where) {
    return store().find(tbName, fields, where);
}

std::optional<Rows> FyDB::execute(const std::string& sqlStr, const std::vector<Value>& arguments) {
    return store().execute(sqlStr, arguments);
}

std::optional<Rows> FyDB::showTb(const std::string& tbName) {
    return execute(fmt::format("PRAGMA table_info({})", quoteName(tbName)));
}

bool FyDB::createTb(const std::string& tbName, const std::vector<Column>& fields) {
    std::string columns;
    for (const Column& column : fields) {
        columns += (columns.empty() ? "" : ",") + define(column);
    }
    return execute(fmt::format("create table if not exists {}({})", quoteName(tbName), columns)).has_value();
}

bool FyDB::addColumn(const std::string& tbName, const Column& column) {
    return execute(fmt::format("alter table {} add column {}", quoteName(tbName), define(column)))
        .has_value();
}

bool FyDB::checkTb(const std::string& tbName, const std::vector<Column>& conf) {
    // A failed query is treated like a missing table. That does no harm to an existing one, since
    // createTb() says "if not exists".
    const Rows present = showTb(tbName).value_or(Rows{});
    if (present.empty()) return createTb(tbName, conf);

    bool isComplete = true;
    for (const Column& column : conf) {
        const auto describesIt = [&](const Record& row) { return row.at("name") == Value(column.name); };
        // A refused column does not stop the loop, so the others are still added. SQLite refuses
        // to add a PRIMARY KEY or UNIQUE column to an existing table.
        if (std::ranges::none_of(present, describesIt) && !addColumn(tbName, column)) isComplete = false;
    }
    return isComplete;
}

}  // namespace moonharbor::legacy
