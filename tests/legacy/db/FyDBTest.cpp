/*
 * Exercises the database wrapper on real files in a temporary folder, so nothing outlives a test.
 * The fixture opens one database before each test; the cases then cover opening and closing,
 * schema growth with awkward names, and queues. The queue test closes the database between writing
 * and reading, so the items have to survive a reopen of the same file.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/io/Http.h"
#include "legacy/db/FyDB.h"
#include "legacy/managers/QueueManager.h"
#include "support/engine/TempDir.h"

namespace moonharbor::legacy {
namespace {

using namespace std::string_literals;

class FyDBTest : public ::testing::Test {
protected:
    FyDBTest() { EXPECT_TRUE(db.open("game.db", folder)); }

    std::vector<std::string> columnsOf(const std::string& table) {
        std::vector<std::string> names;
        // Naming the rows keeps them alive for the whole loop; iterating directly over value() of
        // a returned temporary could read destroyed rows.
        for (const Rows rows = db.showTb(table).value(); const Record& row : rows) {
            names.push_back(std::get<std::string>(row.at("name")));
        }
        return names;
    }

    // Declaration order matters: folder is built from dir, and db is destroyed before the
    // directory that holds its file.
    test::TempDir dir;
    const std::string folder = dir.path() + "/";
    FyDB db;
};

TEST_F(FyDBTest, OneDatabaseIsOpenAtATimeAndNothingWorksWithoutOne) {
    // Opening a second name succeeds but does not switch: the name checked below is still that of
    // game.db, even after the close and two failed opens.
    EXPECT_TRUE(db.open("other.db", folder));
    db.close();
    std::ofstream(folder + "notes.txt") << "Not a database, though long enough to be taken for one.";
    EXPECT_FALSE(db.open("notes.txt", folder));
    EXPECT_FALSE(db.open("game.db", folder + "missing/"));
    EXPECT_EQ(db.dbName(), folder + "game.db");
    EXPECT_THAT(
        [&] {
            db.checkTb("t", {{"a", "text"}});
        },
        ::testing::ThrowsMessage<ContractError>("open db first"s));
    EXPECT_THROW(db.insert("t", {}), ContractError);
}

TEST_F(FyDBTest, TablesGrowAndRecordsMatchWhateverTheirNamesHold) {
    const std::string table = "he`ro'); DROP TABLE \"x";
    const std::string name = "na`me\" = 1 OR '";
    ASSERT_TRUE(db.checkTb(table, {{"id", "integer", "primary key"}, {"old", "text"}}));
    // The second call adds only the columns the table lacks. "id" keeps its first definition,
    // "old" stays although it is not listed, and new columns follow in list order.
    ASSERT_TRUE(db.checkTb(table, {{name, "text"}, {"id", "integer"}, {"lv", "real", "default 1.5"}}));
    EXPECT_THAT(columnsOf(table), ::testing::ElementsAre("id", "old", name, "lv"));

    EXPECT_TRUE(db.insert(table, {{"id", 1}, {name, "' OR ''='"}}));
    EXPECT_TRUE(db.insert(table, {{"id", 2}, {name, "bo"}}));
    EXPECT_FALSE(db.insert(table, {{"id", 2}, {name, "twin"}}));
    // Replacing writes the whole row anew, so the omitted "lv" falls back to its default of 1.5.
    EXPECT_TRUE(db.replace(table, {{"id", 2}, {name, "cy"}, {"old", "x"}}));
    // The empty value for "old" matches a column that was not set, which picks row 1.
    EXPECT_TRUE(db.update(table, {{"lv", 7.25}}, {{name, "' OR ''='"}, {"old", {}}}));
    EXPECT_EQ(db.find(table, {name, "lv"}, {}),
              (Rows{{{name, "' OR ''='"}, {"lv", 7.25}}, {{name, "cy"}, {"lv", 1.5}}}));

    // Name and value are equal on purpose: if the unknown column were taken for a string, the
    // condition would hold for both rows and empty the table.
    EXPECT_FALSE(db.delete_(table, {{"typo", "typo"}}));
    EXPECT_TRUE(db.delete_(table, {{"id", 1}}));
    EXPECT_EQ(db.count(table, {}), 1);
    EXPECT_EQ(db.count("missing", {}), std::nullopt);
}

TEST_F(FyDBTest, QueuesKeepTheirOrderAndEveryByteAcrossARestart) {
    const std::string bytes = "a\0\xFF\xC3z"s;
    const Record nested{{"n", -3}, {"inner", Record{{bytes, bytes}, {"half", 0.5}}}};
    {
        QueueManager queues;
        Queue first = queues.getQueue("it's");
        first.push(nested);
        queues.getQueue("' OR ''='").pushRequest({.url = "http://a/get", .body = "ignored"});
        // The final 4 limits the body to its first four bytes, so the zero byte and the two that
        // follow it must arrive and "z" must not.
        first.pushRequest(
            {.url = "http://a/post", .method = engine::HttpRequest::Method::Post, .body = bytes}, 4);
        first.push(bytes);
    }
    db.close();
    db.open("game.db", folder);

    QueueManager queues;
    Queue second = queues.getQueue("' OR ''='");
    EXPECT_EQ(second.pop().value().value, Value(Record{{"reqType", 0}, {"url", "http://a/get"}}));
    EXPECT_FALSE(second.pop());
    Queue first = queues.getQueue("it's");
    EXPECT_EQ(first.pop().value().value, Value(nested));
    EXPECT_EQ(
        first.pop().value().value,
        Value(Record{
            {"reqType", 1}, {"url", "http://a/post"}, {"reqDataSize", 4}, {"reqData", bytes.substr(0, 4)}}));
    EXPECT_EQ(first.pop().value().value, Value(bytes));
    EXPECT_FALSE(first.pop());
}

}  // namespace
}  // namespace moonharbor::legacy
