/*
 * Gives a test an open property table on a new database file, with a transaction already begun,
 * and short makers for values. Tests reach the table through the arrow operator, so OldTable can
 * point the inherited member at other tables without changing how it is used.
 */
#pragma once

#include "pdb/PropertyDatabase.h"
#include "pdb/PropertyTable.h"
#include "sdb/Database.h"
#include "support/Files.h"
#include "support/PropertyReader.h"

#include <gtest/gtest.h>

#include <string>

/// A property table "objects" in a new file, set up as the exporters do it.
struct NewTable {
    explicit NewTable(bool builtIns = true, bool version2 = false)
    {
        // Each step needs the one before it, and the chain stops at the first that fails.
        EXPECT_TRUE(pdb::PropertyDatabase::Create(file.c_str(), version2, false) &&
                    database.Open(file.c_str(), true, false, false) &&
                    database.CreatePropertyTable("objects") && table.Open(&database, "objects", builtIns) &&
                    database.Begin());
    }

    pdb::PropertyTable* operator->() { return &table; }

    /// Commits first.
    auto Query(char const* sql)
    {
        // The query goes through the file, where pending rows would be missing. A failed commit is
        // ignored, so a test can still look at what was stored.
        database.Commit();
        return support::Query(file, sql);
    }

    // The order of the members matters: the file name is built from the folder, and destruction
    // runs backwards, table before database and folder last.
    support::TempFolder folder;
    std::string file = folder / "properties.db";
    pdb::PropertyDatabase database;
    pdb::PropertyTable table;
};

/// A table "old" in the earliest layout, without viewables and without the later attribute columns.
struct OldTable : NewTable {
    OldTable()
    {
        EXPECT_TRUE(database.Database()->Execute(
            "create table _old_id(id integer primary key, external_id);"
            "create table _old_attr(id integer primary key, name, category, data_type, data_type_context, "
            "description);"
            "create table _old_val(id integer primary key, value);"
            "create table _old_eav(id integer primary key, entity_id, attribute_id, value_id);"
            "insert into _old_attr values(1, 'Width', null, 3, 'mm', null)"));
        EXPECT_TRUE(database.Database()->SetSchema({}) && table.Open(&database, "old", false));
    }
};

inline sdb::Value Text(char const* text)
{
    return sdb::Value::BorrowedString(text);
}

inline sdb::Value Int(std::int64_t number)
{
    return sdb::Value::Int64(number);
}

inline sdb::Value Real(double number)
{
    return sdb::Value::Double(number);
}
