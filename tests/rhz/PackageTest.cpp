/*
 * Writes packages into temporary folders, closes them, and checks the files, the resource list and
 * the messages, then reads packages back, including damaged, oversized and misplaced ones. A
 * package goes through open_for_write, drawing and adding, and close, which finishes the stream,
 * the metadata and the manifest; enumeration and reading come after that. The fixture shares one
 * folder and one package per test, while tests that go through several cases make a fresh package
 * for each. Failures are checked in three places at once: the result of close, the list of failed
 * files and the exact message text.
 */
#include "Helpers.h"
#include "rhz/file_stream.h"
#include "rhz/gzip_stream.h"
#include "rhz/rhz_package.h"
#include "rhz/sheet_json.h"
#include "support/Drawing.h"
#include "support/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>

#include <sys/stat.h>

namespace rhz {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The callback is converted to a plain function pointer and so can't capture anything; the vector
// travels through the void pointer instead. Each resource becomes one string of URI, type and MIME
// type parted by blanks, in the order in which the package lists them.
std::vector<std::string> ResourcesOf(rhz_package const& package)
{
    std::vector<std::string> resources;
    package.enumerate_resources(
        [](void* list, char const* uri, char const* type, char const* mime) {
            static_cast<std::vector<std::string>*>(list)->push_back(std::string(uri) + " " + type + " " +
                                                                    mime);
        },
        &resources);
    return resources;
}

constexpr char kStreamResource[] = "primaryGraphics.rhz Zantrell.Nimbrel.RHZ application/zantrell-rhz";
constexpr char kMetadataResource[] = "metadata.json.gz Zantrell.Nimbrel.ViewingMetadata application/json";

struct Package : testing::Test {
    void Open() { ASSERT_TRUE(package.open_for_write(folder.Path().c_str())); }

    /// 23 bytes of stream.
    void DrawDot()
    {
        // The sink can be used between a successful open_for_write and close. After a close or a
        // failed open primary_graphics() gives null, so dereferencing it here needs an open
        // package.
        geom_sink& sink = *package.primary_graphics();
        sink.header(2, 16);
        sink.begin_canvas(0xFFFFFFFF);
        sink.dot({3, 1});
        sink.end_object();
    }

    Json ReadJson(char const* name) const { return Json::parse(support::ReadGzipFile(folder / name)); }

    // Declared before the package so that it is destroyed after it: the destructor of an open
    // package still writes files into this folder.
    support::TempFolder folder;
    rhz_package package;
};

TEST_F(Package, ManifestListsEveryFileWithItsSizes)
{
    // The folder is given with backslashes, and the package must turn them into slashes and end
    // the path with one, as its users append file names directly to folder().
    std::string windowsPath = folder.Path().string();
    std::ranges::replace(windowsPath, '/', '\\');
    ASSERT_TRUE(package.open_for_write(windowsPath.c_str()));
    EXPECT_EQ(package.folder(), folder / "");
    DrawDot();
    support::WriteFile(folder / "a.db", "12345");
    package.add_asset("a.db", "Database", nullptr, 0);
    package.add_asset("gone", "Other", "text/plain", 9);

    // An asset without a file is reported and listed with size 0, but does not make close fail.
    EXPECT_EQ(MessagesOf([&] { EXPECT_TRUE(package.close()); }),
              "ERROR: Manifest references missing file: " + folder / "gone" + "\n");
    EXPECT_EQ(package.primary_graphics(), nullptr);
    // A second close has nothing open to finish and returns false.
    EXPECT_FALSE(package.close());
    EXPECT_EQ(FilesIn(folder.Path()),
              (Names{"a.db", "manifest.json.gz", "metadata.json.gz", "primaryGraphics.rhz"}));

    // Added assets come first, then the stream and the metadata. A null MIME type becomes
    // application/octet-stream, and an unpacked size given as 0 leaves usize out, as for a.db.
    Json expected =
        Json::parse(R"({"name": "RHZ Manifest", "manifestversion": 1, "rhzversion": "2.16.13", "assets": [
        {"URI": "a.db", "type": "Database", "id": "a.db", "mime": "application/octet-stream", "size": 5},
        {"URI": "gone", "type": "Other", "id": "gone", "mime": "text/plain", "usize": 9, "size": 0},
        {"URI": "primaryGraphics.rhz", "type": "Zantrell.Nimbrel.RHZ", "id": "primaryGraphics.rhz",
         "mime": "application/zantrell-rhz", "usize": 23},
        {"URI": "metadata.json.gz", "type": "Zantrell.Nimbrel.ViewingMetadata", "id": "metadata.json.gz",
         "mime": "application/json"}]})");
    // Sizes on disk depend on how well the data was compressed, so they are taken from the files.
    // The order of these assignments matters: ordered_json compares members in order, and the
    // manifest prints usize before size.
    expected["assets"][2]["size"] = fs::file_size(folder / "primaryGraphics.rhz");
    expected["assets"][3]["usize"] = support::ReadGzipFile(folder / "metadata.json.gz").size();
    expected["assets"][3]["size"] = fs::file_size(folder / "metadata.json.gz");
    EXPECT_EQ(ReadJson("manifest.json.gz"), expected);
}

TEST_F(Package, IsReadBackByItsFolderOrItsStream)
{
    Open();
    DrawDot();
    package.metadata().set_title("Plan");
    ASSERT_TRUE(package.close());

    // An empty name gives the folder with its trailing slash, the other name the path of the
    // stream inside it; both must lead to the same package.
    for (char const* name : {"", "primaryGraphics.rhz"}) {
        rhz_package read;
        // Before anything is opened there is no folder to read from, so this must fail quietly
        // instead of finding some manifest.
        EXPECT_FALSE(read.read_manifest());
        ASSERT_TRUE(read.open_for_read((folder / name).c_str()));
        EXPECT_STREQ(read.metadata().title(), "Plan");
        EXPECT_EQ(read.metadata().metrics().dots, 1U);
        EXPECT_THAT(ResourcesOf(read), ElementsAre(kStreamResource, kMetadataResource));

        gzip_is stream((std::string(read.folder()) + read.primary_graphics_file()).c_str());
        support::RecordingSink sink;
        rhz_package::read_primary_graphics(&stream, &sink);
        // The stream is replayed as the calls that drew it, with one exception: the end_object
        // that DrawDot wrote closes the canvas without being recorded as a call.
        EXPECT_THAT(sink.Recorded().calls, ElementsAre("header 2 16", "begin_canvas ffffffff", "dot (3,1)"));
    }
}

TEST_F(Package, RefusesToEnumerateWhileOpenAndIsClosedByItsDestructor)
{
    {
        rhz_package scoped;
        ASSERT_TRUE(scoped.open_for_write(folder.Path().c_str()));
        scoped.add_image_resource("x", 1, true);
        EXPECT_EQ(MessagesOf([&] { EXPECT_THAT(ResourcesOf(scoped), ElementsAre()); }),
                  "ERROR: RHZ package must be closed before enumerating resources.");
    }
    // The block's end ran the destructor, which closed the package and wrote the manifest. Its
    // three assets are the image, the stream and the metadata.
    EXPECT_EQ(ReadJson("manifest.json.gz")["assets"].size(), 3U);
}

TEST_F(Package, MissingFolderLeavesItClosed)
{
    // The first message has no line end of its own, so the two run together. The failed open must
    // also leave no sink behind, and close must refuse, while the path that could not be created
    // stays on record in failed_files().
    EXPECT_EQ(MessagesOf([&] { EXPECT_FALSE(package.open_for_write((folder / "missing").c_str())); }),
              "ERROR: gzip create file failedERROR: Failed to open file for write: primaryGraphics.rhz\n");
    EXPECT_EQ(package.primary_graphics(), nullptr);
    EXPECT_FALSE(package.close());
    EXPECT_THAT(package.failed_files(), ElementsAre(folder / "missing/primaryGraphics.rhz"));
}

TEST_F(Package, FileThatIsNotWholeFailsTheCloseAndTheOthersAreFinished)
{
    struct Case {
        char const* full;
        char const* failed;
        Names left;
    };
    // The metadata and the manifest are each written as plain .json first and then packed into
    // .json.gz. If the plain text can't be written, neither file is left; if the packing fails,
    // the plain text stays and the .gz goes. The name reported as failed is the .gz in both cases.
    // A stream that fails is left where it is.
    Case const cases[] = {
        {"primaryGraphics.rhz",
         "primaryGraphics.rhz",
         {"primaryGraphics.rhz", "metadata.json.gz", "manifest.json.gz"}},
        {"metadata.json", "metadata.json.gz", {"primaryGraphics.rhz", "manifest.json.gz"}},
        {"metadata.json.gz",
         "metadata.json.gz",
         {"primaryGraphics.rhz", "metadata.json", "manifest.json.gz"}},
        {"manifest.json", "manifest.json.gz", {"primaryGraphics.rhz", "metadata.json.gz"}},
        {"manifest.json.gz",
         "manifest.json.gz",
         {"primaryGraphics.rhz", "metadata.json.gz", "manifest.json"}},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.full);
        support::TempFolder const sheet;
        MakeFull(sheet / c.full);
        rhz_package failing;
        ASSERT_TRUE(failing.open_for_write(sheet.Path().c_str()));

        EXPECT_NE(MessagesOf([&] { EXPECT_FALSE(failing.close()); }), "");
        EXPECT_THAT(failing.failed_files(), ElementsAre(sheet / c.failed));
        EXPECT_EQ(FilesIn(sheet.Path()), c.left);
        // The metadata is listed last, and just when its packed file was written; a resource list
        // must not offer a file that is gone.
        EXPECT_EQ(ResourcesOf(failing).back() == kMetadataResource, c.left.contains("metadata.json.gz"));
    }
}

TEST_F(Package, StreamThatLeftOutAnItemFailsTheClose)
{
    Open();
    // At eight bytes a point this is one point more than kMaxHeldBytes has room for, the smallest
    // polyline that must be left out.
    std::vector<point> const beyondItsReader(kMaxHeldBytes / 8 + 1);
    geom_sink& sink = *package.primary_graphics();
    std::string const messages = MessagesOf([&] {
        sink.header(2, 16);
        sink.polyline(beyondItsReader.data(), static_cast<u32>(beyondItsReader.size()));
        sink.dot({3, 1});
        // The stream itself stays readable, with the dot that followed the lost polyline, yet
        // close must fail so that the caller learns that the drawing is incomplete.
        EXPECT_FALSE(package.close());
    });

    EXPECT_THAT(messages, StartsWith("ERROR: RHZ item left out"));
    EXPECT_THAT(package.failed_files(), ElementsAre(folder / "primaryGraphics.rhz"));
    EXPECT_THAT(support::ReadDrawing(folder.Path()).calls, ElementsAre("header 2 16", "dot (3,1)"));
}

/// A file of the package whose size, or what its reader keeps of it, `measure` gives for a package that
/// `fill` filled with a text of some length and closed.
struct BoundFile {
    char const* file;
    // The largest measure at which the file is still written; one more must leave it out.
    std::size_t bound;
    std::function<void(rhz_package&, std::size_t length)> fill;
    // Has to grow by exactly one for each character that `fill` adds, because the length that
    // meets the bound is found by subtraction.
    std::function<std::size_t(rhz_package const&, support::TempFolder const&)> measure;
    std::string beyond; ///< The message, but its path.
};

std::function<std::size_t(rhz_package const&, support::TempFolder const&)> UnpackedSize(char const* file)
{
    // The closure keeps the pointer and not a copy of the name, so the name must outlive it; the
    // callers pass string literals.
    return [file](rhz_package const&, support::TempFolder const& sheet) {
        return support::ReadGzipFile(sheet / file).size();
    };
}

void SetTitle(rhz_package& sheet, std::size_t length)
{
    // The letter a needs no escape in JSON, so each character adds one byte to the unpacked text.
    sheet.metadata().set_title(std::string(length, 'a').c_str());
}

std::string LeftOutAsLarger(std::size_t bound)
{
    // Ends before the path, which ExpectWrittenUpToItsBound appends together with the line end.
    return "ERROR: RHZ file left out, as it would unpack into more than " + std::to_string(bound) +
           " bytes: ";
}

/// At the bound the file is written and read back; beyond it, it is left out, and so is a file of its name
/// from an earlier run.
void ExpectWrittenUpToItsBound(BoundFile const& bounded)
{
    // Everything but the text has a fixed cost, measured here on a package of its own. With a
    // bound of 1000 and a cost of 200, a text of 800 characters meets the bound and one of 801
    // passes it by one. The measure is taken inside the lambda, as the folder is removed when it
    // returns.
    std::size_t const withEmptyText = [&] {
        support::TempFolder const sheet;
        rhz_package measured;
        EXPECT_TRUE(measured.open_for_write(sheet.Path().c_str()));
        bounded.fill(measured, 0);
        EXPECT_TRUE(measured.close());
        return bounded.measure(measured, sheet);
    }();

    for (std::size_t const more : {0, 1}) {
        SCOPED_TRACE(more);
        support::TempFolder const sheet;
        // Stands for the output of an earlier run. If the new file is left out, this one must go
        // as well, or a reader would take old data for that of this package.
        support::WriteFile(sheet / bounded.file, "from an earlier run");
        rhz_package filled;
        ASSERT_TRUE(filled.open_for_write(sheet.Path().c_str()));
        bounded.fill(filled, bounded.bound - withEmptyText + more);
        bool whole = false;
        std::string const messages = MessagesOf([&] { whole = filled.close(); });

        if (more == 0) {
            EXPECT_TRUE(whole);
            EXPECT_EQ(messages, "");
            EXPECT_EQ(bounded.measure(filled, sheet), bounded.bound);
            // Writer and reader must agree on the bound: a file that just meets it has to open
            // again.
            rhz_package read;
            EXPECT_TRUE(read.open_for_read((sheet / "").c_str()));
        } else {
            // Two stems turn metadata.json.gz into metadata, so that the checks below also catch
            // the plain metadata.json that comes before the packed file.
            std::string const kind = fs::path(bounded.file).stem().stem().string();
            EXPECT_FALSE(whole);
            EXPECT_EQ(messages, bounded.beyond + sheet / bounded.file + "\n");
            EXPECT_THAT(filled.failed_files(), ElementsAre(sheet / bounded.file));
            EXPECT_THAT(FilesIn(sheet.Path()), Not(Contains(StartsWith(kind))));
            EXPECT_THAT(ResourcesOf(filled), Not(Contains(StartsWith(kind))));
        }
    }
}

TEST(PackageBound, MetadataIsWrittenUpToTheSizeThatItsReaderTakes)
{
    ExpectWrittenUpToItsBound({"metadata.json.gz", kMaxMetadataBytes, SetTitle,
                               UnpackedSize("metadata.json.gz"), LeftOutAsLarger(kMaxMetadataBytes)});
}

TEST(PackageBound, MetadataIsWrittenUpToWhatItsReaderKeeps)
{
    auto const fill = [](rhz_package& sheet, std::size_t length) {
        // Layers without names keep more than they print, so that this bound comes before the size.
        for (u32 id = 1; id <= 1000; ++id)
            sheet.metadata().add_layer(id, nullptr, nullptr);
        SetTitle(sheet, length);
    };
    // What the reader keeps of the file as it reads it back.
    auto const kept = [](rhz_package const&, support::TempFolder const& sheet) {
        std::string const text = support::ReadGzipFile(sheet / "metadata.json.gz");
        // The count is taken in the same expression because the parse result is a temporary, which
        // is gone once the expression ends.
        return kept_bytes(*parse_sheet(text, SIZE_MAX).record);
    };
    ExpectWrittenUpToItsBound({"metadata.json.gz", kMaxMetadataKeptBytes, fill, kept,
                               "ERROR: RHZ file left out, as it would keep more than " +
                                   std::to_string(kMaxMetadataKeptBytes) + " bytes once parsed: "});
}

TEST(PackageBound, ManifestIsWrittenUpToTheSizeThatItsReaderTakes)
{
    // What the reader keeps of a manifest always stays within its bound when the text does.
    auto const fill = [](rhz_package& sheet, std::size_t length) {
        support::WriteFile(std::string(sheet.folder()) + "a", "");
        sheet.add_asset("a", std::string(length, 'a').c_str(), "m", 0);
    };
    ExpectWrittenUpToItsBound({"manifest.json.gz", kMaxManifestBytes, fill, UnpackedSize("manifest.json.gz"),
                               LeftOutAsLarger(kMaxManifestBytes)});
}

TEST_F(Package, HooksCanDrawAddAssetsAndFailTheClose)
{
    struct Hooks final : rhz_package::hooks {
        bool on_open(rhz_package& opened) override
        {
            opened.primary_graphics()->header(2, 16);
            // The false returned here does not stop the opening: open_for_write is still expected
            // to succeed. From on_close, the same value makes close fail.
            return false;
        }

        bool on_close(rhz_package& closing, bool&) override
        {
            // The hook runs while the stream can still be drawn on and the manifest is not yet
            // written, so both the end_object and the image must show up in the files even though
            // close then returns false.
            closing.primary_graphics()->end_object();
            closing.add_image_resource("x", 1, false);
            return false;
        }
    } hooks;

    // The package keeps using the hooks until it is closed, so they are declared first and outlive
    // it.
    rhz_package hooked(&hooks);
    ASSERT_TRUE(hooked.open_for_write(folder.Path().c_str()));
    EXPECT_FALSE(hooked.close());
    EXPECT_EQ(support::ReadGzipFile(folder / "primaryGraphics.rhz"), "RHZ02.16" + Bytes({0, 63}));
    // An image added during on_close lands behind the entries for the stream and the metadata, at
    // index 2, while assets added before close stand ahead of those two.
    EXPECT_EQ(ReadJson("manifest.json.gz")["assets"][2]["URI"], "1.jpg");
}

TEST_F(Package, FontsAndImagesAreNumberedWrittenAndListed)
{
    Open();
    EXPECT_EQ(package.add_font_resource("Sans", "Bold", "log", "t", 1, "ee", 2, "www", 3), 1U);
    // No format of this font has both data and a length: the first has a null pointer, the second
    // a length of 0, the third neither. It still gets the next number, but no file and no
    // resource.
    EXPECT_EQ(package.add_font_resource("Serif", "", "", nullptr, 1, "e", 0, nullptr, 0), 2U);
    // Images are counted apart from fonts and start again at 1. The flag picks the format, true
    // for PNG and false for JPEG, and the number becomes the file name.
    EXPECT_EQ(package.add_image_resource("jpg", 3, false), 1U);
    EXPECT_EQ(package.add_image_resource("png", 3, true), 2U);
    ASSERT_TRUE(package.close());

    EXPECT_THAT(ResourcesOf(package),
                ElementsAre("Sans.ttf Zantrell.Nimbrel.Font application/octet-stream",
                            "Sans.eot Zantrell.Nimbrel.Font application/vnd.ms-fontobject",
                            "Sans.woff Zantrell.Nimbrel.Font application/octet-stream",
                            "1.jpg Zantrell.Nimbrel.Image image/jpeg",
                            "2.png Zantrell.Nimbrel.Image image/png", kStreamResource, kMetadataResource));
    // Joins two files in one check: "ee" from the font and "png" from the image.
    EXPECT_EQ(support::ReadFile(folder / "Sans.eot") + support::ReadFile(folder / "2.png"), "eepng");
    EXPECT_EQ(ReadJson("metadata.json.gz")["embedded_fonts"]["1"],
              Json::parse(R"({"file": "Sans", "name": "Sans", "face": "Bold", "logfont": "log"})"));
}

TEST_F(Package, FontOrImageThatCannotBeWrittenInTheFolderIsNotListed)
{
    // The package lives one level down so that a font named ../Outside would land in the outer
    // folder, where the test can see it.
    fs::create_directory(folder / "1");
    MakeFull(folder / "1/Full.ttf");
    MakeFull(folder / "1/Half.eot");
    MakeFull(folder / "1/1.png");
    ASSERT_TRUE(package.open_for_write((folder / "1").c_str()));

    std::string const messages = MessagesOf([&] {
        // Full fails at its first format, Half at its second after its .ttf was written, and
        // ../Outside because of its path. Each must give 0, the number that means no font, as real
        // ones start at 1.
        for (char const* name : {"Full", "Half", "../Outside"})
            EXPECT_EQ(package.add_font_resource(name, "", "", "t", 1, "e", 1, nullptr, 0), 0U);
        EXPECT_EQ(package.add_image_resource("x", 1, true), 0U);
    });
    EXPECT_THAT(messages, HasSubstr("ERROR: Failed to write font resource " + folder / "1/Full.ttf\n"));
    // A font or image that fails is reported by the 0 it returned and does not make close fail.
    ASSERT_TRUE(package.close());
    EXPECT_THAT(ResourcesOf(package), ElementsAre(kStreamResource, kMetadataResource));
    EXPECT_FALSE(ReadJson("1/metadata.json.gz").contains("embedded_fonts"));
    EXPECT_EQ(FilesIn(folder.Path()), Names{"1"});
    // Half.ttf stays on disk although its font was given up, but neither the resources nor the
    // metadata mention it. The files that could not be written whole are removed.
    EXPECT_EQ(FilesIn(folder / "1"),
              (Names{"Half.ttf", "manifest.json.gz", "metadata.json.gz", "primaryGraphics.rhz"}));
}

TEST_F(Package, ReadingSaysWhatIsWrong)
{
    struct Case {
        char const* manifest;
        char const* metadata;
        char const* message;
    };
    // The contents are written as plain text under the .gz names, and the reader takes them as
    // they are. The manifest is judged first, so the metadata matters just in the rows with
    // version 1. Trouble with the metadata is worded as a warning, yet the opening fails all the
    // same.
    Case const cases[] = {
        {"", "{}", "ERROR: RHZ manifest not found.\n"},
        {"{", "{}", "ERROR: RHZ manifest corrupt.\n"},
        {"[]", "{}", "ERROR: Unsupported RHZ manifest version.\n"},
        {R"({"manifestversion": 2})", "{}", "ERROR: Unsupported RHZ manifest version.\n"},
        {R"({"manifestversion": 1})", "", "WARNING: RHZ failed to load metadata.\n"},
        {R"({"manifestversion": 1})", "{", "WARNING: RHZ failed to parse metadata.\n"},
    };
    auto const messagesFor = [&](std::string const& path) {
        return MessagesOf([&] { EXPECT_FALSE(package.open_for_read(path.c_str())); });
    };
    for (Case const& c : cases) {
        support::WriteFile(folder / "manifest.json.gz", c.manifest);
        support::WriteFile(folder / "metadata.json.gz", c.metadata);
        EXPECT_EQ(messagesFor(folder / ""), c.message);
    }
    // A path that names a file has to name one that exists; otherwise the package is not found,
    // whatever manifest lies beside it.
    EXPECT_EQ(messagesFor(folder / "a.rhz"), "ERROR: RHZ package not found: " + folder / "a.rhz\n");
}

TEST_F(Package, AManifestOrMetadataThatUnpacksBeyondItsLimitIsNotFound)
{
    struct Case {
        std::size_t manifestSize;
        std::size_t metadataSize;
        bool opens;
        std::string messages;
    };
    std::size_t const manifestLimit = kMaxManifestBytes;
    std::size_t const metadataLimit = kMaxMetadataBytes;
    std::string const manifest = R"({"manifestversion": 1)";
    std::string const tooLarge = "ERROR: RHZ file unpacks into more than ";
    // Each limit is itself allowed and one byte more is refused. Passing it gives two messages,
    // one from the unpacking and one from the package that then lacks the file. In the second row
    // the metadata is a bare {} of 2 bytes, as the reading ends at the manifest.
    Case const cases[] = {
        {manifestLimit, metadataLimit, true, ""},
        {manifestLimit + 1, 2, false,
         tooLarge + "1048576 bytes: " + folder / "manifest.json.gz\nERROR: RHZ manifest not found.\n"},
        {manifestLimit, metadataLimit + 1, false,
         tooLarge + std::to_string(kMaxMetadataBytes) +
             " bytes: " + folder / "metadata.json.gz\nWARNING: RHZ failed to load metadata.\n"},
    };
    // For a manifest of 1048576 bytes, the 21 bytes of its opening text and the closing brace
    // leave 1048554 blanks.
    for (Case const& c : cases) {
        // Blanks fill each file to its size, and it still parses.
        WriteGzipFile(folder / "manifest.json.gz", manifest, c.manifestSize - manifest.size() - 1, ' ', "}");
        WriteGzipFile(folder / "metadata.json.gz", "{", c.metadataSize - 2, ' ', "}");
        rhz_package read;
        EXPECT_EQ(MessagesOf([&] { EXPECT_EQ(read.open_for_read((folder / "").c_str()), c.opens); }),
                  c.messages);
    }
}

TEST_F(Package, ManifestCannotNameAFileOutsideTheFolder)
{
    Json manifest{{"manifestversion", 1}};
    // Covers parent folders with either separator, absolute paths, a network path and a drive
    // letter. The last URI has two dots inside a file name, which is no step upwards, and must be
    // accepted.
    for (char const* uri : {"../a", "b/../../a", "..\\a", "..", "/etc/a", "\\\\host\\a", "C:a", "b/a..rhz"})
        manifest["assets"].push_back({{"URI", uri}, {"type", "Zantrell.Nimbrel.RHZ"}});
    support::WriteFile(folder / "manifest.json.gz", manifest.dump());
    support::WriteFile(folder / "metadata.json.gz", "{}");

    EXPECT_THAT(MessagesOf([&] { EXPECT_TRUE(package.open_for_read((folder / "").c_str())); }),
                HasSubstr("outside the package: ../a\n"));
    // The stream is found by the type of its asset, so the one entry that was kept decides its
    // name. The metadata file was read but is not in this manifest, and so is not listed either.
    EXPECT_STREQ(package.primary_graphics_file(), "b/a..rhz");
    EXPECT_EQ(ResourcesOf(package).size(), 1U);
}

/// A FIFO, a folder and a device take the place of a file that the reader opens by path. None may make it
/// wait: a FIFO without a writer would block an ordinary open for ever.
TEST_F(Package, RefusesAnythingButARegularFileWithoutWaiting)
{
    enum class Stand { fifo, directory, device };
    struct Case {
        char const* name;
        Stand stand;
    };
    Case const cases[] = {
        {"manifest.json.gz", Stand::fifo},
        {"manifest.json.gz", Stand::directory},
        {"metadata.json.gz", Stand::fifo},
        {"metadata.json.gz", Stand::device},
    };
    for (Case const& c : cases) {
        support::TempFolder const sheet;
        // Both files start out valid, so that the one replaced below is the sole reason for the
        // opening to fail.
        support::WriteFile(sheet / "manifest.json.gz", R"({"manifestversion": 1})");
        support::WriteFile(sheet / "metadata.json.gz", "{}");
        std::string const path = sheet / c.name;
        // The name has to be free first, as mkfifo and the creation of a folder link or symlink
        // don't replace an existing file. The link to /dev/zero checks that the target is judged
        // and not the link; reading it would give zeros without end.
        fs::remove(path);
        if (c.stand == Stand::fifo)
            ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        else if (c.stand == Stand::directory)
            fs::create_directory(path);
        else
            fs::create_symlink("/dev/zero", path);

        rhz_package read;
        EXPECT_EQ(MessagesOf([&] { EXPECT_FALSE(read.open_for_read((sheet / "").c_str())); }),
                  "ERROR: RHZ not a regular file: " + path + "\n")
            << c.name;
    }
}

TEST(Streams, ThatAreNotRegularFilesAreRefusedWithoutWaiting)
{
    support::TempFolder const folder;
    std::string const path = folder / "fifo";
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    std::string const messages = MessagesOf([&] {
        // Both kinds of stream are tried, each on something that an ordinary open for reading
        // could block on or accept.
        EXPECT_FALSE(gzip_is(path.c_str()).is_open());
        EXPECT_FALSE(file_is(folder.Path().c_str()).is_open());
    });
    EXPECT_EQ(messages, "ERROR: RHZ not a regular file: " + path +
                            "\nERROR: RHZ not a regular file: " + folder.Path().string() + "\n");
}

TEST(Streams, AGzipStreamEndsWithAMessageWhereItWouldPassItsBound)
{
    support::TempFolder const folder;
    std::string const path = folder / "a.gz";
    WriteGzipFile(path, "", 100'000, 'a');
    // The file holds 100000 bytes, so the first bound is just met and must pass in silence, while
    // the second is one short and must give all but the last byte before the message.
    for (u64 const most : {u64{100'000}, u64{99'999}}) {
        std::string got;
        std::string const messages = MessagesOf([&] {
            gzip_is in(path.c_str(), most);
            char chunk[4096];
            // Neither bound is a multiple of the chunk: 24 full chunks make 98304 bytes, so the
            // limit falls inside a chunk and the part before it must still be delivered.
            for (std::size_t count = 0; (count = in.read(chunk, sizeof chunk)) > 0;)
                got.append(chunk, count);
        });
        EXPECT_EQ(got.size(), most);
        EXPECT_EQ(messages, most == 100'000
                                ? ""
                                : "ERROR: RHZ stream unpacks into more than 99999 bytes: " + path + "\n");
    }
}

} // namespace
} // namespace rhz
