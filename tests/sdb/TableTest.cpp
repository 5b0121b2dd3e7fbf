/*
 * Runs a table object against a real SQLite file and checks the rows it writes and reads. Before
 * each test a table t is filled with four rows that leave gaps in the keys; most tests then set
 * fields of a shared row, hand it over and compare the answers. One object runs one select at a
 * time, which the next one ends, and appended rows must be visible to whatever comes after them.
 */
#include "Definitions.h"

#include "sdb/DatabaseSQLite.h"
#include "sdb/Exceptions.h"
#include "sdb/Scroller.h"
#include "support/Files.h"
#include "support/PropertyReader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>

using namespace sdb;
using support::StoredValue;
using testing::ElementsAre;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

class TableTest : public testing::Test {
protected:
    void SetUp() override { Open(false); }

    void Open(bool useReturning)
    {
        // The table has to go first: a database with a table still in use fails to close.
        table.reset();
        ASSERT_TRUE(database.Open(file.c_str(), {.createIfMissing = true, .useReturning = useReturning}));
        // The file outlives a second Open, so the table may already be there. Its columns name and
        // size have no type and keep values as they are given.
        ASSERT_TRUE(database.Execute(
            "drop table if exists t; create table t(id integer primary key, name unique, size);"
            "insert into t values(1, 'door', null), (2, 'wall', 7), (5, 'beam', 2.5), (6, 'slab', 7)"));
        database.LoadSchema();
        table = database.OpenTable(database.FindPrototype("t"));
        row.Initialize(&table->Def());
    }

    // Runs the current select to its end. A failed select also ends in null, so callers ask
    // SelectFailed to tell the two apart.
    std::vector<std::int64_t> SelectedKeys()
    {
        std::vector<std::int64_t> keys;
        while (Row const* const next = table->Next())
            keys.push_back(next->Key());
        return keys;
    }

    auto Query(char const* sql) const { return support::Query(file, sql); }

    support::TempFolder folder;
    std::string file = folder / "test.db";
    DatabaseSQLite database;
    std::unique_ptr<Table> table;
    Row row;
};

} // namespace

TEST_F(TableTest, InsertAnswersTheKeyAndSurvivesAFailure)
{
    for (bool const useReturning : {false, true}) {
        Open(useReturning);
        std::int64_t key = 0;
        row.Field("id").SetInt64(40);
        row.Field("name").SetString("door", false);
        CaptureStderr();
        EXPECT_FALSE(table->Insert(row, &key, true));
        EXPECT_EQ(GetCapturedStderr(),
                  useReturning ? "Insert with Returning failed: 19\n" : "Insert failed: 19\n");
        EXPECT_FALSE(database.HasLostWrites());

        row.Field("name").SetNull();
        // With true the row's own id, 40, is ignored and the database picks the key; with false
        // the 40 is used.
        EXPECT_TRUE(table->Insert(row, &key, true));
        EXPECT_EQ(key, 7);
        EXPECT_TRUE(table->Insert(row, &key, false));
        EXPECT_EQ(key, 40);
    }
}

TEST_F(TableTest, AppendedRowsAreThereForWhateverComesNext)
{
    std::unique_ptr<Table> const other = database.OpenTable(database.FindPrototype("t"));
    std::int64_t lastKey = 6;
    auto const append = [&](int count) {
        for (int i = 0; i < count; ++i) {
            row.Field("size").SetInt64(++lastKey);
            ASSERT_EQ(table->Append(row), lastKey);
        }
    };

    append(3);
    EXPECT_THAT(Query("select max(id) from t"), ElementsAre(ElementsAre(9))) << "outside a transaction";
    ASSERT_TRUE(database.BeginTransaction());
    for (int const count : {1, 2, 193, 500}) {
        append(count);
        EXPECT_NE(other->SelectByKey(lastKey), nullptr);
        other->EndSelect();
        append(count);
        EXPECT_EQ(table->Count(nullptr, false), lastKey);
        append(count);
        row.Field("size").SetInt64(++lastKey);
        // This row goes in through another object, so the waiting rows must be stored first or it
        // would take one of their keys.
        EXPECT_TRUE(other->Insert(row, nullptr, true));
    }
    append(5);
    table.reset();
    ASSERT_TRUE(database.CommitTransaction());
    // Each row stored the key it expected as its size. The sum is 2100 rows: 3 outside the
    // transaction, 4, 7, 580 and 1501 in the rounds and 5 at last; none of the first four rows
    // matches.
    EXPECT_THAT(Query("select count(*) from t where id = size"), ElementsAre(ElementsAre(lastKey - 6)));
}

TEST_F(TableTest, AfterALostRowNothingIsWrittenAndTheCommitStoresNothing)
{
    struct Case {
        char const* obstacle;
        int result;
    };
    // The vacuum leaves no free pages, so in the first case the file cannot grow; in the other the
    // second appended row repeats size 0 in the partial index.
    for (Case const& c : {Case{"pragma max_page_count=1", 13},
                          {"create unique index one_each on t(size) where size = 0", 19}}) {
        Open(false);
        ASSERT_TRUE(database.Execute("vacuum") && database.Execute(c.obstacle) &&
                    database.BeginTransaction());
        row.Field("size").SetInt64(0);
        CaptureStderr();
        for (int i = 0; i < 2000; ++i)
            table->Append(row);
        EXPECT_FALSE(table->Insert(row, nullptr, true));
        EXPECT_FALSE(table->Update(row, 1));
        EXPECT_EQ(table->Delete(nullptr), 0);
        EXPECT_FALSE(database.CommitTransaction()) << c.obstacle;
        // One message stands for 2000 rows: what follows the first failure is refused in silence,
        // up to the commit.
        EXPECT_EQ(GetCapturedStderr(),
                  "Insert failed: " + std::to_string(c.result) + "\nFailed to commit transaction.\n");
        EXPECT_TRUE(database.HasLostWrites());
        EXPECT_THAT(Query("select count(*) from t"), ElementsAre(ElementsAre(4))) << c.obstacle;
    }
}

TEST_F(TableTest, ValuesKeepTheirStorageClass)
{
    for (Value const& value : {Value(), Value::Int64(-3), Value::Double(2), Value::String("2"),
                               Value::Blob("a\0b", 3), Value::Blob("", 0)}) {
        std::int64_t key = 0;
        row.Field("size") = value;
        ASSERT_TRUE(table->Insert(row, &key, true));
        Value const& read = table->SelectByKey(key)->Field("size");
        // An untyped column converts nothing: a Double of 2 does not turn into an integer, nor an
        // empty blob into null.
        EXPECT_EQ(read.Kind(), value.Kind());
        EXPECT_FALSE(read < value || value < read);
    }
}

TEST_F(TableTest, ARowOfAnotherDefinitionIsMatchedByName)
{
    row.Field("name").SetString("roof", false);
    ASSERT_TRUE(table->Insert(row, nullptr, true));

    TableDef const other = KeyedTable("other", {Column("size"), Column("unknown")});
    row.Initialize(&other);
    row.Field("size").SetBool(true);
    row.Field("unknown").SetInt64(9);
    ASSERT_TRUE(table->Insert(row, nullptr, true));
    // Matching by position would put size into name. The unknown column is dropped, and name is
    // null instead of "roof" from the insert before.
    EXPECT_THAT(Query("select * from t where id=8"), ElementsAre(ElementsAre(8, StoredValue(), 1)));
}

TEST_F(TableTest, EachSelectEndsTheOneBefore)
{
    table->SelectAll();
    table->Next();
    table->Select("id > 1", "name", false);
    EXPECT_THAT(SelectedKeys(), ElementsAre(2, 6, 5));
    table->SelectWhereEquals("size", Value::Double(7));
    EXPECT_THAT(SelectedKeys(), ElementsAre(2, 6));
    // The value belongs to the row of the select that this call ends, so it must be kept until it
    // has been bound.
    table->SelectWhereEquals("name", table->SelectByKey(5)->Field("name"));
    EXPECT_THAT(SelectedKeys(), ElementsAre(5));
    table->Select("", nullptr, true);
    EXPECT_THAT(SelectedKeys(), ElementsAre(1, 2, 5, 6));
    EXPECT_EQ(table->SelectByKey(3), nullptr);
    EXPECT_FALSE(table->HasActiveSelect() || table->SelectFailed());
}

TEST_F(TableTest, ACopiedRowOutlivesItsSelectAndTheCurrentOneDropsItsTexts)
{
    Row const copy = *table->SelectByKey(2);
    table->EndSelect();
    EXPECT_STREQ(copy.Field("name").AsText(), "wall");
    // The copy owns its text, whereas the current row's is given up with the select.
    EXPECT_TRUE(table->CurrentRow()->Field("name").IsUnset());
}

TEST_F(TableTest, AFailedSelectSaysSo)
{
    CaptureStderr();
    // SQLite can read an unknown name in double quotes as a text. The condition would then compare
    // "unknown" with itself and match every row.
    table->SelectWhereEquals("unknown", Value::String("unknown"));
    EXPECT_THAT(SelectedKeys(), ElementsAre());
    EXPECT_TRUE(table->SelectFailed());
    EXPECT_EQ(GetCapturedStderr(),
              "sqlite: failed to parse query: select * from \"t\" where \"unknown\"=?;\n");

    // For key 5 the difference is -9223372036854775807 - 1, whose absolute value does not fit in
    // 64 bits, so the error comes while rows are read, not when the query is parsed.
    table->Select("id < 5 or abs(-9223372036854775807 - (id > 0))", nullptr, true);
    EXPECT_THAT(SelectedKeys(), ElementsAre(1, 2)) << "the third row overflows";
    EXPECT_TRUE(table->SelectFailed());
}

TEST_F(TableTest, UpdatesOnlyTheFieldsThatAreSet)
{
    row.Field("size").SetInt64(1);
    EXPECT_EQ(table->Update(row, "size = 7"), 2);
    EXPECT_TRUE(table->Update(row, std::int64_t{1}));
    EXPECT_THAT(Query("select name from t where size = 1"),
                ElementsAre(ElementsAre("door"), ElementsAre("wall"), ElementsAre("slab")));

    // The name belongs to row 1, so neither update can succeed: the filter form answers -1, the
    // key form false.
    row.Field("name").SetString("door", false);
    CaptureStderr();
    EXPECT_EQ(table->Update(row, "id = 2"), -1);
    EXPECT_FALSE(table->Update(row, std::int64_t{2}));
    EXPECT_EQ(GetCapturedStderr(), "Update failed.\nUpdate failed: 19. Filter: UPDATE \"t\" SET "
                                   "\"name\"=?,\"size\"=? WHERE \"id\"=2;\n");
}

TEST_F(TableTest, DeletesAndCounts)
{
    // Without a filter, an inexact count is the highest key, 6, not the four rows; with a filter
    // it is exact.
    EXPECT_EQ(table->Count(nullptr, false), 6);
    EXPECT_EQ(table->Count(nullptr, true), 4);
    EXPECT_EQ(table->Count("size = 7", false), 2);
    EXPECT_EQ(table->Count("not sql at all", true), -1);

    EXPECT_EQ(table->Delete("size = 7"), 2);
    EXPECT_TRUE(table->Delete(std::int64_t{1}));
    EXPECT_FALSE(table->IsEmpty(nullptr));
    EXPECT_TRUE(table->Delete(std::int64_t{5}));
    EXPECT_TRUE(table->IsEmpty(nullptr));
}

TEST_F(TableTest, ReadsOnlyTheChosenColumns)
{
    CaptureStderr();
    // Position 3 is past the last column and is skipped with a message; the other two still apply.
    table->SetColumns(std::array{2, 0, 3});
    EXPECT_EQ(GetCapturedStderr(), "Field {3} exceeded number of columns {3}\n");
    Row const* const wall = table->SelectByKey(2);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->Key(), 2);
    EXPECT_TRUE(wall->Field("name").IsUnset());
    EXPECT_EQ(wall->Field("size").AsInt64(), 7);

    table->SetColumns(std::array{-1});
    EXPECT_TRUE(table->SelectByKey(2)->Field("id").IsUnset());
    table->SetColumnMask(std::array{false, true});
    EXPECT_TRUE(table->SelectByKey(2)->Field("size").IsUnset());
    // A mask without any true does not give an empty row.
    table->SetColumnMask(std::array{false});
    EXPECT_EQ(table->SelectByKey(2)->Field("size").AsInt64(), 7);
}

TEST_F(TableTest, RangeAndDistinctValuesPassOverNull)
{
    Value min, max;
    table->GetRange(min, max, "size", nullptr);
    EXPECT_STREQ(min.AsText(), "2.5");
    EXPECT_STREQ(max.AsText(), "7");
    table->GetRange(min, max, "unknown", nullptr);
    EXPECT_TRUE(min.IsNull() && max.IsNull());

    std::set<Value> values;
    table->GetDistinctValues(values, "size", false, nullptr);
    EXPECT_EQ(values.size(), 2);
    table->GetDistinctValues(values, "size", true, nullptr);
    EXPECT_EQ(values.size(), 3);
}

TEST_F(TableTest, AScrollerReachesAnyRowOfASelect)
{
    table->Select(nullptr, "name", true);
    Scroller scroller(database, *table);
    EXPECT_EQ(scroller.Count(), 4);
    EXPECT_STREQ(scroller.Get(3)->Field("name").AsText(), "wall");
    EXPECT_STREQ(scroller.Get(0)->Field("name").AsText(), "beam");
    EXPECT_EQ(scroller.Get(4), nullptr);
}

TEST_F(TableTest, OutlivesAReloadedSchemaAndAClosedConnection)
{
    ASSERT_TRUE(database.SetSchema(SchemaOf({KeyedTable("further", {})})));
    EXPECT_STREQ(table->SelectByKey(1)->Field("name").AsText(), "door");
    EXPECT_THROW(database.OpenTable(nullptr), TableSQLiteException);

    CaptureStderr();
    // The table still holds on to the connection, so closing fails, yet the table answers with an
    // error from then on.
    database.Close();
    EXPECT_EQ(GetCapturedStderr(), "Failed to close database.\n");
    EXPECT_EQ(table->Count(nullptr, true), -1);
}
