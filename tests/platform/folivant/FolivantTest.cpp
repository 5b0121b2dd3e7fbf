/*
 * Builds manifest trees, closes the document and examines what is left on disk. The life of a
 * document is the common thread: opening clears away old files, the tree is built in memory, and
 * close writes the manifest. The tests that follow the first one cover a second close, an open
 * that failed and a disk that is full, where no manifest may remain.
 */
#include "folivant/Folivant.h"

#include "package/Package.h"
#include "package/io/JsonFile.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zantrell::nimbrel::folivant {
namespace {

using support::Manifest;
using support::ManifestMessage;
using support::ManifestNode;
using testing::ElementsAre;

void AddScene(DesignTreeNode& parent)
{
    DesignTreeGeometry3dNode& scene = *parent.createGeometry3dNode("Scene");
    scene.setViewableID("id");
    scene.setUseAsDefault(true);
    // The last part of the package path is put behind the prefix, which gives the URN sub/1/a
    // house.ifc.gltf that the tree test expects.
    scene.addHBNResources(package::Package("out/1/a house.ifc"), "sub/1/");
    package::CameraDefinition camera(package::CameraDefinition::Projection::Orthographic);
    camera.setPosition({1, 2, 3});
    scene.createView3dNode("Top")->setCamera(&camera);
}

TEST(Folivant, WritesTheWholeTree)
{
    support::TempFolder const folder;
    Folivant document("house", folder / "bubble.json");
    ASSERT_TRUE(document.openForWrite());
    // The quotes have to be escaped in the JSON, and the stray byte FF comes back as U+FFFD.
    document.createStringProperty("Author", "\"A\"\xFF", "Info");
    DesignTreeFolderNode& scenes = *document.createFolderNode("Scenes");
    scenes.setGUID("given");
    scenes.setRole("viewable");
    scenes.setProgress("50");
    scenes.addMessage(MessageType::Warning, "{0} is empty.", "E-1", "a.ifc", "");
    scenes.addMessage(MessageType::Error, "Failed.", "E-2", "", "");
    AddScene(scenes);
    scenes.createGeometry2dNode("Sheet")->createResourceNode()->setBubbleURN("2/sheet");
    ASSERT_TRUE(document.close());

    Manifest const manifest(folder.Path());
    EXPECT_EQ(std::tie(manifest.name, manifest.status), std::tuple("house", "success"));
    EXPECT_EQ(manifest.Property("Info", "Author"), "\"A\"\uFFFD");
    // The URNs come in the order in which their nodes were created.
    EXPECT_THAT(manifest.Urns(), ElementsAre("sub/1/a house.ifc.gltf", "2/sheet"));

    ManifestNode const& top = manifest.Find("folder", "Scenes");
    EXPECT_EQ(std::tie(top.guid, top.role, top.progress), std::tuple("given", "viewable", "50"));
    EXPECT_THAT(top.messages, ElementsAre(ManifestMessage{"warning", "E-1", "{0} is empty.", "a.ifc"},
                                          ManifestMessage{"error", "E-2", "Failed.", ""}));

    ManifestNode const& scene = top.Find("geometry3d", "Scene");
    EXPECT_EQ(std::tie(scene.viewableId, scene.useAsDefault), std::tuple("id", true));
    EXPECT_EQ(scene.Resource("graphics")->mime, "model/gltf+json");
    EXPECT_EQ(scene.Find("view3d", "Top").camera["position"], nlohmann::json({1, 2, 3}));
    // No GUID was set for this node, so one is generated: 32 hex digits and 4 hyphens make 36
    // characters. The sheet has to get a different one.
    EXPECT_THAT(scene.guid, testing::SizeIs(36));
    EXPECT_NE(scene.guid, top.Find("geometry2d", "Sheet").guid);
}

TEST(Folivant, NoManifestExistsBetweenOpeningAndClosing)
{
    support::TempFolder const folder;
    support::WriteFile(folder / "bubble.json", "old");
    // Both an old manifest and a leftover draft lie in the folder, and opening has to remove the
    // two.
    support::WriteFile(folder / package::DraftNameOf("bubble.json"), "of a run that was killed");
    Folivant document("house", folder / "bubble.json");
    ASSERT_TRUE(document.openForWrite());
    EXPECT_TRUE(is_empty(folder.Path()));

    document.setStatus("failed");
    EXPECT_TRUE(document.close());
    // The manifest is already written, so this status must not reach it. The second close merely
    // repeats the earlier success.
    document.setStatus("too late");
    EXPECT_TRUE(document.close());
    EXPECT_EQ(Manifest(folder.Path()).status, "failed");
}

TEST(Folivant, AfterAFailedOpenTheTreeCanBeBuiltAndNothingIsWritten)
{
    support::TempFolder const folder;
    // The folder later does not exist yet, which makes the open fail.
    Folivant document("house", folder / "later/bubble.json");
    EXPECT_FALSE(document.openForWrite());
    EXPECT_FALSE(document.close());

    // From here on the file could be created. The document must still write nothing, since a
    // failed open is final.
    std::filesystem::create_directory(folder / "later");
    AddScene(*document.createFolderNode("Scenes"));
    EXPECT_FALSE(document.close());
    EXPECT_TRUE(std::filesystem::is_empty(folder / "later"));
}

TEST(Folivant, AFullDiskLeavesNoManifest)
{
    support::TempFolder const folder;
    Folivant document("house", folder / "bubble.json");
    ASSERT_TRUE(document.openForWrite());
    // This file appears after the open has cleared the folder. The failed close has to remove it
    // too, or it would pass for the result of this run.
    support::WriteFile(folder / "bubble.json", "of another run");
    {
        // 20 bytes are too few for any manifest, so writing breaks off in the middle.
        support::FileSizeLimit const limit(20);
        EXPECT_FALSE(document.close());
    }
    // The limit is gone, but the failure stands and no new attempt is made.
    EXPECT_FALSE(document.close());
    EXPECT_TRUE(is_empty(folder.Path()));
}

} // namespace
} // namespace zantrell::nimbrel::folivant
