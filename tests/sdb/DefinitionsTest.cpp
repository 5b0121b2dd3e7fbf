/*
 * Checks table, schema and row definitions in memory, without opening a database: how columns and
 * tables are found, how two schemas are compared, and which misuse throws. Tables from the shared
 * builder start with their key column "id" at position 0, which the expected positions count on.
 */
#include "Definitions.h"

#include "sdb/Exceptions.h"
#include "sdb/Row.h"
#include "sdb/StringBuffer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace sdb;
using testing::ElementsAre;
using testing::Pair;
using testing::ThrowsMessage;

TEST(TableDef, FindsColumnsByExactNameAndRefusesARepeat)
{
    TableDef table = KeyedTable("t", {Column("a")});
    // The repeat is refused as a whole: its request to become the key is dropped too, until the
    // new name "ab" takes that place.
    EXPECT_FALSE(table.AddColumn(Column("a"), true));
    EXPECT_EQ(table.PrimaryKeyPosition(), 0);
    EXPECT_TRUE(table.AddColumn(Column("ab"), true));
    EXPECT_STREQ(table.PrimaryKeyColumn().Name(), "ab");

    table.AppendColumn(Column("a"), false);
    EXPECT_EQ(table.FindColumn("a"), 1);
    EXPECT_EQ(table.FindColumn("A"), -1);
}

TEST(Schema, DiffListsWhatIsMissingOutsideTheSkippedPrefix)
{
    Schema const target = SchemaOf({KeyedTable("z", {}), KeyedTable("old", {Column("b"), Column("a")}),
                                    KeyedTable("tmp_x", {}), KeyedTable("new", {})});
    SchemaDiff diff;
    EXPECT_FALSE(Schema::Diff(diff, target, target, nullptr));
    EXPECT_TRUE(Schema::Diff(diff, target, SchemaOf({KeyedTable("old", {})}), "tmp"));
    // Tables come in the target's order and columns sorted by name; "tmp_x" is missing as well but
    // has the skipped prefix.
    EXPECT_THAT(diff.missingTables, ElementsAre("z", "new"));
    EXPECT_THAT(diff.missingColumns, ElementsAre(Pair("old", ElementsAre("a", "b"))));
}

TEST(Schema, AssignmentKeepsTheUserVersion)
{
    Schema schema = SchemaOf({KeyedTable("gone", {})}, 3);
    schema = SchemaOf({KeyedTable("t", {})}, 7);
    // The tables are replaced, while the 7 of the assigned schema is dropped.
    EXPECT_EQ(schema.UserVersion(), 3);
    EXPECT_EQ(schema.FindTable("gone"), -1);
    EXPECT_FALSE(schema.AddTable(KeyedTable("t", {})));
}

TEST(Definitions, MisuseThrows)
{
    TableDef const keyless;
    TableDef const keyed = KeyedTable("t", {});
    Row row;
    EXPECT_THAT([] { Column(nullptr); },
                ThrowsMessage<ColumnDefException>("ColumnDefException: Constructor failed (name not set)"));
    EXPECT_THAT([&] { keyless.PrimaryKeyColumn(); },
                ThrowsMessage<TableDefException>("TableDefException: Index beyond array bounds)"));
    // The cast picks an overload, as Initialize also takes a TableDef pointer.
    EXPECT_THAT([&] { row.Initialize(static_cast<Table*>(nullptr)); },
                ThrowsMessage<RowException>("RowException: Initialize failed (table not set)"));
    EXPECT_THAT(
        [] { StringBuffer().AppendDQuoted(nullptr); },
        ThrowsMessage<std::runtime_error>("StringUtilException: AppendDQuoted failed (null pointer)"));

    EXPECT_THROW(row.Key(), RowException);
    // A row without a definition throws, but one whose definition has no key answers 0.
    row.Initialize(&keyless);
    EXPECT_EQ(row.Key(), 0);
    row.Initialize(&keyed);
    EXPECT_THROW(row.Field("unknown"), RowException);
    EXPECT_THROW(row.Field(1), RowException);
}
