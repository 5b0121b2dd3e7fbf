/*
 * Runs the property database and its tables against real SQLite files and checks returned ids,
 * stored rows and the exact text on stderr. NewTable opens a fresh file inside a transaction;
 * OldTable adds tables in an older layout and points the same table object at them. Rows go in
 * through the table, while Query commits and then reads the file separately, so it sees what was
 * really stored. Expected ids depend on the order of insertion: with the built-in attributes
 * present the first new attribute gets 13, without them 1.
 */
#include "TableFixture.h"

#include "pdb/ExternalReferenceMap.h"
#include "sdb/Exceptions.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>

using namespace pdb;
using sdb::Value;
using support::StoredValue;
using testing::ElementsAre;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// No field is null, so no column of its row is NULL and the UNIQUE constraint of the attribute
// table can refuse a repeat. In the table the data type reads as 3 and the flags as 1.
constexpr AttributeDef kFull{"n", "c", AttributeDataType::Double, "x", "d", "s", AttributeFlags::Hidden,
                             3,   "p"};

} // namespace

TEST(PropertyDatabase, HasTheSchemaThatViewersExpect)
{
    NewTable t;
    EXPECT_THAT(t.Query("select * from pragma_page_size, pragma_user_version"),
                ElementsAre(ElementsAre(1024, 0)));
    // SQLite also lists the indexes that it makes for UNIQUE by itself, with a NULL sql; the
    // filter leaves those out. The rest is compared character by character, so spacing and quotes
    // count as well.
    EXPECT_THAT(
        t.Query("select sql from sqlite_master where sql is not null"),
        ElementsAre(
            ElementsAre(R"(CREATE TABLE "_objects_id"("id" INTEGER PRIMARY KEY,"external_id" BLOB,)"
                        R"("viewable_id" BLOB, UNIQUE("external_id","viewable_id")))"),
            ElementsAre(R"(CREATE TABLE "_objects_attr"("id" INTEGER PRIMARY KEY,"name" TEXT,)"
                        R"("category" TEXT,"data_type" INTEGER,"data_type_context" TEXT,)"
                        R"("description" TEXT,"display_name" TEXT,"flags" INTEGER,)"
                        R"("display_precision" INTEGER,"brask_parameter" TEXT,)"
                        R"( UNIQUE("name","category","data_type","data_type_context","description",)"
                        R"("display_name","flags","display_precision","brask_parameter")))"),
            ElementsAre(R"(CREATE TABLE "_objects_val"("id" INTEGER PRIMARY KEY,"value" BLOB UNIQUE))"),
            ElementsAre(R"(CREATE TABLE "_objects_eav"("id" INTEGER PRIMARY KEY,"entity_id" INTEGER,)"
                        R"("attribute_id" INTEGER,"value_id" INTEGER))"),
            ElementsAre(R"(CREATE INDEX "_objects_eav_idx_entity_id" on "_objects_eav" (entity_id))")));
}

TEST(PropertyDatabase, KeepsItsJournalInMemory)
{
    // These settings belong to the connection, so it has to write them down itself.
    NewTable t;
    ASSERT_TRUE(t.database.Database()->Execute(
        "create table settings as select * from pragma_journal_mode, pragma_read_uncommitted"));
    EXPECT_THAT(t.Query("select * from settings"), ElementsAre(ElementsAre("memory", 1)));
}

TEST(PropertyDatabase, AFurtherTableMayHaveAnyNameAndLeavesTheFirstUsable)
{
    NewTable t;
    PropertyTable quoted;
    CaptureStderr();
    // The quote in the name has to be doubled wherever the name enters a statement as an
    // identifier.
    EXPECT_TRUE(t.database.CreatePropertyTable("a\"b") && quoted.Open(&t.database, "a\"b", true));
    // The tables for this name exist already. The call still succeeds, and the index that cannot
    // be made twice leads to no more than the message below.
    EXPECT_TRUE(t.database.CreatePropertyTable("objects"));
    EXPECT_EQ(GetCapturedStderr(), "Failed to create index on entity_id on table _objects_eav\n");
    // Both new objects get 1, because the two sets of tables number their rows separately.
    EXPECT_EQ(quoted.GetOrAddObject(Text("x"), 0), 1);
    EXPECT_EQ(t->GetOrAddObject(Text("y"), 0), 1);
}

TEST(PropertyDatabase, RemembersThatTheDiskWasFull)
{
    NewTable t;
    t->AddValue(Text(std::string(100'000, 'x').c_str()));
    EXPECT_FALSE(t.database.HasLostWrites());
    {
        // The value of 100,000 bytes cannot fit under this limit, so the commit has to fail while
        // writing. The limit ends with the block.
        support::FileSizeLimit const limit(50'000);
        EXPECT_FALSE(t.database.Commit());
    }
    // This commit runs without the limit, and its result is left open. The loss recorded by the
    // first one has to stay on record either way.
    t.database.Commit();
    EXPECT_TRUE(t.database.HasLostWrites());
}

TEST(PropertyTable, AnswersNothingUntilItIsOpen)
{
    support::TempFolder const folder;
    // 2000 letters are no SQLite header, so the file exists but cannot be opened as a database.
    support::WriteFile(folder / "text", std::string(2000, 'x'));
    PropertyDatabase database;
    EXPECT_FALSE(database.Open((folder / "text").c_str(), true, false, false));
    EXPECT_FALSE(database.CreatePropertyTable("objects") || database.Begin() || database.Commit());

    PropertyTable table;
    CaptureStderr();
    // Neither a null database nor one that failed to open is accepted. The two attempts together
    // print the single line expected below, and the calls after them add nothing to it.
    EXPECT_FALSE(table.Open(nullptr, "objects", true) || table.Open(&database, "objects", true));
    EXPECT_EQ(table.GetOrAddAttribute(NameAttributeDef), 0);
    EXPECT_EQ(table.GetOrAddObjectWithViewable(Text("x"), Text("view")), 0);
    EXPECT_EQ(table.AddProperty(1, 1, Int(1)), 0);
    EXPECT_EQ(table.GetPropertyValue(1, 1), nullptr);
    EXPECT_EQ(GetCapturedStderr(), "Could not find underlying tables for property table: objects\n");
    // The export reports the closed table by an exception, where the calls above answer 0 or null.
    EXPECT_THROW(table.ExportJson((folder / "").c_str(), nullptr, nullptr), sdb::TableException);
}

TEST(PropertyTable, NamesTheFirstPropertiesOfABatchThatFailsAndCountsTheRest)
{
    // Rows after the first wait in batches of 128; the refused row fails the whole of its batch. A batch that
    // fails at the commit was answered in full; one that the push of its last row sets off answers that row
    // 0. From then on no row is added, and the commit stores none. Ten lost rows are named, and the
    // destructor counts the others.
    struct Case {
        // Apart from the first, the number of rows to add, these are row numbers counted from 1.
        // The third is the last row whose id comes back, the fourth the last row with a message of
        // its own.
        Id rows, refused, lastAnswered, lastNamed;
        std::string countLine;
    };
    // With 200 rows, row 1 goes in alone and rows 2 to 129 form the first batch. Row 129 sets off
    // the push and gets 0, so 128 is the last one answered. Rows 2 to 200 are reported lost, 199
    // in all: 2 to 11 by name, the other 189 as a count. With 5 rows the batch of rows 2 to 5
    // waits for the commit, so all of them get ids and all four are named.
    for (Case const& c : {Case{5, 3, 5, 5, ""}, {200, 100, 128, 11, "Failed to add 189 more properties\n"}}) {
        // The refused row carries entity 999, which the trigger below aborts; the other rows use
        // their own number as the entity.
        auto const entity = [&](Id row) { return row == c.refused ? 999 : row; };
        // 19 is SQLITE_CONSTRAINT, the result code of an abort raised in a trigger.
        std::string expected = "Insert failed: 19\n";
        for (Id row = 2; row <= c.lastNamed; ++row)
            expected +=
                "Failed to add property " + std::to_string(entity(row)) + " 1 " + std::to_string(row) + "\n";
        expected += "Failed to commit transaction.\n" + c.countLine;

        CaptureStderr();
        {
            // The table lives in an inner block because its destructor prints the count line,
            // which must be out before the captured text is read.
            NewTable t;
            ASSERT_TRUE(t.database.Database()->Execute(
                "create trigger refuse before insert on _objects_eav when new.entity_id = 999 "
                "begin select raise(abort, 'refused'); end"));
            for (Id row = 1; row <= c.rows; ++row)
                EXPECT_EQ(t->AddPropertyRow(entity(row), 1, row), row <= c.lastAnswered ? row : 0) << row;
            EXPECT_FALSE(t.database.Commit());
            EXPECT_TRUE(t.database.HasLostWrites());
            // Query commits once more. The expected text has the commit failure once, so this
            // second attempt has to stay silent. The count of 0 shows that row 1 is gone with the
            // others.
            EXPECT_THAT(t.Query("select count(*) from _objects_eav"), ElementsAre(ElementsAre(0)));
        }
        EXPECT_EQ(GetCapturedStderr(), expected);
    }
}

TEST(PropertyTable, NeitherFindsNorAddsOnceItsDatabaseHasLostWrites)
{
    NewTable t;
    Id const value = t->AddValue(Text("kept"));
    Id const entity = t->AddObject(Text("kept"), 0);
    {
        // No file can take a byte under a limit of 0, so the commit loses both rows although their
        // ids were already handed out.
        support::FileSizeLimit const full(0);
        EXPECT_FALSE(t.database.Commit());
    }

    // A long text is cut at the start of a character.
    std::string text = "x";
    // The x puts each two-byte character at an odd offset. The first 999 bytes are then x and 499
    // whole characters, while a cut at 1000 would split the next one.
    for (int i = 0; i < 600; ++i)
        text += "\u00e9";
    CaptureStderr();
    // A lookup that finds nothing is silent, so the expected text names just the two failed
    // additions.
    EXPECT_EQ(t->FindValue(Text("kept")), 0) << value;
    EXPECT_EQ(t->GetOrAddObject(Text("kept"), 0), 0) << entity;
    EXPECT_EQ(t->AddValue(Text(text.c_str())), 0);
    std::string const cut = text.substr(0, 999) + "...";
    EXPECT_EQ(GetCapturedStderr(), "Failed to add object: kept\nFailed to add value: " + cut + "\n");
}

TEST(PropertyTable, AnAttributeIsAllNineFieldsAlsoAfterReopening)
{
    // Entry 0 stays as it is and each other entry differs from it in one field, so a field left
    // out of the comparison would give two entries the same id.
    std::vector<AttributeDef> defs(10, kFull);
    defs[1].name = "other";
    defs[2].category = nullptr;
    defs[3].data_type = AttributeDataType::Integer;
    defs[4].data_type_context = "other";
    defs[5].description = "other";
    defs[6].display_name = "other";
    defs[7].flags = AttributeFlags::None;
    defs[8].display_precision = 4;
    defs[9].brask_parameter = "other";

    NewTable t;
    // The ids go on from 13 because the built-in attributes hold 1 to 12.
    for (Id i = 0; i < std::ssize(defs); ++i)
        EXPECT_EQ(t->GetOrAddAttribute(defs[i]), 13 + i);

    PropertyTable reopened;
    // The second table object has seen none of the additions, so its answers have to come from the
    // stored rows.
    ASSERT_TRUE(reopened.Open(&t.database, "objects", true));
    defs[2].category = "";
    for (Id i = 0; i < std::ssize(defs); ++i)
        EXPECT_EQ(reopened.FindAttribute(defs[i]), 13 + i);
    // The second Open asked for the built-in attributes too, yet the last of them keeps its id.
    EXPECT_EQ(reopened.FindAttribute(NodeFlagsAttributeDef), 12);
}

TEST(PropertyTable, AddingWhatExistsFailsOnlyWhereSqliteSeesARepeat)
{
    NewTable t(false);
    EXPECT_EQ(t->AddAttribute(kFull), 1);
    EXPECT_EQ(t->AddValue(Int(5)), 1);
    EXPECT_EQ(t->AddObject(Text("x"), 1), 1);

    CaptureStderr();
    // These calls repeat the rows just added. Real(5) counts as a repeat of Int(5), since SQLite
    // compares the two by their numeric value.
    EXPECT_EQ(t->AddAttribute(kFull) + t->AddValue(Real(5)) + t->AddObject(Text("x"), 1), 0);
    EXPECT_EQ(GetCapturedStderr(), "Insert failed: 19\nFailed to add attribute: n\n"
                                   "Insert failed: 19\nFailed to add value: 5\n"
                                   "Insert failed: 19\nFailed to add object: x\n");

    // Rows with a NULL never collide.
    EXPECT_EQ(t->AddAttribute(NameAttributeDef), 2);
    EXPECT_EQ(t->AddAttribute(NameAttributeDef), 3);
    EXPECT_EQ(t->FindAttribute(NameAttributeDef), 3);
    // A viewable of 0 is stored as NULL, so the UNIQUE constraint does not apply to these two
    // rows.
    EXPECT_EQ(t->AddObject(Text("x"), 0), 2);
    EXPECT_EQ(t->AddObject(Text("x"), 0), 3);
    // Of the equal rows 2 and 3 the object lookup answers the first, whereas the attribute lookup
    // above answers the last. Row 1 has viewable 1 and does not match.
    EXPECT_EQ(t->FindObject(Text("x"), 0), 2);
}

TEST(PropertyTable, ValuesAreEqualAsSqliteComparesThem)
{
    struct Case {
        Value first, second;
        // Tells whether the second value has to get the row of the first.
        bool shared;
    };
    // Numbers match across integer, boolean and real. Text, blob and number stay apart even when
    // they look alike, because a BLOB column converts nothing. SQLite stores a NaN as NULL, and
    // NULL equals nothing, so the last two pairs get separate rows.
    for (Case const& c : std::vector<Case>{{Int(1), Value::Bool(true), true},
                                           {Int(2), Real(2), true},
                                           {Real(0.0), Real(-0.0), true},
                                           {Real(2.25), Real(2.5), false},
                                           {Int(2), Text("2"), false},
                                           {Text("a"), Value::Blob("a", 1), false},
                                           {Text(""), Value::Blob("", 0), false},
                                           {Real(NAN), Real(NAN), false},
                                           {Value(), Value(), false}}) {
        NewTable t(false);
        Id const first = t->GetOrAddValue(c.first);
        t->FindValue(c.first); // From now on it is remembered.
        // The first round may add the second value, and the later ones meet it when it is already
        // there; the outcome must not change.
        for (int repeat = 0; repeat < 3; ++repeat)
            EXPECT_EQ(t->GetOrAddValue(c.second) == first, c.shared) << c.second.CachedText();
    }
}

TEST(PropertyTable, AnObjectIsItsExternalIdWithinAViewable)
{
    NewTable t;
    // The first round adds the objects, and the second has to find them under the same ids.
    for (int repeat = 0; repeat < 2; ++repeat) {
        EXPECT_EQ(t->GetOrAddObjectWithViewable(Text("x"), Text("plan")), 1);
        EXPECT_EQ(t->GetOrAddObjectWithViewable(Text("x"), Value()), 2);
        EXPECT_EQ(t->GetOrAddObjectWithViewable(Text("x"), Text("section")), 3);
        // A null viewable and the viewable id 0 lead to the same object.
        EXPECT_EQ(t->GetOrAddObject(Text("x"), 0), 2);
    }
    EXPECT_EQ(t->FindObjectWithViewable(Text("x"), Text("unknown")), 0);
    // Viewables are stored as values, plan as 1 and section as 2, and the objects refer to them by
    // these ids.
    EXPECT_THAT(t.Query("select viewable_id from _objects_id order by id"),
                ElementsAre(ElementsAre(1), ElementsAre(StoredValue()), ElementsAre(2)));
    // An object added with a viewable also gets a property that holds it, under attribute 6. Two
    // rows after two rounds show that finding an object writes none.
    EXPECT_THAT(t.Query("select * from _objects_eav"),
                ElementsAre(ElementsAre(1, 1, 6, 1), ElementsAre(2, 3, 6, 2)));
}

TEST(PropertyTable, PropertiesReadBack)
{
    NewTable t;
    Id const root = t->GetOrAddObject(Text("root"), 0);
    Id const wall = t->GetOrAddObject(Text("wall"), 0);
    t->AddDocumentProperties(root, "ifc", nullptr);
    t->AddProperty(root, t->FindAttribute(ChildAttributeDef), Int(wall));
    t->AddProperty(wall, t->FindAttribute(NameAttributeDef), Text("Wall"));
    t->AddProperty(wall, t->GetOrAddAttribute(kFull), Real(2.5));

    // These reads come before the commit, so the table has to see its own pending rows.
    EXPECT_STREQ(t->GetPropertyValue(wall, 1)->AsText(), "Wall");
    EXPECT_EQ(t->GetPropertyValue(root, 1), nullptr);
    EXPECT_EQ(t->ResolveValue(1, 99), nullptr);

    ASSERT_TRUE(t.database.Commit());
    support::PropertyReader const read(t.file);
    EXPECT_EQ(read.FindByName("Wall"), wall);
    EXPECT_EQ(read.FindByExternalId("root"), root);
    EXPECT_THAT(read.Children(root), ElementsAre(wall));
    // The row lists category, name, display name, data type 3, flags 1, data type context, value,
    // description, precision 3 and the last field of the definition.
    EXPECT_EQ(read.Row(wall, "c/n"), (support::PropertyRow{"c", "n", "s", 3, 1, "x", 2.5, "d", 3, "p"}));
    EXPECT_EQ(read.Value(root, "schema_name"), "ifc");
    EXPECT_TRUE(read.Value(root, "schema_version").IsNull());
    EXPECT_EQ(read.Value(root, "is_doc_property"), 1);
}

TEST(PropertyTable, Version2StoresEntityIdsInPlace)
{
    NewTable t(true, true);
    Id const flagged = t->GetOrAddAttribute({.name = "Host", .flags = AttributeFlags::DbKey});
    Id const parent = t->FindAttribute(ParentAttributeDef);
    CaptureStderr();
    // For this attribute 40 goes straight into value_id and takes no row in the value table.
    t->AddProperty(1, parent, Int(40));
    // A text is converted by its leading digits, here to 41, after the message.
    t->AddProperty(1, flagged, Text("41st"));
    // No attribute has the id 99, so 42 is treated as an ordinary value. It becomes the first row
    // of the value table, and value_id holds the id of that row, 1.
    t->AddProperty(1, 99, Int(42));
    EXPECT_EQ(GetCapturedStderr(), "DbKey value expected to be integer but wasn't. 41st");

    EXPECT_EQ(t->GetPropertyValue(1, parent)->AsInt64(), 40);
    EXPECT_FALSE(t->IsDbKeyAttribute(parent, 1));
    EXPECT_THAT(t.Query("select value_id from _objects_eav"),
                ElementsAre(ElementsAre(40), ElementsAre(41), ElementsAre(1)));
}

TEST(PropertyTable, WorksWithTheColumnsThatAnOlderFileHas)
{
    OldTable t;
    // The old table has no columns for the last four fields of a definition, so the lookup has to
    // work with the five that exist.
    EXPECT_EQ(t->FindAttribute(
                  {.name = "Width", .data_type = AttributeDataType::Double, .data_type_context = "mm"}),
              1);
    EXPECT_EQ(t->GetOrAddAttribute(kFull), 2);
    EXPECT_EQ(t->AddObjectWithViewable(Text("x"), Text("plan")), 1);
    EXPECT_EQ(t->AddObject(Text("x"), 0), 2);
    // Without a viewable column the 7 is ignored, and both rows named x would match. For the same
    // reason plan was dropped above and not stored as a value.
    EXPECT_EQ(t->FindObject(Text("x"), 7), 2);
    EXPECT_EQ(t->FindValue(Text("plan")), 0);
}

TEST(PropertyTable, AnUpgradedFileKeepsEachFieldInTheColumnOfItsName)
{
    // The upgrade adds the later columns at the end, in order of name: brask_parameter, display_name ...
    OldTable t;
    // The tables exist already, so this call adds the columns that they lack.
    ASSERT_TRUE(t.database.CreatePropertyTable("old"));
    PropertyTable upgraded;
    ASSERT_TRUE(upgraded.Open(&t.database, "old", false));

    // kFull would not do here: its data type and its precision are both stored as 3, so a swap of
    // the two would go unnoticed. These are 2 and 4, with 1 for the flags.
    constexpr AttributeDef kDistinct{
        "n", "c", AttributeDataType::Integer, "x", "d", "s", AttributeFlags::Hidden, 4, "p"};
    EXPECT_EQ(upgraded.AddAttribute(kDistinct), 2);
    EXPECT_THAT(
        t.Query("select name, category, data_type, data_type_context, description, display_name, flags, "
                "display_precision, brask_parameter from _old_attr order by id"),
        ElementsAre(ElementsAre("Width", StoredValue(), 3, "mm", StoredValue(), StoredValue(), StoredValue(),
                                StoredValue(), StoredValue()),
                    ElementsAre("n", "c", 2, "x", "d", "s", 1, 4, "p")));

    PropertyTable reopened;
    ASSERT_TRUE(reopened.Open(&t.database, "old", false));
    EXPECT_EQ(reopened.FindAttribute(kDistinct), 2);
    std::string attributes;
    reopened.ExportToMemory(
        [](void* kept, char const*, ExportKind kind, void const* bytes, std::size_t count) {
            // Each call replaces the text kept so far, so the attributes have to arrive in one
            // piece.
            if (kind == ExportKind::Attributes)
                static_cast<std::string*>(kept)->assign(static_cast<char const*>(bytes), count);
        },
        &attributes, false, false);
    // The leading 0 fills index 0, so the index of a row in the array is its id. Flags and
    // precision that are NULL in the table come out as 0, missing texts as null.
    EXPECT_EQ(attributes, "[0,\n[\"Width\",null,3,\"mm\",null,null,0,0,null],\n"
                          "[\"n\",\"c\",2,\"x\",\"d\",\"s\",1,4,\"p\"]\n]");
}

TEST(PropertyTable, StoresTheReplacementOfAnExternalReference)
{
    NewTable t;
    t->AddExternalReference(1, "A.dat");
    // The array pairs a path with its replacement. A.dat is joined to the base folder and compared
    // without regard to case, so it matches /base/a.dat and becomes urn:a. The row added before
    // this call keeps its text.
    t->SetExternalReferenceMap({std::array{"/base/a.dat", "urn:a"}, "/base"});
    t->AddExternalReference(2, "A.dat");
    EXPECT_STREQ(t->GetPropertyValue(1, 7)->AsText(), "A.dat");
    EXPECT_STREQ(t->GetPropertyValue(2, 7)->AsText(), "urn:a");
}
