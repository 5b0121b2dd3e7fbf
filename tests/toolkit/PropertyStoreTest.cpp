/*
 * Fills a PropertyStore, finishes it and checks what the result says about the database and the
 * exported JSON files. The result keeps two failures apart: a database that is not whole, which
 * exports no files, and an export that stops at some file after a whole database. Failures are
 * provoked with directories in the place of files, a limit on file sizes and a limit on database
 * pages. Table is null when the database could not be created, yet Finish can still be called and
 * reports it.
 */
#include "toolkit/PropertyStore.h"

#include "pdb/Storage.h"
#include "support/Files.h"
#include "toolkit/PropertyRows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace QMX {
namespace {

using Names = std::vector<std::string>;

// Keeps the order of the result, which is the order of the export.
Names FileNames(PropertyStoreResult const& result)
{
    Names names;
    for (PropertyFile const& file : result.files)
        names.push_back(file.fileName.Str());
    return names;
}

// Gives each entity its index as id and as the value of Number. The table is tested because a
// store without a database has none; then nothing is added and the failure shows in Finish.
void AddEntities(PropertyStore& store, int count)
{
    for (int index = 0; store.Table() && index < count; ++index) {
        pdb::Id const entity = store.Table()->AddObject(sdb::Value::Int64(index), 0);
        ExporterUtil::AddIntegerRow(store.Table(), entity, {"Number"}, index);
    }
}

TEST(PropertyStore, ReplacesAnEarlierDatabaseAndExportsItsOwn)
{
    support::TempFolder const folder;
    // The second run is the smaller one, so rows left from the first would show in the ids read
    // below: they would run on to 4 instead of ending at 1.
    for (int const count : {5, 2}) {
        PropertyStore store(folder / "", "p.db");
        AddEntities(store, count);
        PropertyStoreResult const result = store.Finish();

        EXPECT_TRUE(result.databaseIsWhole);
        EXPECT_EQ(result.failedPath, std::nullopt);
        ASSERT_EQ(result.files.size(), 6);
        EXPECT_EQ(result.files[0].resourceType, "Zantrell.Nimbrel.PropertyAttributes");
    }
    EXPECT_EQ(support::ReadFile(folder / "objects_ids.json"), "[0,\n0,\n1\n]");
}

TEST(PropertyStore, NamesADatabaseThatCannotBeCreated)
{
    support::TempFolder const folder;
    // A directory of the same name keeps the database file from being created.
    std::filesystem::create_directory(folder / "p.db");
    PropertyStore store(folder / "", "p.db");
    EXPECT_EQ(store.Table(), nullptr);

    PropertyStoreResult const result = store.Finish();
    EXPECT_FALSE(result.databaseIsWhole);
    EXPECT_EQ(result.failedPath, UTF8String(folder / "p.db"));
    EXPECT_EQ(FileNames(result), Names());
}

TEST(PropertyStore, NamesTheFileAtWhichTheExportStopped)
{
    support::TempFolder const folder;
    // Blocks one JSON file but not the database, so the result lists the file exported before it
    // and names this one as failed.
    std::filesystem::create_directory(folder / "objects_vals.json");
    PropertyStoreResult const result = PropertyStore(folder / "", "p.db").Finish();

    EXPECT_TRUE(result.databaseIsWhole);
    EXPECT_EQ(result.failedPath, UTF8String(folder / "objects_vals.json"));
    EXPECT_EQ(FileNames(result), Names{"objects_attrs.json"});
}

TEST(PropertyStore, AFullDiskIsNeverASuccess)
{
    // The limits let the writing get further each time before it fails, from not at all to 40,000
    // bytes.
    for (std::size_t const limit : {0, 2'000, 9'000, 40'000}) {
        support::TempFolder const folder;
        PropertyStoreResult result;
        testing::internal::CaptureStderr();
        {
            // Declared before the store, so it still holds while the store is destroyed. It has to
            // end before the captured output is read back.
            support::FileSizeLimit const full(limit);
            PropertyStore store(folder / "", "p.db");
            AddEntities(store, 2'000);
            result = store.Finish();
        }
        testing::internal::GetCapturedStderr();

        EXPECT_FALSE(result.databaseIsWhole) << limit;
        EXPECT_EQ(result.failedPath, UTF8String(folder / "p.db"));
        EXPECT_EQ(FileNames(result), Names());
    }
}

TEST(PropertyStore, ADiskThatFailsMidwayIsToldOfInAFewLines)
{
    support::TempFolder const folder;
    PropertyStoreResult result;
    testing::internal::CaptureStderr();
    {
        PropertyStore store(folder / "", "p.db");
        ASSERT_NE(store.Table(), nullptr);
        // The database fills up after some twenty objects, as though the disk did. A limit on the size of
        // files would also cut off what is printed.
        ASSERT_TRUE(store.Table()->SqlTables().Database().Execute("PRAGMA max_page_count=256"));
        for (int index = 0; index < 500; ++index) {
            // The loop goes on long after the database is full, which gives about a thousand rows
            // a chance to complain. The number at the end keeps the texts distinct, so they cannot
            // share storage.
            pdb::Id const entity = store.Table()->GetOrAddObject(sdb::Value::Int64(index), 0);
            ExporterUtil::AddTextRow(store.Table(), entity, {"Note"},
                                     std::string(10'000, 'n') + std::to_string(index));
            ExporterUtil::AddIntegerRow(store.Table(), entity, {"Number"}, index);
        }
        // The store is destroyed at the end of this block, so whatever it prints then is captured
        // too.
        result = store.Finish();
    }
    std::string const errors = testing::internal::GetCapturedStderr();

    EXPECT_FALSE(result.databaseIsWhole);
    EXPECT_EQ(result.failedPath, UTF8String(folder / "p.db"));
    EXPECT_EQ(FileNames(result), Names());
    EXPECT_LT(errors.size(), 64 * 1024);
    EXPECT_LE(std::ranges::count(errors, '\n'), 40) << errors;
    // The count of further failures must be the last line, after the few that are printed one by
    // one.
    EXPECT_THAT(errors, testing::ContainsRegex("\nFailed to add [0-9]+ more properties\n$")) << errors;
}

} // namespace
} // namespace QMX
