// The local table store: one database at a time, rows as records, and tables that grow the columns they lack.
// Everything but open() and isOpen() needs an open store. Failures give false or nothing.
#pragma once

#include "engine/base/Service.h"
#include "legacy/db/FySqlite.h"

namespace moonharbor::legacy {

/// The type and the constraint are SQL, and must come from the program.
struct Column {
    std::string name;
    std::string type;
    std::string constraint;
};

class FyDB : public Service<FyDB> {
public:
    FyDB();

    static FyDB& instance() { return getInstance(); }

    bool isOpen() const { return sqlite_.isOpen(); }

    /// `dbPath` ends with its separator. While a database is open, it stays the open one.
    bool open(const std::string& dbName, const std::string& dbPath);
    void close() { store().close(); }

    /// The full name of the database opened last.
    const std::string& dbName() const { return dbName_; }

    bool insert(const std::string& tbName, const Record& values);
    bool replace(const std::string& tbName, const Record& values);
    bool update(const std::string& tbName, const Record& fields, const Record& where);
    bool delete_(const std::string& tbName, const Record& where);
    std::optional<std::int64_t> count(const std::string& tbName, const Record& where);
    std::optional<Rows> find(const std::string& tbName, const std::vector<std::string>& fields,
                             const Record& where);
    std::optional<Rows> execute(const std::string& sqlStr, const std::vector<Value>& arguments = {});

    /// One row for each column, with its "name"; none when there is no such table.
    std::optional<Rows> showTb(const std::string& tbName);
    bool createTb(const std::string& tbName, const std::vector<Column>& fields);
    bool addColumn(const std::string& tbName, const Column& column);

    /// Creates the table or adds the columns it lacks; true when it has them all afterwards.
    bool checkTb(const std::string& tbName, const std::vector<Column>& conf);

private:
    FySqlite& store();

    FySqlite sqlite_;
    std::string dbName_;
};

}  // namespace moonharbor::legacy
