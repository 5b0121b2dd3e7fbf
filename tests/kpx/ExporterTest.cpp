// The package's files, the answers to the host, and what happens when a file cannot be written.

#include "SceneFixture.h"

#include "host/Exceptions.h"

namespace {

using QMX::FileErrorCodeEnum;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;

// Adds what the tests share: a design with one box, a way to make a chosen file unwritable, and a
// filter over the file errors that the host received.
class Exporter : public support::SceneFixture {
protected:
    void DescribeBox() { design.AddRootFile("file", {design.AddBox("box")}); }

    /// A folder with something in it can be neither opened nor removed.
    void Block(std::string const& fileName) const
    {
        // create_directories also makes the package folder itself, which is needed when a test has
        // just removed it or has not converted yet.
        create_directories(conversion.PackageFolder() / fileName / "occupied");
    }

    // Keeps the order and the repeats of the reports, so a comparison with a single element also
    // proves that the file was reported once.
    std::vector<std::string> FilesReportedAs(FileErrorCodeEnum code) const
    {
        std::vector<std::string> paths;
        for (QMX::FileException const& exception : conversion.Events().fileExceptions) {
            if (exception.ErrorCode() == code)
                paths.push_back(QMX::ToUTF8(exception.FileName()).Str());
        }
        return paths;
    }
};

TEST_F(Exporter, NamesThePackageAfterTheSourceAndListsThePropertyFiles)
{
    DescribeBox();
    // The package file keeps the whole file name and appends to it: "crane.iam" becomes
    // "crane.iam.gltf", while the Windows folder is dropped.
    conversion.sourcePath = R"(C:\designs\crane.iam)";
    conversion.subFolder = "sub";
    create_directory(conversion.Folder());
    Convert();
    // The database of the first run must not add to that of the second.
    Convert();

    EXPECT_EQ(ReadScene().DocumentPath(), conversion.outputFolder / "sub/1/crane.iam.gltf");
    // The manifest paths are relative to the output folder and contain the subfolder. The JSON
    // file is looked up in the scene's own list instead, since the manifest names just these two.
    EXPECT_THAT(ReadManifest().Urns(),
                testing::UnorderedElementsAre("sub/1/crane.iam.gltf", "sub/1/properties.db"));
    EXPECT_THAT(ReadScene().ListedFiles(), Contains(conversion.PackageFolder() / "objects_vals.json"));
    EXPECT_EQ(Db().Children(ReadScene().Root().dbId).size(), 1);
}

TEST_F(Exporter, AnswersFalseForWhatTheWalkStillNeeds)
{
    design.AddSketch("sketch", {design.AddCurve("curve").Line({0, 0, 0}, {1, 0, 0})});
    design.AddPart("part", {design.AddBox("mesh"), "sketch", design.AddSet("set", {"point", "cloud"})});
    design.AddPoint("point", {0, 0, 0});
    design.AddPointCloud("cloud", {{0, 0, 0}});
    design.AddAssembly("assembly", {design.AddInstance("instance", design.AddFile("link", {"part"}))});
    design.AddRootFile("file", {"assembly"}).WithView(design.AddView("view", {design.AddCamera("camera")}));

    std::vector<std::string> done;
    // Must be set before Convert(), as the answers arrive during the walk. It writes to a local
    // list by reference, so no conversion may run after this test's body has ended.
    conversion.host.onAnswer = [&](QMX::IObject const& object, bool answer) {
        if (answer)
            done.push_back(object.Id().Str());
    };
    Convert();

    // The containers, the instance, the point and the camera are absent because they were not
    // answered with true. Repeats would count as extra elements, so the four ids here each got
    // that answer exactly once.
    EXPECT_THAT(done, testing::UnorderedElementsAre("mesh", "curve", "cloud", "file"));
}

TEST_F(Exporter, ReportsASceneWithoutGeometryOnce)
{
    // The box exists but is hidden, and a scene with nothing else in it counts as empty.
    design.AddRootFile("file", {design.AddPart("part", {design.AddBox("box").Hidden()})});
    conversion.Run(design);

    EXPECT_THAT(FileErrors(), ElementsAre(FileErrorCodeEnum::Empty));
    EXPECT_THAT(FilesReportedAs(FileErrorCodeEnum::Empty), ElementsAre(EndsWith("/1/model.src")));
}

TEST_F(Exporter, WorksForAHostWithoutListenerUniverseOrParameters)
{
    DescribeBox();
    // Assigning a fresh host replaces the whole object, including anything set on it earlier.
    conversion.host = {.askForListener = false, .giveUniverse = false, .giveParameterUtility = false};
    Convert();

    // Without these services there is no manifest, but the scene is still written with its box.
    EXPECT_FALSE(conversion.HasManifest());
    EXPECT_EQ(ReadScene().GeometryNodes().size(), 1);
}

TEST_F(Exporter, AFileThatCannotBeWrittenFailsTheConversionByItsName)
{
    DescribeBox();
    for (char const* const name :
         {"model.src.gltf", "geometry-0.bin", "properties.db", "objects_vals.json"}) {
        // Clears the blocking folder of the previous pass; otherwise that file would fail again
        // and a second name would be reported.
        remove_all(conversion.PackageFolder());
        Block(name);
        conversion.Run(design);

        EXPECT_EQ(ReadManifest().status, "failed") << name;
        // One element per pass also means that the events are those of the last run: in the second
        // pass "model.src.gltf" must no longer be among them.
        EXPECT_THAT(FilesReportedAs(FileErrorCodeEnum::WriteFailed), ElementsAre(EndsWith(name)));
    }
}

TEST_F(Exporter, TheSceneIsFinishedWithoutThePropertyFileThatFailed)
{
    DescribeBox();
    Block("objects_vals.json");
    // The run ends as failed, and yet the scene file must be readable and still hold the box.
    Convert("failed");

    EXPECT_EQ(ReadScene().GeometryNodes().size(), 1);
}

} // namespace
