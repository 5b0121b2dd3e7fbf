/*
 * Grows a design tree in memory and writes it as the manifest when the writer is destroyed. The
 * constructor makes the document and its "Scenes" folder; scenes and sheets then add nodes with
 * their resources, and views are attached to scenes found by package address, so a scene must be
 * added before its views. Exceptions are only queued on arrival and become messages at the end.
 * Where the tree gives no node, the entry is left out and the rest goes on.
 */
#include "conversion/BubbleFileWriter.h"

#include "conversion/DocumentProperties.h"
#include "conversion/OutputPaths.h"
#include "folivant/Folivant.h"
#include "host/Assertion.h"
#include "host/StringUtil.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "qmx_kpx_consumer/KPXEventUtil.h"
#include "toolkit/IdMap.h"
#include "toolkit/Progress.h"

#include <boost/filesystem/operations.hpp>

#include <cstdio>
#include <exception>
#include <string>

namespace QMX {
namespace {

namespace folivant = zantrell::nimbrel::folivant;
using folivant::DesignTreeNode;

// Keeps role and MIME type together, so that a resource cannot get the role of one kind and the
// type of another.
struct ResourceKind {
    char const* role;
    char const* mimeType;
};

constexpr ResourceKind kPropertyDatabase{"Zantrell.Nimbrel.PropertyDatabase", "application/zantrell-db"};
constexpr ResourceKind kAECModelData{"Zantrell.AEC.ModelData", "application/json"};
constexpr ResourceKind kSheetGraphics{"graphics", "application/zantrell-rhz"};

folivant::UTF8String Text(UTF16String const& text)
{
    return folivant::UTF8String(text.View());
}

// A file name from the options is used exactly as given; only the fallback is derived from the
// source path.
folivant::UTF8String DocumentName(UTF16String const& sourcePath, KPXConsumerOptions const* options)
{
    if (options != nullptr && !options->SourceFileName().IsEmpty())
        return options->SourceFileName().Str();
    return Text(StringUtil::ExtractFileNameNoExtension(sourcePath));
}

// May return null, which callers have to test.
DesignTreeNode* AddViewableFolder(DesignTreeNode& parent, char const* name)
{
    DesignTreeNode* const folder = parent.createFolderNode(name);
    if (folder != nullptr)
        folder->setRole("viewable");
    return folder;
}

// False leaves the node's default mark alone; it does not clear it.
void MarkAvailable(DesignTreeNode& node, bool useAsDefault = false)
{
    node.setStatus("success");
    if (useAsDefault)
        node.setUseAsDefault(true);
}

void AddResource(DesignTreeNode& parent, ResourceKind const& kind, UTF16String const& urn,
                 bool useAsDefault = false)
{
    folivant::DesignTreeResourceNode* const resource = parent.createResourceNode();
    if (resource == nullptr)
        return;

    resource->setBubbleURN(Text(urn));
    resource->setRole(kind.role);
    resource->setMIMEType(kind.mimeType);
    MarkAvailable(*resource, useAsDefault);
}

/// Why the manifest's folder cannot be used, as the system tells it; empty when it is a folder.
std::string FolderProblem(UTF8String const& path)
{
    // A bare "bubble.json" has an empty parent path, which stands for the current folder but would
    // not be found under an empty name.
    boost::filesystem::path folder = boost::filesystem::path(path.Str()).parent_path();
    if (folder.empty())
        folder = ".";
    // With an error code the query reports a failure without throwing, and the system's own words
    // can go into the line.
    boost::system::error_code error;
    boost::filesystem::file_status const found = status(folder, error);
    if (error)
        return " (the folder " + folder.string() + " cannot be found: " + error.message() + ")";
    if (!is_directory(found))
        return " (" + folder.string() + " is not a folder)";
    return {};
}

/// One line on standard error. The folder is the usual cause, so the line says when it is not there.
void ReportNotWritten(UTF8String const& path) noexcept
{
    // Declared outside the try block so that the line is printed with or without a reason.
    // Building the text may throw, which must not leave a function called from a destructor.
    std::string problem;
    try {
        problem = FolderProblem(path);
    } catch (std::exception const&) {
        // The line without the reason still tells that there is no manifest.
    }
    std::fprintf(stderr, "Failed to write the manifest: %s%s\n", path.CStr(), problem.c_str());
}

} // namespace

BubbleFileWriter::BubbleFileWriter(UTF16String const& outputFolder, UTF16String const& subFolder,
                                   UTF16String const& sourcePath, KPXConsumerOptions const* options)
    : options_(options), subFolder_(subFolder),
      path_(ToUTF8(OutputPaths::ConversionFolder(outputFolder, subFolder) + u"bubble.json"))
{
    document_ = std::make_unique<folivant::Folivant>(DocumentName(sourcePath, options), path_.Str());
    scenesFolder_ = AddViewableFolder(*document_, "Scenes");
    // Without a GUID from the options the folder keeps whatever the design tree gives it.
    if (scenesFolder_ != nullptr && options != nullptr && !options->RootFolderNodeGUID().IsEmpty())
        scenesFolder_->setGUID(options->RootFolderNodeGUID().Str());
    DocumentProperties::AddToolInformation(*document_);

    // A failed opening does not throw. The document is closed but kept, so later calls can still
    // use the tree.
    if (!document_->openForWrite()) {
        AssertionHook();
        document_->close();
    }
}

// The manifest is written here and nowhere earlier, so whatever is to be listed must be added
// before. Both calls are noexcept, as a destructor needs.
BubbleFileWriter::~BubbleFileWriter()
{
    if (abandoned_)
        return;

    bool const written = Finish();
    if (!written)
        ReportNotWritten(path_);
}

// A scene with a model name goes into the folder of its kind, or straight into "Scenes" if the
// kind has none; one without a name goes into "Scenes" as "Scene". For a model "A" of kind Models,
// the result is Scenes/Models/A with its data under A.
void BubbleFileWriter::AddScene(ScenePackage const* key, Scene const& scene)
{
    if (key == nullptr || scenesFolder_ == nullptr)
        return;

    bool const isNamed = !scene.modelName.IsEmpty();
    Node* const folder = isNamed ? ViewableFolder(scene.kind) : nullptr;
    Node& parent = folder != nullptr ? *folder : *scenesFolder_;
    auto* const node = parent.createGeometry3dNode(isNamed ? Text(scene.modelName) : "Scene");
    AssertionHook();
    if (node == nullptr)
        return;

    // Used as a prefix: the file names are appended to it directly.
    UTF16String const path = OutputPaths::ResourcePath(subFolder_, scene.folder);
    if (!scene.viewableId.IsEmpty())
        node->setViewableID(Text(scene.viewableId));
    node->addHBNResources(*key, Text(path));
    MarkAvailable(*node, scene.useAsDefault);

    // The data of a whole document stands beside its scene, and that of a model below it.
    Node& dataParent = isNamed ? *node : parent;
    AddResource(dataParent, kPropertyDatabase, path + scene.propertyDbFile);
    if (!scene.aecModelDataFile.IsEmpty())
        AddResource(dataParent, kAECModelData, path + scene.aecModelDataFile);

    // A package may well be given the address of one that has been destroyed.
    scenes_.insert_or_assign(key, node);
}

void BubbleFileWriter::AddView(ScenePackage const* key, UTF8String const& name,
                               zantrell::nimbrel::package::CameraDefinition const* camera)
{
    // The lookup gives a pointer to the stored node pointer, or null for an unknown package, hence
    // the double dereference. A stored node is never null, because AddScene returns before storing
    // one.
    auto* const* const scene = FindIn(scenes_, key);
    auto* const view = scene != nullptr ? (*scene)->createView3dNode(name.Str()) : nullptr;
    if (view == nullptr)
        return;

    view->setCamera(camera);
    MarkAvailable(*view);
}

// The folder is made before the sheet's node, so it can exist even if the node is then refused.
void BubbleFileWriter::AddSheet(void const* key, Sheet const& sheet)
{
    if (key == nullptr)
        return;

    Node* const folder = ViewableFolder(sheet.kind);
    AssertionHook();
    Node* const node = folder != nullptr ? folder->createGeometry2dNode(Text(sheet.name)) : nullptr;
    AssertionHook();
    if (node == nullptr)
        return;

    UTF16String const path = OutputPaths::ResourcePath(subFolder_, sheet.folder);
    MarkAvailable(*node, sheet.useAsDefault);
    AddResource(*node, kSheetGraphics, path + sheet.graphicsFile);
    // The default mark goes to the sheet and its property database, not to the graphics.
    AddResource(*node, kPropertyDatabase, path + sheet.propertyDbFile, sheet.useAsDefault);
}

void BubbleFileWriter::AddDocumentProperties(std::map<UTF16String, UTF16String> const& properties)
{
    DocumentProperties::AddIfIFC(*document_, properties);
}

void BubbleFileWriter::OnExceptionEvent(ExceptionEvent const* event)
{
    // Cloned because the event may end with the call, as the consumer's own local event does.
    // Whether it is fatal is decided only in Finish.
    if (event != nullptr)
        exceptions_.PushBack(event->Clone());
}

void BubbleFileWriter::OnTranslationProgressEvent(TranslationProgressEvent const* event)
{
    // Progress is sent only if the options ask for it, and is reported against the "Scenes"
    // folder.
    if (options_ != nullptr && options_->WantWorkerProgressMessage() && event != nullptr &&
        scenesFolder_ != nullptr)
        ExporterUtil::SendProgressMessage({{scenesFolder_, event->Percentage()}});
}

DesignTreeNode* BubbleFileWriter::ViewableFolder(ViewableFolderKind kind)
{
    // Takes the member by reference so that a new folder is remembered and reused. If creation
    // fails the member stays null, and the next call tries again.
    auto const findOrAdd = [this](Node*& folder, char const* name) {
        if (folder == nullptr && scenesFolder_ != nullptr)
            folder = AddViewableFolder(*scenesFolder_, name);
        return folder;
    };
    switch (kind) {
    case ViewableFolderKind::Models: return findOrAdd(modelsFolder_, "Models");
    case ViewableFolderKind::Sheets: return findOrAdd(sheetsFolder_, "Sheets");
    default: return nullptr;
    }
}

// Messages and status must be in the document before it is closed. Standard exceptions become
// false, which the destructor reports as a manifest not written.
bool BubbleFileWriter::Finish() noexcept
{
    try {
        // Shared by all events, so that a text which arrives twice, once from the consumer and
        // once from the host, gives one message.
        MessageSet added;
        for (auto const& event : exceptions_.Snapshot()) {
            // Starts anew for each event, but the status is only ever set to "failed": one fatal
            // event is enough, and later harmless ones do not undo it.
            bool fatal = false;
            KPXEventUtil::AddExceptionsToBubbleFile(event.get(), scenesFolder_, fatal, added);
            if (fatal)
                document_->setStatus("failed");
        }
        return document_->close();
    } catch (std::exception const&) {
        return false;
    }
}

} // namespace QMX
