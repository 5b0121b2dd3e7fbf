/*
 * Writes packages into temporary folders and checks what lands on the disk, and which file is
 * named when something goes wrong. Most failure tests go through WritePackage, which turns the
 * outcome of closing into a file name relative to the folder, while FilesIn reads a folder back
 * for comparison. The failures are provoked from outside the package: a folder in the way, a limit
 * on file size, or threads that cannot start. The last two are tied to objects that must live
 * while the package is written.
 */
#include "TestPackage.h"

#include <pthread.h>

#include <map>
#include <system_error>
#include <thread>

namespace zantrell::nimbrel::package {
namespace {

namespace fs = std::filesystem;

constexpr auto kLevel = Package::CompressionLevel::Default;

// Keys are paths relative to the folder and values are whole contents, so two folders compare
// equal when names and bytes agree. Empty subfolders do not show.
std::map<std::string, std::string> FilesIn(fs::path const& folder)
{
    std::map<std::string, std::string> files;
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(folder)] = support::ReadFile(entry.path());
    }
    return files;
}

/// Writes a package with packs of 12 bytes a point, and answers the name of the file that failed.
std::string WritePackage(support::TempFolder const& folder, std::vector<int> const& pointsInPacks,
                         std::string const& texture = "")
{
    Package package(folder / "model");
    // The result is dropped because a failed opening shows again below, in close() and in the name
    // of the failed file.
    std::ignore = package.openForWrite(true, kLevel);
    package.getMaterialWriterStream().addTexture(texture, "map");
    GeometryWriterStream& geometry = package.getGeometryWriterStream();
    // A maximum this small gives each entry of pointsInPacks a pack of its own, so its index is
    // also the number in geometry-N.bin.
    geometry.setMaxPackFileSize(1);
    for (std::size_t pack = 0; pack < pointsInPacks.size(); ++pack) {
        int const points = pointsInPacks[pack];
        geometry.beginPointsDouble(std::to_string(pack), points, points, false, 1);
        for (int i = 0; i < points; ++i)
            geometry.writeVertexPosition(i, 0.5, 0);
        BoundingBox<float> box;
        geometry.endPoints(box);
    }

    bool const closed = package.close();
    // Closing again must repeat the first answer, and a failed file is named exactly when closing
    // failed.
    EXPECT_EQ(package.close(), closed);
    EXPECT_EQ(package.getFailedFileName().empty(), closed);
    // Cuts off the folder and its separator, which leaves for example "textures/map".
    return closed ? "" : package.getFailedFileName().str().substr((folder / "").size());
}

/// Threads that the process starts meanwhile fail to start, as when the system has none to spare: no address
/// space has room for the stack that they ask for.
class ThreadsCannotStart {
public:
    // std::thread starts with the default attributes, so a default stack of 2^62 bytes makes its
    // constructor throw. The last line proves that this works before a test relies on it.
    ThreadsCannotStart()
    {
        EXPECT_EQ(pthread_getattr_default_np(&previous_), 0);
        pthread_attr_t huge;
        pthread_attr_init(&huge);
        EXPECT_EQ(pthread_attr_setstacksize(&huge, std::size_t{1} << 62), 0);
        EXPECT_EQ(pthread_setattr_default_np(&huge), 0);
        pthread_attr_destroy(&huge);
        EXPECT_THROW(std::thread([] {}).join(), std::system_error);
    }

    // Later tests in the same process need threads again, so the saved attributes are put back
    // before they are destroyed.
    ~ThreadsCannotStart()
    {
        pthread_setattr_default_np(&previous_);
        pthread_attr_destroy(&previous_);
    }

    // A copy would restore and destroy the same attributes a second time.
    ThreadsCannotStart(ThreadsCannotStart const&) = delete;
    ThreadsCannotStart& operator=(ThreadsCannotStart const&) = delete;

private:
    pthread_attr_t previous_;
};

std::string Repeated(std::string const& text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

TEST(Package, AnEmptyOneIsADocumentNamedAfterItsPath)
{
    // A name of 255 bytes, the most there may be, is cut for the extension, but not within a letter.
    std::string const longest = "x" + Repeated("é", 127);
    // The longest name has 1 + 127 * 2 = 255 bytes. The extension takes 5, which leaves 250: "x"
    // and 124 letters fill 249, and the one byte left over cannot hold half of a two-byte letter.
    // The name with a null character needs its length given, or the string would end after "a".
    for (auto const& [fileName, document] :
         {std::pair<std::string, std::string>{"a #1 50% ä😀.ifc", "a #1 50% ä😀.ifc.gltf"},
          {"", "scene.gltf"},
          {std::string("a\0b", 3), "a_b.gltf"},
          {longest, "x" + Repeated("é", 124) + ".gltf"}}) {
        TestPackage p(fileName);
        // Opening alone leaves nothing in the folder; the document appears with close().
        EXPECT_THAT(FilesIn(p.folder.Path()), IsEmpty());
        ASSERT_TRUE(p.package.close());
        EXPECT_EQ(p.package.getDocumentName().str(), document);
        EXPECT_THAT(FilesIn(p.folder.Path()), ElementsAre(testing::Key(document)));
        EXPECT_THAT(Scene(p.folder.Path()).Nodes(), IsEmpty());
    }
}

TEST(Package, AssetsAreListedOnceAndMustExist)
{
    TestPackage p;
    support::WriteFile(p.folder / "a b.json", "{}");
    p.package.addAssetEntry({"a", "a b.json", "Old", 0, 0, ""}, false);
    // The same id again replaces the first entry instead of adding a second one, so type, size and
    // sharing come from this call.
    p.package.addAssetEntry({"a", "a b.json", "a b.json", "New", 2, 0, ""}, true);
    EXPECT_EQ(p.Read().Extras()["assets"],
              json::parse(R"([{"id": "a", "uri": "a%20b.json", "type": "New", "shared": true, "size": 2}])"));

    TestPackage missing;
    missing.package.addAssetEntry({"a", "a.json", "Type", 0, 0, ""}, false);
    EXPECT_FALSE(missing.Close());
    EXPECT_EQ(missing.package.getFailedFileName().str(), missing.folder / "a.json");
}

TEST(Package, OpeningAgainKeepsWhatWasWritten)
{
    TestPackage p;
    p.WriteTriangle("mesh");
    EXPECT_TRUE(p.package.openForWrite(true, kLevel));
    p.Place("mesh");
    EXPECT_THAT(p.Read().GeometryNodes(), SizeIs(1));
    // Read() has closed the package by now, and a closed package does not open again.
    EXPECT_FALSE(p.package.openForWrite(true, kLevel));
}

TEST(Package, ReplacesAnEarlierOneWithoutATraceButOnlyWhenAllowed)
{
    support::TempFolder const used, clean;
    WritePackage(used, {5, 6, 7});
    EXPECT_FALSE(Package(used / "model").openForWrite(false, kLevel));
    EXPECT_THAT(FilesIn(used.Path()), SizeIs(4));

    // One pack now replaces three, so the old geometry-1.bin and geometry-2.bin have to go. The
    // clean folder never had them, which makes it the measure.
    WritePackage(used, {2});
    WritePackage(clean, {2});
    EXPECT_EQ(FilesIn(used.Path()), FilesIn(clean.Path()));
}

TEST(Package, FailsWithoutAFolderOrWithoutBeingOpened)
{
    support::TempFolder const folder;
    // The parent folder does not exist and is not created, so the document is the file that fails.
    Package package(folder / "missing/model");
    EXPECT_FALSE(package.openForWrite(true, kLevel));
    EXPECT_FALSE(package.close());
    EXPECT_EQ(package.getFailedFileName().str(), folder / "missing/model.gltf");
    EXPECT_FALSE(Package(folder / "model").close());
    EXPECT_TRUE(is_empty(folder.Path()));
}

TEST(Package, NamesTheFileThatAFolderIsInTheWayOf)
{
    support::TempFolder const sources;
    support::WriteFile(sources / "map", "texels");
    for (char const* name : {"model.gltf", "geometry-0.bin", "geometry-1.bin", "textures/map"}) {
        support::TempFolder const folder;
        // A folder with the name of the file keeps that file from being created.
        fs::create_directories(folder / name);
        EXPECT_EQ(WritePackage(folder, {1, 2, 3}, sources / "map"), name);
    }
}

TEST(Package, NamesTheFileThatAFullDiskCutsShort)
{
    struct Case {
        std::vector<int> pointsInPacks;
        std::size_t textureBytes, limit;
        char const* failed;
    };
    // More packs than are brought to the disk together, and then one that does not fit.
    std::vector<int> manyPacks(40, 1);
    std::vector<int> manyPacksThenALarge(17, 1);
    manyPacksThenALarge.push_back(1000);
    // At 12 bytes a point, 100 points fill 1200 bytes: one too many for a limit of 1199, but just
    // right for 1200. Likewise 1000 points need 12,000 bytes and miss 11,999 by one. In the first
    // case the pack and the texture fit into 100 bytes, but the document does not.
    for (Case const& c : {Case{{1}, 10, 100, "model.gltf"},
                          {{1, 100, 2}, 10, 1199, "geometry-1.bin"},
                          {manyPacks, 10, 1 << 20, ""},
                          {manyPacksThenALarge, 10, 11'999, "geometry-17.bin"},
                          {{100}, 10, 1199, "geometry-0.bin"},
                          {{20'000}, 10, 1199, "geometry-0.bin"},
                          {{100}, 1201, 1200, "textures/map"},
                          {{100}, 1200, 1200, ""}}) {
        support::TempFolder const folder, sources;
        support::WriteFile(sources / "map", std::string(c.textureBytes, 'x'));
        // The limit begins after the source texture is written, which may itself be larger, and
        // ends before the results are checked.
        std::optional<support::FileSizeLimit> limit(c.limit);
        std::string const failed = WritePackage(folder, c.pointsInPacks, sources / "map");
        limit.reset();
        EXPECT_EQ(failed, c.failed);
        // A failed pack or texture does not keep the document from being written; it is absent
        // just when it is the file that failed.
        EXPECT_EQ(fs::exists(folder / "model.gltf"), failed != "model.gltf");
    }
}

TEST(Package, FailsAtAPackWhoseSyncCannotStartAndBeginsNoMore)
{
    support::TempFolder const folder;
    ThreadsCannotStart const noThreads;
    EXPECT_EQ(WritePackage(folder, {1, 2, 3}), "geometry-0.bin");
    EXPECT_FALSE(fs::exists(folder / "geometry-1.bin"));
}

TEST(Package, BeginsNoPackOnceOneIsKnownToHaveFailedOnItsWayToTheDisk)
{
    // The first pack does not fit. The packs after it are small, and since only a few full packs wait for the
    // disk at a time, its failure is known long before the last would begin.
    std::vector<int> pointsInPacks(40, 1);
    // These 12,000 bytes exceed the limit below by one, while the other packs take 12 bytes each.
    pointsInPacks.front() = 1000;
    support::TempFolder const folder;
    support::FileSizeLimit const limit(11'999);
    EXPECT_EQ(WritePackage(folder, pointsInPacks), "geometry-0.bin");
    // Just the last pack is checked, because the test does not fix how many begin before the
    // failure is known.
    EXPECT_FALSE(fs::exists(folder / "geometry-39.bin"));
}

} // namespace
} // namespace zantrell::nimbrel::package
