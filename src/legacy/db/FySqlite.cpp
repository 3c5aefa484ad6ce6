/*
 * Turns records into SQL statements with bound values, and result rows back into records. The row
 * methods build their text with listNames(), which collects the values in the same order as the
 * names, and end in execute(), where preparing, binding, stepping and error reporting happen. Bind
 * and readColumn() translate between Value and SQLite's column types; a nested record travels as a
 * blob. The connection is owned by db_, and resetting it closes the file.
 */
#include "legacy/db/FySqlite.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "legacy/db/RecordBlob.h"

namespace moonharbor::legacy {
namespace {

// A visitor over Value, one overload for each alternative. Each returns SQLite's status, so
// execute() can stop at the first failure.
struct Bind {
    sqlite3_stmt* statement;
    int position;

    int operator()(std::monostate) const { return sqlite3_bind_null(statement, position); }
    int operator()(std::int64_t number) const { return sqlite3_bind_int64(statement, position, number); }
    int operator()(double number) const { return sqlite3_bind_double(statement, position, number); }

    int operator()(const std::string& text) const {
        // SQLITE_STATIC makes SQLite read the text in place, without a copy. This holds because
        // the arguments of execute() outlive the statement.
        return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    int operator()(const Record& record) const {
        const auto blob = toBlob(record);
        // The blob is a local that dies on return, so SQLite has to take its own copy here.
        return sqlite3_bind_blob64(statement, position, blob.data(), blob.size(), SQLITE_TRANSIENT);
    }
};

Value readColumn(sqlite3_stmt* statement, int column) {
    const int type = sqlite3_column_type(statement, column);
    if (type == SQLITE_NULL) return {};
    if (type == SQLITE_INTEGER) return std::int64_t{sqlite3_column_int64(statement, column)};
    if (type == SQLITE_FLOAT) return sqlite3_column_double(statement, column);

    // The pointer is fetched before the size, the order SQLite recommends, since fetching may
    // convert the value and change its length. For an empty value it may be null, which a span of
    // length 0 allows.
    const auto* data = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, column));
    const std::span bytes(data, sqlite3_column_bytes(statement, column));
    if (type == SQLITE_BLOB) {
        // A blob that does not decode as a record is not lost: it falls through and comes back as
        // a string of its raw bytes.
        if (auto record = fromBlob(bytes)) return std::move(*record);
    }
    return std::string(bytes.begin(), bytes.end());
}

Record readRow(sqlite3_stmt* statement) {
    Record row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        // Columns are keyed by name, so of two result columns with the same name the later one
        // wins. Give them aliases in a join.
        row[sqlite3_column_name(statement, column)] = readColumn(statement, column);
    }
    return row;
}

/// Lists the record's quoted names, each followed by `suffix`, and appends its values to `arguments`.
std::string listNames(const Record& record, std::string_view suffix, std::string_view separator,
                      std::vector<Value>& arguments) {
    std::vector<std::string> terms;
    for (const auto& [name, value] : record) {
        // Name and value are appended in the same pass, which keeps the n-th question mark and the
        // n-th argument together.
        terms.push_back(quoteName(name).append(suffix));
        arguments.push_back(value);
    }
    return fmt::format("{}", fmt::join(terms, separator));
}

}  // namespace

// Backquotes, because SQLite takes an unknown name in double quotes for a text.
std::string quoteName(std::string_view name) {
    std::string quoted = "`";
    for (const char character : name) {
        // A backquote inside the name is doubled, so a`b becomes `a``b` and cannot end the quoting
        // early.
        quoted.append(character == '`' ? 2 : 1, character);
    }
    return quoted + '`';
}

FySqlite::FySqlite() : db_(nullptr, sqlite3_close) {}

bool FySqlite::open(const std::string& dbName) {
    sqlite3* handle = nullptr;
    const int status = sqlite3_open(dbName.c_str(), &handle);
    // SQLite usually hands out a handle even when opening fails, and it must be closed too, so db_
    // takes it before the status is looked at.
    db_.reset(handle);
    // Opening reads nothing, so only a query shows whether the file is a database.
    if (status != SQLITE_OK || !execute("PRAGMA schema_version")) close();
    return isOpen();
}

std::optional<Rows> FySqlite::execute(const std::string& sqlStr, const std::vector<Value>& arguments) {
    sqlite3_stmt* statement = nullptr;
    int status = sqlite3_prepare_v2(db_.get(), sqlStr.c_str(), -1, &statement, nullptr);
    // Finalizes the statement on each way out, including an exception while rows are read.
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int i = 0; i < std::ssize(arguments) && status == SQLITE_OK; ++i) {
        // SQLite counts parameters from 1. Question marks left without an argument stay NULL; one
        // argument too many gives a range error and the statement is not run.
        status = std::visit(Bind{statement, i + 1}, arguments[i]);
    }
    Rows rows;
    if (status == SQLITE_OK) {
        while ((status = sqlite3_step(statement)) == SQLITE_ROW) {
            rows.push_back(readRow(statement));
        }
    }
    // Only a run to the end counts. If a step fails midway, the rows read so far are dropped. A
    // statement without results gives an empty list, which is still a success.
    if (status == SQLITE_DONE) return rows;
    trace("FySqlite: {}", sqlite3_errmsg(db_.get()));
    return std::nullopt;
}

std::optional<Rows> FySqlite::executeWhere(std::string sql, const Record& where,
                                           std::vector<Value> arguments) {
    // IS also matches NULL, which = never does, so an empty Value in `where` finds the rows
    // without a value. An empty `where` adds no condition: the statement then covers the whole
    // table, also for remove() and update().
    if (!where.empty()) sql += " WHERE " + listNames(where, " IS ?", " AND ", arguments);
    return execute(sql, arguments);
}

bool FySqlite::insert(const std::string& tbName, const Record& values, OnConflict onConflict) {
    std::vector<Value> arguments;
    const std::string names = listNames(values, "", ",", arguments);
    // One mark for each value: names a and b give (`a`,`b`) VALUES (?,?). SQL has no empty column
    // list, hence DEFAULT VALUES for an empty record.
    const std::vector marks(values.size(), '?');
    const std::string row =
        values.empty() ? "DEFAULT VALUES" : fmt::format("({}) VALUES ({})", names, fmt::join(marks, ","));
    const char* verb = onConflict == OnConflict::Replace ? "REPLACE" : "INSERT";
    return execute(fmt::format("{} INTO {} {}", verb, quoteName(tbName), row), arguments).has_value();
}

bool FySqlite::update(const std::string& tbName, const Record& fields, const Record& where) {
    std::vector<Value> arguments;
    // The new values enter `arguments` first and executeWhere() appends those of the condition, as
    // SET stands before WHERE. With empty `fields` the SQL is invalid and the result is false.
    const std::string changes = listNames(fields, "=?", ",", arguments);
    return executeWhere(fmt::format("UPDATE {} SET {}", quoteName(tbName), changes), where,
                        std::move(arguments))
        .has_value();
}

bool FySqlite::remove(const std::string& tbName, const Record& where) {
    return executeWhere("DELETE FROM " + quoteName(tbName), where).has_value();
}

std::optional<std::int64_t> FySqlite::count(const std::string& tbName, const Record& where) {
    const auto rows = executeWhere("SELECT count(*) AS total FROM " + quoteName(tbName), where);
    if (!rows) return std::nullopt;
    // count(*) without grouping yields exactly one integer row, even for an empty table, so
    // front() and the alias are there.
    return std::get<std::int64_t>(rows->front().at("total"));
}

std::optional<Rows> FySqlite::find(const std::string& tbName, const std::vector<std::string>& fields,
                                   const Record& where) {
    std::string columns;
    for (const std::string& field : fields) {
        columns += (columns.empty() ? "" : ",") + quoteName(field);
    }
    return executeWhere(fmt::format("SELECT {} FROM {}", fields.empty() ? "*" : columns, quoteName(tbName)),
                        where);
}

}  // namespace moonharbor::legacy
