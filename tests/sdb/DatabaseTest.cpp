/*
 * Drives a SQLite connection on a file in a temporary folder and checks what opening, schema
 * changes and transactions leave behind. Each test starts with a new, open database and acts
 * through that connection. Many then read the file back by its path, which shows committed data
 * alone.
 */
#include "Definitions.h"

#include "sdb/DatabaseSQLite.h"
#include "support/Files.h"
#include "support/PropertyReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sdb;
using testing::ElementsAre;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

class DatabaseTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(database.Open(file.c_str(), {.loadSchema = true, .createIfMissing = true}));
    }

    // Goes by the path, not through the connection, so it follows a test that changes `file` and
    // does not see rows of an open transaction.
    auto Query(char const* sql) const { return support::Query(file, sql); }

    // The order matters: the path is built from the folder, and the connection is destroyed before
    // the folder is.
    support::TempFolder folder;
    std::string file = folder / "test.db";
    DatabaseSQLite database;
};

} // namespace

TEST_F(DatabaseTest, OnlyANewFileTakesPageSizeAndVersion)
{
    file = folder / "new.db";
    EXPECT_FALSE(database.Open(file.c_str(), false, true, false));
    EXPECT_TRUE(
        DatabaseSQLite::Create(file.c_str(), {.pageSize = 1024, .userVersion = 5, .createIfMissing = true}));
    // The file exists by now, so the 2048 and 6 asked for here are ignored without an error, and
    // 1024 and 5 stay.
    ASSERT_TRUE(database.Open(
        file.c_str(), {.pageSize = 2048, .userVersion = 6, .loadSchema = true, .createIfMissing = true}));

    EXPECT_THAT(Query("pragma page_size"), ElementsAre(ElementsAre(1024)));
    EXPECT_EQ(database.UserVersion(), 5);
    EXPECT_EQ(database.LoadedSchema()->UserVersion(), 5);
    EXPECT_STREQ(database.LoadedSchema()->Name(), "Default");
}

TEST_F(DatabaseTest, AFileThatIsNoDatabaseAnswersFalseToEverything)
{
    support::WriteFile(folder / "text", std::string(2000, 'x'));
    EXPECT_FALSE(database.Open((folder / "text").c_str(), false, true, false));
    EXPECT_FALSE(database.SetSchema(SchemaOf({KeyedTable("t", {})})));
    EXPECT_EQ(database.FindPrototype("t"), nullptr);

    database.Close();
    EXPECT_FALSE(database.Execute("select 1"));
    EXPECT_EQ(database.UserVersion(), -1);
}

TEST_F(DatabaseTest, LoadsTypesAndKeysFromDeclarations)
{
    ASSERT_TRUE(
        database.Execute("create table t(a VARCHAR(20), b BIGINT primary key, c DOUBLE PRECISION, d NUMERIC,"
                         " e blob, f, g FLOATING POINT); create table sdb_columns(a)"));
    // Opening loaded the schema before these tables existed. The reload passes over sdb_columns,
    // which leaves one table.
    database.LoadSchema();
    ASSERT_EQ(database.LoadedSchema()->Tables().size(), 1);

    TableDef const& table = database.LoadedSchema()->Tables()[0];
    std::vector<int> types;
    for (ColumnDef const& column : table.Columns())
        types.push_back(static_cast<int>(column.Type()));
    // The type is found by parts of its declaration: FLOATING POINT contains INT and gets the same
    // 1 as BIGINT, while f, without a type, gets the 3 of VARCHAR.
    EXPECT_THAT(types, ElementsAre(3, 1, 2, 3, 4, 3, 1));
    EXPECT_EQ(table.PrimaryKeyPosition(), 1);
}

TEST_F(DatabaseTest, SetSchemaAddsOnlyWhatIsMissingAndQuotesEveryName)
{
    ASSERT_TRUE(database.SetSchema(SchemaOf({KeyedTable("t", {})})));
    ASSERT_TRUE(database.SetSchema(
        SchemaOf({KeyedTable("t", {Column("x\"y", ColumnType::Real, true)}),
                  KeyedTable("u\"(a); drop table t; --", {Column("a", ColumnType::Untyped, true)})})));
    // SQLite cannot add a UNIQUE column to an existing table, so the first table's new column
    // loses that mark, while the new table keeps it.
    EXPECT_THAT(
        Query("select sql from sqlite_master where type='table'"),
        ElementsAre(
            ElementsAre(R"(CREATE TABLE "t"("id" INTEGER PRIMARY KEY, "x""y" REAL))"),
            ElementsAre(
                R"(CREATE TABLE "u""(a); drop table t; --"("id" INTEGER PRIMARY KEY,"a" BLOB UNIQUE))")));
    EXPECT_EQ(database.FindPrototype("t")->Def().FindColumn("x\"y"), 1);
}

TEST_F(DatabaseTest, SetSchemaReportsFailureAndLeavesNoTransactionOpen)
{
    CaptureStderr();
    EXPECT_FALSE(database.SetSchema(SchemaOf({KeyedTable("never", {})}, 2)));
    // SQLite reserves names that begin with sqlite_. The table after the refused one is created
    // all the same, and the next call finds it there.
    EXPECT_FALSE(database.SetSchema(SchemaOf({KeyedTable("sqlite_x", {}), KeyedTable("good", {})})));
    // Columns are compared by exact name here, so ID counts as missing, but SQLite ignores case
    // and refuses it beside id.
    EXPECT_FALSE(database.SetSchema(SchemaOf({KeyedTable("good", {Column("ID")})})));
    EXPECT_EQ(GetCapturedStderr(),
              "Mismatch in user schema versions. SetSchema cannot change user schema version once the "
              "database is created.\n"
              "Failed to create table: CREATE TABLE \"sqlite_x\"(\"id\" INTEGER PRIMARY KEY);\n"
              "Failed to add column ID to table good\n");
    EXPECT_THAT(Query("select name from sqlite_master"), ElementsAre(ElementsAre("good")));
    EXPECT_TRUE(database.BeginTransaction());
    EXPECT_FALSE(database.HasLostWrites());
}

TEST_F(DatabaseTest, TransactionsDoNotNest)
{
    CaptureStderr();
    EXPECT_FALSE(database.CommitTransaction());
    EXPECT_TRUE(database.BeginTransaction());
    EXPECT_FALSE(database.BeginTransaction());
    EXPECT_TRUE(database.SetSchema(SchemaOf({KeyedTable("t", {})})));
    EXPECT_TRUE(database.RollbackTransaction());
    EXPECT_FALSE(database.RollbackTransaction());
    EXPECT_EQ(GetCapturedStderr(), "Failed to start transaction.\nFailed to rollback transaction.\n");
    EXPECT_THAT(Query("select name from sqlite_master"), ElementsAre());
}

TEST_F(DatabaseTest, ATransactionThatRanOutOfSpaceNeverCommitsAsWhole)
{
    ASSERT_TRUE(database.Execute("create table t(a); pragma max_page_count=10"));
    ASSERT_TRUE(database.BeginTransaction());
    EXPECT_TRUE(database.Execute("insert into t values(1)"));
    // A million bytes cannot fit in ten pages, and SQLite may then roll back the whole
    // transaction, the first row included.
    EXPECT_FALSE(database.Execute("insert into t values(zeroblob(1000000))"));
    EXPECT_TRUE(database.HasLostWrites());

    // The row is accepted, yet it must not reach the file by itself, since part of its transaction
    // is gone.
    EXPECT_TRUE(database.Execute("insert into t values(2)"));
    EXPECT_THAT(Query("select a from t"), ElementsAre()) << "later rows still wait for the commit";
    EXPECT_FALSE(database.CommitTransaction());
    EXPECT_TRUE(database.HasLostWrites());
}
