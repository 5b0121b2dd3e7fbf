/*
 * Checks the bytes that a property table exports as JSON or packed binary, in the first and second
 * version of the format, and how the export fails. InMemory() collects the outputs by kind, while
 * FileExport writes real files and records their contents, the order of announcement and the
 * error. Most expected outputs come from FillSample(), whose ids follow from the order of its
 * calls. The failure tests rely on a file being announced only once it is complete.
 */
#include "TableFixture.h"

#include "pdb/Exceptions.h"
#include "pdb/Outputs.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>

using namespace pdb;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::EndsWith;
using testing::Pair;
using testing::StartsWith;

namespace {

constexpr char kWriteFailed[] =
    "FileWriterException: Failed to write to property database serialization file";

using Outputs = std::map<ExportKind, std::string>;

// The callback copies the bytes into the map, so the outputs can be compared after the export has
// ended.
Outputs InMemory(NewTable& t, bool binary = false, bool version2 = false)
{
    Outputs outputs;
    auto const keep = [](void* context, char const*, ExportKind kind, void const* bytes, std::size_t count) {
        (*static_cast<Outputs*>(context))[kind].assign(static_cast<char const*>(bytes), count);
    };
    t->ExportToMemory(keep, &outputs, binary, version2);
    return outputs;
}

/// Exports into the table's folder, and reads each file at the moment it is announced.
struct FileExport {
    // Runs the whole export during construction. The files announced before a failure stay in the
    // list, and other exceptions than FileWriterException pass through.
    FileExport(NewTable& t, bool binary) : folder(t.folder.Path())
    {
        try {
            t->Export(folder.c_str(), Keep, this, binary, false);
        } catch (FileWriterException const& exception) {
            failure = exception.FileName() + ": " + exception.what();
        }
    }

    static void Keep(void* context, char const* resourceType, char const* fileName)
    {
        auto& self = *static_cast<FileExport*>(context);
        // Reading here, inside the callback, shows whether the file was already complete when it
        // was announced.
        self.files.emplace_back(fileName + " "s + resourceType, support::ReadFile(self.folder / fileName));
    }

    std::filesystem::path folder;
    std::vector<std::pair<std::string, std::string>> files;
    std::string failure;
};

/// Three objects, the second without properties, whose rows were added out of order.
void FillSample(NewTable& t)
{
    t->AddObject(Text("a\"b"), 0);
    t->AddObject(Int(7), 0);
    t->AddObjectWithViewable(Text("c"),
                             Text("plan")); // Value 1; a row of attribute 0, lacking the built-ins.
    Id const width = t->AddAttribute(
        {"Width", "", AttributeDataType::Double, "mm", "a\tb", "W", AttributeFlags::Hidden, 2, "p"});
    Id const host = t->AddAttribute({.name = "Host", .data_type = AttributeDataType::DbKey});
    t->AddProperty(3, host, Int(300));
    t->AddProperty(1, host, Int(-1));
    t->AddProperty(3, width, Real(0.1));
    t->AddProperty(1, width, sdb::Value());
    // Entities 0 and 4 are not among the objects, so the exports leave out these two rows.
    t->AddPropertyRow(0, 1, 1);
    t->AddPropertyRow(4, 1, 1);
}

} // namespace

TEST(Export, WritesAndAnnouncesSixJsonFiles)
{
    NewTable t(false);
    FillSample(t);
    // Offsets count pairs, not numbers: after the placeholder, object 1 starts at 0 and objects 2
    // and 3 both at 2, as object 2 has none. The pairs of an object keep the order in which they
    // were added. An empty category stays "", while one that was not given becomes null.
    EXPECT_THAT(
        FileExport(t, false).files,
        ElementsAre(Pair("objects_attrs.json Zantrell.Nimbrel.PropertyAttributes",
                         "[0,\n"
                         R"(["Width","",3,"mm","a\tb","W",1,2,"p"],)"
                         "\n"
                         R"(["Host",null,11,null,null,null,0,0,null])"
                         "\n]"),
                    Pair("objects_vals.json Zantrell.Nimbrel.PropertyValues",
                         "[0,\n\"plan\",\n300,\n-1,\n0.1,\nnull\n]"),
                    Pair("objects_ids.json Zantrell.Nimbrel.PropertyIDs", "[0,\n\"a\\\"b\",\n7,\n\"c\"\n]"),
                    Pair("objects_viewables.json Zantrell.Nimbrel.PropertyViewables", "[0,\n0,\n0,\n1\n]"),
                    Pair("objects_offs.json Zantrell.Nimbrel.PropertyOffsets", "[0,0,2,2]"),
                    Pair("objects_avs.json Zantrell.Nimbrel.PropertyAVs", "[2,3,1,5,0,1,2,2,1,4]")));
    EXPECT_THAT(support::Query(t.file, "select count(*) from _objects_id"), ElementsAre(ElementsAre(3)))
        << "it commits";
}

TEST(Export, ThePackHoldsSortedDifferences)
{
    NewTable t(false);
    FillSample(t);
    auto const files = FileExport(t, true).files;
    // Needed before files[4] and files[5] are touched.
    ASSERT_EQ(files.size(), 6);
    // Little-endian 32-bit byte offsets 0, 0, 4, 4 and 10: the placeholder, one start per object,
    // and the end, which the JSON offsets lack.
    EXPECT_THAT(files[4], Pair("objects_avs.idx Zantrell.Nimbrel.PropertyOffsetsBinary",
                               "\0\0\0\0\0\0\0\0\4\0\0\0\4\0\0\0\12\0\0\0"s));
    // Pairs are sorted by attribute, and each attribute is stored as the difference from the one
    // before, starting afresh for each object. Object 1 has (1, 5) and (2, 3), giving 1 5 1 3;
    // object 3 has (0, 1), (1, 4) and (2, 2), giving 0 1 1 4 1 2.
    EXPECT_THAT(files[5],
                Pair("objects_avs.pack Zantrell.Nimbrel.PropertyAVsBinary", "\1\5\1\3\0\1\1\4\1\2"s));
}

TEST(Export, Version2PutsEntityIdsIntoThePairs)
{
    NewTable t(false);
    FillSample(t);
    // Value 99 does not exist, so this Host reference comes out as 0.
    t->AddPropertyRow(3, 2, 99);
    EXPECT_THAT(InMemory(t, false, true)[ExportKind::Attributes], StartsWith("[\"pdb version 2\",\n["));
    // Host has the DbKey type, so its pairs carry -1 and 300 themselves instead of the value ids 3
    // and 2.
    EXPECT_EQ(InMemory(t, false, true)[ExportKind::Pairs], "[2,-1,1,5,0,1,2,300,1,4,2,0]");
    // The numbers take 7 bits a byte, lowest first: 300 is AC 02, and -1 as 64 bits takes nine FF
    // and a 01. The two Host pairs of object 3 are sorted by the written id, 0 before 300.
    EXPECT_EQ(InMemory(t, true, true)[ExportKind::Pairs],
              "\1\5\1" + std::string(9, '\xFF') + "\1" + "\0\1\1\4\1\0\0\xAC\2"s);
}

TEST(Export, APackFailsBeforeItsIndexWouldWrap)
{
    constexpr std::uint32_t kLast = std::numeric_limits<std::uint32_t>::max();
    struct Case {
        std::uint32_t offset;
        std::size_t bytes;
        std::optional<std::uint32_t> next; ///< None where the export must fail.
    };
    support::TempFolder const folder;
    FileWriter const pack(folder / "objects_avs.pack");
    // The largest 32-bit offset may still be reached, but not passed. The last case would look
    // like 0 bytes if the count were cut to 32 bits.
    for (Case const& c : {Case{0, 0, 0},
                          {7, 5, 12},
                          {kLast - 5, 5, kLast},
                          {kLast, 0, kLast},
                          {kLast - 5, 6, std::nullopt},
                          {kLast, 1, std::nullopt},
                          {0, std::size_t{1} << 32, std::nullopt}}) {
        try {
            // An export that should have thrown fails here as well, since no number equals an
            // empty optional.
            EXPECT_EQ(AdvancePackOffset(c.offset, c.bytes, pack), c.next) << c.offset << " + " << c.bytes;
        } catch (FileWriterException const& exception) {
            EXPECT_EQ(c.next, std::nullopt) << c.offset << " + " << c.bytes;
            EXPECT_EQ(exception.FileName(), "objects_avs.pack");
        }
    }
}

TEST(Export, APackStopsBeforeTheObjectThatWouldPassTheLimitOfItsIndex)
{
    // The sample packs 4 bytes for its first object, none for its second and 6 for its third.
    struct Case {
        std::uint32_t largestOffset;
        std::size_t bytesWritten;
        bool fails;
    };
    NewTable t(false);
    FillSample(t);
    support::TempFolder const folder;
    // A limit of 10 takes everything. With 9, the first 4 bytes are written and the third object
    // would end at 10; with 3, not even the first object fits. No object is written in part.
    for (Case const& c : {Case{10, 10, false}, {9, 4, true}, {3, 0, true}}) {
        FileWriter pack(folder / "objects_avs.pack");
        MemoryWriter index;
        try {
            WriteAVsPack({.table = t.table, .binary = true, .version2 = false}, pack, index, c.largestOffset);
            EXPECT_FALSE(c.fails) << c.largestOffset;
        } catch (FileWriterException const& exception) {
            EXPECT_TRUE(c.fails) << c.largestOffset;
            EXPECT_EQ(exception.FileName(), "objects_avs.pack");
        }
        // Closed after a failure too, so that the size on disk counts what was written before it.
        pack.Close();
        EXPECT_EQ(std::filesystem::file_size(folder / "objects_avs.pack"), c.bytesWritten) << c.largestOffset;
    }
}

TEST(Export, TheBuiltInsAreTheFirstTwelveAttributes)
{
    NewTable t;
    // The placeholder 0 takes position 0, so an attribute's place in the list is its id, and
    // "name" is 1.
    EXPECT_EQ(InMemory(t)[ExportKind::Attributes], R"([0,
["name","__name__",20,null,null,null,0,0,null],
["child","__child__",11,null,null,null,1,0,null],
["parent","__parent__",11,null,null,null,1,0,null],
["instanceof_objid","__instanceof__",11,null,null,null,1,0,null],
["hastable","__hastable__",11,null,null,null,1,0,null],
["viewable_in","__viewable_in__",20,null,null,null,1,0,null],
["xref","__externalref__",20,null,null,null,1,0,null],
["is_doc_property","__document__",1,null,null,null,3,0,null],
["schema_name","__document__",20,null,null,null,1,0,null],
["schema_version","__document__",20,null,null,null,1,0,null],
["hyperlink","__hyperlink__",20,null,null,null,1,0,null],
["node_flags","__node_flags__",2,null,null,null,1,0,null]
])");
}

TEST(Export, AnEmptyTableGivesPlaceholdersOnly)
{
    using enum ExportKind;
    NewTable t(false);
    EXPECT_EQ(InMemory(t), (Outputs{{Attributes, "[0\n]"},
                                    {Ids, "[0\n]"},
                                    {Values, "[0\n]"},
                                    {Pairs, "[]"},
                                    {Offsets, "[0]"},
                                    {Viewables, "[0\n]"}}));
    // Two 32-bit zeros, the placeholder and the end offset.
    EXPECT_EQ(InMemory(t, true)[Offsets], std::string(8, '\0'));
    EXPECT_EQ(InMemory(t, true)[Pairs], "");
}

TEST(Export, BreaksLinesAfter32Entries)
{
    NewTable t;
    // No values are added: the export writes the value ids of the rows as they are.
    for (int i = 1; i <= 34; ++i)
        t->AddPropertyRow(t->AddObject(Int(i), 0), 1, i);
    Outputs outputs = InMemory(t);
    // The first line holds the placeholder and the starts 0 to 30, which makes 32 entries. For the
    // pairs, one entry is a whole pair.
    EXPECT_THAT(outputs[ExportKind::Offsets], EndsWith(",29,30,\n31,32,33]"));
    EXPECT_THAT(outputs[ExportKind::Pairs], EndsWith(",1,31,1,32,\n1,33,1,34]"));
    EXPECT_THAT(outputs[ExportKind::Pairs], StartsWith("[1,1,1,2,"));
}

TEST(Export, AnOlderFileHasNoViewablesAndDefaultsForTheLaterFields)
{
    OldTable t;
    Outputs outputs = InMemory(t);
    EXPECT_FALSE(outputs.contains(ExportKind::Viewables));
    EXPECT_EQ(outputs[ExportKind::Attributes], "[0,\n[\"Width\",null,3,\"mm\",null,null,0,0,null]\n]");
}

TEST(Export, GoesToTheCurrentFolderWhenNoneIsGiven)
{
    NewTable t;
    std::filesystem::current_path(t.folder.Path());
    t->ExportJson(nullptr, nullptr, nullptr);
    EXPECT_EQ(support::ReadFile(t.folder / "objects_avs.json"), "[]");
}

TEST(Export, StopsAtAFileThatCannotBeCreated)
{
    NewTable t;
    // A folder of that name keeps the file from being created.
    std::filesystem::create_directory(t.folder / "objects_viewables.json");
    FileExport const result(t, false);
    EXPECT_EQ(
        result.failure,
        "objects_viewables.json: FileWriterException: Failed to create property database serialization file");
    // Just the attributes and the values: the ids are not announced either when their viewables
    // file fails.
    EXPECT_EQ(result.files.size(), 2);
}

TEST(Export, NeverAnnouncesAFileThatWasCutOff)
{
    // The short value fails only when the file is closed, the long one while it is written.
    for (std::size_t const length : {2'000, 200'000}) {
        // Without built-ins, the attributes file stays far below the limit, so the values file is
        // the first to fail.
        NewTable t(false);
        t->AddValue(Text(std::string(length, 'x').c_str()));
        // Comes before the size limit, so that the table's own data is stored before the limit
        // applies.
        ASSERT_TRUE(t.database.Commit());

        support::FileSizeLimit const limit(1'000);
        FileExport const result(t, false);
        EXPECT_EQ(result.failure, "objects_vals.json: "s + kWriteFailed);
        EXPECT_EQ(result.files.size(), 1);
    }
}

TEST(Export, NeverAnnouncesAFileWhoseRowsCouldNotBeRead)
{
    struct Case {
        std::string table, file;
        std::size_t announced;
    };
    // Files are announced in a fixed order, and the number counts those ahead of the failure.
    // Losing the rows of "eav" also holds back the offsets, leaving four.
    for (Case const& c :
         {Case{"attr", "attrs", 0}, {"val", "vals", 1}, {"id", "ids", 2}, {"eav", "avs", 4}}) {
        NewTable t;
        ASSERT_TRUE(t.database.Database()->Execute(("drop table _objects_" + c.table).c_str()));
        FileExport const result(t, false);
        EXPECT_EQ(result.failure, "objects_" + c.file + ".json: " + kWriteFailed);
        EXPECT_EQ(result.files.size(), c.announced);
    }
}
