/*
 * Drives BubbleFileWriter without a consumer and checks the bubble.json it leaves behind. Open
 * builds a writer over a temporary folder, a test feeds it scenes, sheets, views, properties or
 * events, and Close destroys it, which writes the file, and then parses the result. Outline turns
 * the parsed tree into one string, so that nesting and order are compared in a single expectation.
 * The fixture holds one writer at a time.
 */
#include "conversion/BubbleFileWriter.h"

#include "package/Package.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <gmock/gmock.h>

#include <thread>

namespace QMX {
namespace {

using support::Manifest;
using support::ManifestNode;
using testing::ElementsAre;
using zantrell::nimbrel::package::CameraDefinition;
using Kind = ViewableFolderKind;

/// "name[child, child]", with a resource as its URN and "*" after what is the default.
std::string Outline(ManifestNode const& node)
{
    std::string text = node.name + node.urn + (node.useAsDefault ? "*" : "");
    // The first child opens the bracket and later ones add a comma, so a leaf gets no brackets:
    // Front and Top under First give "First[Front, Top]".
    for (std::size_t i = 0; i < node.children.size(); ++i)
        text += (i == 0 ? "[" : ", ") + Outline(node.children[i]);
    return node.children.empty() ? text : text + "]";
}

class ManifestWriter : public testing::Test {
protected:
    // emplace destroys a writer that is still open, so that one writes its manifest first. The
    // returned reference ends with the next Open or Close. The sub folder is remembered because
    // Close needs it to find the file.
    BubbleFileWriter& Open(std::string const& subFolder = "")
    {
        subFolder_ = subFolder;
        return writer_.emplace(ToUTF16(folder_ / ""), ToUTF16(subFolder), u"C:\\designs\\house.v2.ifc",
                               &options_);
    }

    Manifest Close()
    {
        writer_.reset();
        return Manifest(folder_.Path() / subFolder_);
    }

    support::TempFolder const folder_;
    KPXConsumerOptions options_;
    // Serves as the key of a scene and gives its file name. With folder 2 the resource is
    // 2/house.gltf: the last part of this path, under the folder named in the call.
    BubbleFileWriter::ScenePackage const package_{"out/1/house"};
    // Declared after the folder and the options, so a writer left open is destroyed while both
    // still exist.
    std::optional<BubbleFileWriter> writer_;

private:
    std::string subFolder_;
};

TEST_F(ManifestWriter, TheOptionsNameTheDocumentAndItsFolder)
{
    Open();
    Manifest const plain = Close();
    // Only the last extension is dropped from the source path, so house.v2.ifc gives house.v2.
    EXPECT_EQ(Outline(plain), "house.v2[Scenes]");
    EXPECT_EQ(plain.status, "success");
    EXPECT_EQ(plain.children[0].role, "viewable");
    EXPECT_TRUE(plain.Property("Component Tool Information", "component_build_version"));

    // A name set in the options is taken as it stands, with its extension, unlike the name taken
    // from the path.
    options_.SetSourceFileName("Villa.ifc");
    options_.SetRootFolderNodeGUID("given");
    Open();
    Manifest const named = Close();
    EXPECT_EQ(named.name, "Villa.ifc");
    EXPECT_EQ(named.children[0].guid, "given");
}

TEST_F(ManifestWriter, ADocumentsDataStandsBesideItsScene)
{
    // The sub folder has to exist beforehand, since the writer does not create it.
    std::filesystem::create_directory(folder_ / "sub");
    // No name is given, so the node is called Scene and its two data files stand beside it. The
    // named scenes of the later tests hold theirs as children.
    Open("sub").AddScene(
        &package_,
        {.folder = u"1", .propertyDbFile = u"p.db", .aecModelDataFile = u"aec.json", .viewableId = u"Villa"});

    Manifest const manifest = Close();
    ManifestNode const& scenes = manifest.children[0];
    ASSERT_EQ(Outline(scenes), "Scenes[Scene[sub/1/house.gltf], sub/1/p.db, sub/1/aec.json]");
    EXPECT_EQ(scenes.children[0].viewableId, "Villa");
    EXPECT_EQ(scenes.Resource("Zantrell.Nimbrel.PropertyDatabase")->mime, "application/zantrell-db");
    EXPECT_EQ(scenes.Resource("Zantrell.AEC.ModelData")->mime, "application/json");
    EXPECT_THAT(scenes.children, testing::Each(testing::Field(&ManifestNode::status, "success")));
}

TEST_F(ManifestWriter, ModelsAndSheetsGoIntoTheFolderOfTheirKind)
{
    BubbleFileWriter& writer = Open();
    // The default flag of a sheet also marks its database, hence 1/s.db* below, while that of the
    // scene Tower leaves 2/p.db unmarked.
    writer.AddSheet(this, {u"1", u"Plan", u"s.db", Kind::Sheets, u"g.rhz", true});
    writer.AddScene(&package_, {u"2", u"Tower", u"p.db", u"", Kind::Models, true});
    // The kind picks the folder, not the call: this scene lands among the sheets, and the sheet
    // Detail among the models.
    writer.AddScene(&package_, {u"3", u"Relief", u"p.db", u"", Kind::Sheets});
    // Without a kind a scene is put directly under Scenes, whereas the sheet Unlisted is left out.
    writer.AddScene(&package_, {u"4", u"Loose", u"p.db", u"", Kind::None});
    writer.AddSheet(this, {u"5", u"Detail", u"s.db", Kind::Models, u"g.rhz"});
    writer.AddSheet(this, {u"6", u"Unlisted", u"s.db", Kind::None, u"g.rhz"});
    // An entry with a null key is left out, be it a sheet or a scene.
    writer.AddSheet(nullptr, {u"7", u"Keyless", u"s.db", Kind::Sheets, u"g.rhz"});
    writer.AddScene(nullptr, {u"8"});

    Manifest const manifest = Close();
    EXPECT_EQ(Outline(manifest.children[0]),
              "Scenes[Sheets[Plan*[1/g.rhz, 1/s.db*], Relief[3/house.gltf, 3/p.db]], "
              "Models[Tower*[2/house.gltf, 2/p.db], Detail[5/g.rhz, 5/s.db]], Loose[4/house.gltf, 4/p.db]]");
    EXPECT_EQ(manifest.Find("folder", "Models").role, "viewable");
    EXPECT_EQ(manifest.Find("geometry2d", "Plan").Resource("graphics")->mime, "application/zantrell-rhz");
}

TEST_F(ManifestWriter, AViewGoesToTheLatestSceneOfItsKey)
{
    CameraDefinition const camera;
    BubbleFileWriter& writer = Open();
    // No scene has this key yet, so the view is dropped and not kept for later.
    writer.AddView(&package_, "Too early", &camera);
    writer.AddScene(&package_, {u"1", u"First", u"p.db"});
    writer.AddView(&package_, "Front", &camera);
    // The same key may be added again. This makes a second scene, which receives the views from
    // here on, while First keeps Front.
    writer.AddScene(&package_, {u"2", u"Second", u"p.db"});
    writer.AddView(&package_, "Top", &camera);

    Manifest const manifest = Close();
    EXPECT_EQ(Outline(manifest.children[0]),
              "Scenes[First[1/house.gltf, 1/p.db, Front], Second[2/house.gltf, 2/p.db, Top]]");
    EXPECT_FALSE(manifest.Find("view3d", "Top").camera.is_null());
}

TEST_F(ManifestWriter, OnlyAnIfcDocumentListsItsProperties)
{
    BubbleFileWriter& writer = Open();
    writer.AddDocumentProperties({{u"Author", u"nobody"}});
    // The identifier has to be IFC4 itself; containing that text is not enough.
    writer.AddDocumentProperties({{u"Author", u"nobody"}, {u"schema_identifiers", u"not IFC4"}});
    // Blanks around IFC4 do not matter for the decision, yet the value is listed with them. The
    // output does not follow this order but that of the keys with capitals first: Author,
    // ContentGuid, VersionGUID, numberOfSaves, schema_identifiers.
    writer.AddDocumentProperties({{u"schema_identifiers", u"  IFC4 "},
                                  {u"VersionGUID", u"v"},
                                  {u"numberOfSaves", u"3"},
                                  {u"ContentGuid", u"c"},
                                  {u"Author", u"Åsa"}});

    std::vector<std::string> listed;
    // The loop binds to a member of the temporary Manifest, which keeps the whole object alive
    // until the loop ends.
    for (support::ManifestProperty const& property : Close().properties)
        listed.push_back(property.category + "/" + property.name + "=" + property.value);
    EXPECT_THAT(
        listed,
        ElementsAre(testing::StartsWith("Component Tool Information/"), "Document Information/Author=Åsa",
                    "originalDocumentIdentity/documentId=c", "originalDocumentIdentity/instanceId=v",
                    "originalDocumentIdentity/dalvekNumberOfSaves=3",
                    "Document Information/schema_identifiers=  IFC4 ", "Document Information/IFC Loader=4"));
}

TEST_F(ManifestWriter, OneErrorAmongWarningsFailsTheDocument)
{
    // A missing file counts as a warning and a corrupt one as an error, so these two cover both
    // outcomes.
    ExceptionEvent const warning(FileException(FileErrorCodeEnum::NotFound, u"a"));
    ExceptionEvent const error(FileException(FileErrorCodeEnum::Corrupt, u"a"));

    Open().OnExceptionEvent(&warning);
    EXPECT_EQ(Close().status, "success");

    Open().OnExceptionEvent(&error);
    // A warning that follows the error must not turn the status back to success.
    writer_->OnExceptionEvent(&warning);
    // A null event is ignored and adds no third message.
    writer_->OnExceptionEvent(nullptr);
    Manifest const manifest = Close();
    EXPECT_EQ(manifest.status, "failed");
    EXPECT_EQ(manifest.children[0].messages.size(), 2U);
}

TEST_F(ManifestWriter, ExceptionsFromManyThreadsAllArrive)
{
    constexpr std::size_t kThreads = 8;
    constexpr std::size_t kEach = 200;
    EventManager events;
    // The writer is registered by address, so it may be destroyed only after the last Post.
    events.AddListener(&Open());
    {
        // The threads are joined at the end of this scope, before Close destroys the writer they
        // post to.
        std::vector<std::jthread> threads;
        for (std::size_t thread = 0; thread < kThreads; ++thread) {
            threads.emplace_back([&events, thread] {
                // Each thread has its own range of names, thread 3 for instance 600 to 799. So all
                // 1600 messages differ and none is dropped as a repeat.
                for (std::size_t i = thread * kEach; i < (thread + 1) * kEach; ++i)
                    events.Post(ExceptionEvent(
                        FileException(FileErrorCodeEnum::NotFound, ToUTF16(std::to_string(i)))));
            });
        }
        // Runs while the threads may still be posting, so adding a scene and receiving events have
        // to work side by side.
        writer_->AddScene(&package_, {u"1"});
    }
    EXPECT_EQ(Close().AllMessages().size(), kThreads * kEach);
}

TEST_F(ManifestWriter, ProgressIsPrintedAndRecordedOnlyOnRequest)
{
    TranslationProgressEvent const unwanted(10);
    TranslationProgressEvent const wanted(42);
    options_.SetRootFolderNodeGUID("G");

    testing::internal::CaptureStdout();
    Open().OnTranslationProgressEvent(&unwanted);
    // Set after Open: the writer has to look at the option for each event, not once when it is
    // built.
    options_.SetWantWorkerProgressMessage(true);
    writer_->OnTranslationProgressEvent(&wanted);
    writer_->OnTranslationProgressEvent(nullptr);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "[[progress]]: { \"G\" : \"42\" }\n");
    EXPECT_EQ(Close().children[0].progress, "42");
}

TEST_F(ManifestWriter, AManifestThatCannotBeWrittenLeavesOneLineAndNoFile)
{
    // Leaves a good manifest behind, so the empty folder at the end shows that a failed write also
    // removes the older file.
    Open();
    Close();

    support::WriteFile(folder_ / "file", "");
    testing::internal::CaptureStderr();
    // Each Open destroys the writer before it, so the three failures are printed in this order,
    // the last one at the reset under the size limit.
    Open("missing").AddScene(&package_, {u"1"});
    Open("file").AddScene(&package_, {u"1"});
    Open().AddScene(&package_, {u"1"});
    {
        // Too small for the manifest, but not for the captured lines.
        support::FileSizeLimit const limit(400);
        writer_.reset();
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Failed to write the manifest: " + folder_ / "missing/bubble.json" + " (the folder " +
                  folder_ / "missing" + " cannot be found: No such file or directory)\n" +
                  "Failed to write the manifest: " + folder_ / "file/bubble.json" + " (" + folder_ / "file" +
                  " is not a folder)\n" + "Failed to write the manifest: " + folder_ / "bubble.json\n");
    // This file is the test's own; once it is gone, whatever remains would come from the writer.
    std::filesystem::remove(folder_ / "file");
    EXPECT_TRUE(is_empty(folder_.Path()));
}

} // namespace
} // namespace QMX
