/*
 * Checks the folder that a conversion leaves behind: which files it holds, how they are listed and
 * what is reported when one cannot be written. Two manifests are involved: ListedFiles reads the
 * package's own list of assets, and ReadManifest the conversion's tree of nodes with its status.
 * Failures are staged before Run, by a directory that occupies a file's name, a limit on file size
 * or oversized metadata. UnwrittenFiles then tells which files were reported.
 */
#include "Sheet.h"
#include "rhz/limits.h"

#include <map>
#include <random>

namespace sheet_test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::Field;
using testing::Pair;

void AddSmallSheet(source::Design& design)
{
    AddPlainSheet(design, {design.AddPoint("point", {1, 2, 0})}).Named("Plan");
}

// Keeps the order of the manifest, which the exact list and the asset indexes of the first test
// rely on. A missing key throws, which fails the calling test.
std::vector<std::string> ListedFiles(fs::path const& package)
{
    nlohmann::json const manifest = ReadJson(package / "manifest.json.gz");
    std::vector<std::string> files;
    for (nlohmann::json const& asset : manifest.at("assets"))
        files.push_back(asset.at("URI"));
    return files;
}

/// The names of the files that were reported as not written.
std::vector<std::string> UnwrittenFiles(support::Conversion const& conversion)
{
    std::vector<std::string> files;
    for (QMX::FileException const& exception : conversion.Events().fileExceptions) {
        // A report with another error code fails the calling test, so these tests cannot pass on a
        // Corrupt report.
        EXPECT_EQ(exception.ErrorCode(), QMX::FileErrorCodeEnum::WriteFailed);
        // Only the last part of the path is kept, so that expectations do not depend on the output
        // folder.
        files.push_back(fs::path(QMX::ToUTF8(exception.FileName()).Str()).filename());
    }
    return files;
}

TEST(Package, ListsEveryFileOfItsFolder)
{
    source::Design design;
    AddSmallSheet(design);
    support::Conversion conversion;
    conversion.Run(design);
    fs::path const folder = conversion.PackageFolder();

    EXPECT_THAT(ListedFiles(folder),
                ElementsAre("section_properties.db", "objects_attrs.json.gz", "objects_vals.json.gz",
                            "objects_ids.json.gz", "objects_viewables.json.gz", "objects_offs.json.gz",
                            "objects_avs.json.gz", "primaryGraphics.rhz", "metadata.json.gz"));
    // The nine listed files and the manifest, which does not list itself.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 10);

    nlohmann::json const assets = ReadJson(folder / "manifest.json.gz")["assets"];
    EXPECT_EQ(assets[0]["type"], "Zantrell.Nimbrel.PropertyDatabase");
    EXPECT_EQ(assets[0]["mime"], "application/zantrell-db");
    EXPECT_EQ(assets[0]["size"], file_size(folder / "section_properties.db"));
    EXPECT_EQ(assets[3]["type"], "Zantrell.Nimbrel.PropertyIDs");
    EXPECT_EQ(assets[3]["mime"], "application/x-gzip");
    // usize is the size after decompression, whereas size above is that of the file as stored.
    EXPECT_EQ(assets[3]["usize"], support::ReadGzipFile(folder / "objects_ids.json.gz").size());
    // The braces select the constructor that takes a list of characters, so the expected ending is
    // two bytes, 0 and 63.
    EXPECT_TRUE(support::ReadGzipFile(folder / "primaryGraphics.rhz").ends_with(std::string{0, 63}))
        << "the end of the canvas";
}

// Three roots give three packages but only two geometry2d nodes. The plain sheet goes under
// "Sheets" and the drawing under "Models"; the root of unknown model type has no such node. The
// active root, not the first, becomes the default.
TEST(Package, EachRootIsListedByItsKindOfModel)
{
    using namespace QMX::DgnExtensionData;
    source::Design design;
    AddSmallSheet(design);
    design.AddPart("detail", {"point"})
        .Named("Detail")
        .Active()
        .With(ModelInfo{ModelTypeEnum::Drawing, DimensionTypeEnum::TwoD, true});
    design.AddPart("odd", {"point"}).With(ModelInfo{ModelTypeEnum::Unknown, DimensionTypeEnum::TwoD, true});
    support::Conversion conversion;
    conversion.subFolder = "sub";
    // Run throws when its output folder is missing, so the sub-folder has to exist beforehand.
    create_directory(conversion.Folder());
    conversion.options.SetWantWorkerProgressMessage(true);
    // Capturing has to start before Run, which prints a progress message for each new folder when
    // the option above is set.
    testing::internal::CaptureStdout();
    conversion.Run(design);
    EXPECT_THAT(testing::internal::GetCapturedStdout(),
                testing::ContainsRegex("new-folder-available.*sub.+3\""));

    support::Manifest const& manifest = conversion.ReadManifest();
    support::ManifestNode const& plan = manifest.Find("folder", "Sheets").Find("geometry2d", "Plan");
    EXPECT_THAT(plan.Urns(), ElementsAre("sub/1/primaryGraphics.rhz", "sub/1/section_properties.db"));
    EXPECT_FALSE(plan.useAsDefault);
    EXPECT_TRUE(manifest.Find("folder", "Models").Find("geometry2d", "Detail").useAsDefault);
    EXPECT_EQ(manifest.All("geometry2d").size(), 2);
    EXPECT_THAT(Sheet(conversion.PackageFolder(3)).Owners(), ElementsAre("point"));
}

TEST(Package, OnlyARootIsAnsweredTrueAndNoListenerIsNeeded)
{
    source::Design design;
    design.AddCallout(
        "callout", {design.AddCalloutElement("element", {design.AddCurve("curve"), design.AddBox("mesh")})});
    design.AddSet("set", {"callout", design.AddPoint("point", {}), design.AddPointCloud("cloud", {})});
    design.AddInstance(
        "instance",
        design.AddFile("file", {design.AddAssembly("assembly", {design.AddPart("part", {"set"})})}));
    AddPlainSheet(design, {"instance"});
    std::map<bool, int> answers;
    support::Conversion conversion;
    conversion.host = {.askForListener = false,
                       .onAnswer = [&](QMX::IObject const&, bool answer) { ++answers[answer]; }};
    conversion.Run(design);

    // Twelve objects are answered: curve, mesh, element, callout, point, cloud, set, part,
    // assembly, file, instance and sheet. The sheet is the one root. The map sorts false before
    // true.
    EXPECT_THAT(answers, ElementsAre(Pair(false, 11), Pair(true, 1)));
    EXPECT_FALSE(conversion.HasManifest());
    // The file, assembly and part add nothing to the ids, and what the element draws belongs to
    // its callout. The cloud has no points and so no primitive.
    EXPECT_THAT(Sheet(conversion.PackageFolder()).Owners(),
                ElementsAre("instance,set,callout", "instance,set,point"));
}

TEST(Package, WithoutARootItHasAnEmptyCanvas)
{
    source::Design design;
    // The point is in no sheet, so it is not drawn, yet the package is written and the conversion
    // succeeds.
    design.AddPoint("stray", {}).WithPriority(0);
    Sheet const sheet = Convert(design);

    EXPECT_THAT(sheet.primitives, IsEmpty());
    EXPECT_THAT(sheet.properties.Entities(), IsEmpty());
}

TEST(Package, AMissingOutputFolderThrows)
{
    source::Design design;
    AddSmallSheet(design);
    support::Conversion conversion;
    conversion.subFolder = "missing";

    EXPECT_THROW(conversion.Run(design), QMX::GeneralException);
    // The exception comes before anything is written, and the missing folder is not created on the
    // way.
    EXPECT_TRUE(fs::is_empty(conversion.outputFolder));
}

TEST(Package, OneThatNeverOpenedIsReportedAndNotListed)
{
    source::Design design;
    AddSmallSheet(design);
    support::Conversion conversion;
    // A directory under the file's name keeps the file from being opened, whatever rights the test
    // runs with.
    create_directories(conversion.PackageFolder() / "primaryGraphics.rhz");
    conversion.Run(design);

    EXPECT_THAT(UnwrittenFiles(conversion), ElementsAre("primaryGraphics.rhz"));
    EXPECT_EQ(conversion.ReadManifest().status, "failed");
    // Without its canvas the package is of no use to a viewer, so its node is left out altogether.
    EXPECT_THAT(conversion.ReadManifest().All("geometry2d"), IsEmpty());
}

TEST(Package, AFileThatCannotBeCreatedIsReportedAndTheRestIsFinished)
{
    struct Case {
        char const* blocked;
        std::size_t stillListed;
    };
    // An undisturbed package lists nine files. Blocking the database costs seven entries, blocking
    // the uncompressed objects_ids.json costs four, and each of the last two names costs only its
    // own.
    for (Case const& c : {Case{"section_properties.db", 2},
                          {"objects_ids.json", 5},
                          {"objects_ids.json.gz", 8},
                          {"metadata.json.gz", 8}}) {
        SCOPED_TRACE(c.blocked);
        source::Design design;
        AddSmallSheet(design);
        support::Conversion conversion;
        create_directories(conversion.PackageFolder() / c.blocked);
        conversion.Run(design);

        EXPECT_THAT(UnwrittenFiles(conversion), ElementsAre(c.blocked));
        EXPECT_EQ(conversion.ReadManifest().status, "failed");
        EXPECT_THAT(
            ListedFiles(conversion.PackageFolder()),
            testing::AllOf(testing::SizeIs(c.stillListed), testing::Not(testing::Contains(c.blocked))));
        // The canvas does not depend on the blocked files: the sheet's one point can still be
        // read.
        EXPECT_EQ(support::ReadDrawing(conversion.PackageFolder()).primitives.size(), 1);
    }
}

TEST(Package, ASheetBeyondWhatItsReaderTakesFailsItsConversion)
{
    source::Design design;
    AddSmallSheet(design);
    // The sheet lists every layer of the conversion, and this name alone is more than its reader keeps.
    design.AddLayer("layer", 1).Named(std::string(rhz::kMaxMetadataKeptBytes, 'a'));
    support::Conversion conversion;
    conversion.Run(design);

    // No path is blocked here; the size of the metadata alone makes the file count as unwritten.
    EXPECT_THAT(UnwrittenFiles(conversion), ElementsAre("metadata.json.gz"));
    EXPECT_THAT(ListedFiles(conversion.PackageFolder()), testing::Not(Contains("metadata.json.gz")));
    support::Manifest const& manifest = conversion.ReadManifest();
    EXPECT_EQ(manifest.status, "failed");
    EXPECT_THAT(manifest.AllMessages(),
                Contains(Field(&support::ManifestMessage::argument,
                               (conversion.PackageFolder() / "metadata.json.gz").string())));
}

TEST(Package, AFullDiskIsReportedForEachFileThatItCuts)
{
    std::mt19937 random(1);
    // Random values compress badly, which keeps the gzipped canvas above the limit of 4096 bytes.
    // The fixed seed gives the same points on each run, and the remainder keeps x within the
    // page's width of 2^20.
    std::vector<QMX::Position> scattered(10'000);
    for (QMX::Position& point : scattered)
        point.x = static_cast<double>(random() % (1 << 20));
    source::Design design;
    AddPlainSheet(design, {design.AddPointCloud("cloud", scattered)});
    support::Conversion conversion;
    {
        // The limit lasts to the end of this block, so only the conversion runs under it and not
        // the checks below.
        support::FileSizeLimit const limit(4096);
        conversion.Run(design);
    }

    // Files that stay within 4096 bytes are written whole and not reported.
    EXPECT_THAT(UnwrittenFiles(conversion), ElementsAre("section_properties.db", "primaryGraphics.rhz"));
    EXPECT_EQ(conversion.ReadManifest().status, "failed");
}

} // namespace
} // namespace sheet_test
