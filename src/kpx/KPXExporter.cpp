// The life of a scene: opening, its root, its manifest entries, closing. The objects that come before the
// root are in KPXExporterConsume.cpp.

#include "kpx/KPXExporter.h"

#include "kpx/SceneWriters.h"
#include "kpx/properties/FileProperties.h"

#include "conversion/BubbleFileWriter.h"

namespace QMX {

// The folder and the failure reporter are declared before scene_, so they exist when Initialize
// passes them on by reference, and they outlive the scene on destruction.
KPXExporter::KPXExporter(ConsumerContext& context, IParameterUtility const* parameterUtility)
    : context_(context), parameterUtility_(parameterUtility), manifest_(context.bubbleFileWriter.get()),
      folder_(context), failures_(context)
{
    Initialize();
}

KPXExporter::~KPXExporter()
{
    Close();
}

void KPXExporter::Initialize()
{
    scene_ = std::make_unique<SceneWriters>(context_, folder_, failures_, parameterUtility_);
}

void KPXExporter::ReopenPackage()
{
    // The old files have to be closed before the new ones take their names.
    scene_.reset();
    // The old scene was dropped without going through Close, so this exporter wrote no instance
    // tree and announced nothing for it.
    Initialize();
}

void KPXExporter::ProcessDocumentRoot(IFile const& file)
{
    scene_->units.ChooseDocumentUnit(file);
    scene_->extensionAttributes.ProcessAttributeDefinitions(file);
    scene_->extensionAttributes.ProcessExtensionData(file);
    // When the walk returns false, the group folders, the relationships and the closing work on
    // the views are all left out.
    if (!scene_->roots.WalkDocument(file))
        return;

    scene_->units.FallBackOnTargetUnit();
    scene_->groupFolders.Write(file, scene_->package.TreeRoot());
    scene_->relationships.ProcessIFCRelationships(scene_->table, scene_->translator);
    scene_->views.FinishDocumentRoot(file);
}

bool KPXExporter::ProcessPartRoot(IModel const& root)
{
    AddModelToBubbleFile(root);
    if (context_.componentReferencedByMultiRoots)
        scene_->visibility.RecordAllWithin(root, context_.objectRegistry);
    scene_->units.ChooseDocumentUnit(root);
    // This must stay a named local: it lives until the function returns and so spans both the walk
    // and FinishPartRoot, while an unnamed temporary would end on this very line.
    SceneUnits::RootScale const scale(scene_->units, root);
    if (scene_->roots.WalkModel(root))
        scene_->views.FinishPartRoot(root);
    // The answer is true even when WalkModel returned false; that only leaves out the views.
    return true;
}

// Reached only through ProcessPartRoot, while the scene is open, so the manifest is the one thing
// to check here.
void KPXExporter::AddModelToBubbleFile(IModel const& root)
{
    if (!manifest_)
        return;

    BubbleFileWriter::Scene entry{.folder = folder_.IndexText(),
                                  .modelName = root.Name(),
                                  .propertyDbFile = ScenePackage::kPropertyDbFileName,
                                  .useAsDefault = DgnExtensionDataUtil::IsActiveModel(&root)};
    // The kind is filled in through the second argument, so this has to come before the entry is
    // handed over.
    DgnExtensionDataUtil::ViewableFolderKindOf(&root, entry.kind);
    manifest_->AddScene(&scene_->package.Get(), entry);
}

void KPXExporter::AddSceneToBubbleFile(UTF16String const& viewableId)
{
    if (!manifest_ || IsClosed())
        return;

    BubbleFileWriter::Scene entry{.folder = folder_.IndexText(),
                                  .propertyDbFile = ScenePackage::kPropertyDbFileName,
                                  .viewableId = viewableId};
    // The file is named in the entry only if it was written, so the manifest does not list one
    // that was never made.
    if (scene_->modelData.WriteModelDataFile(context_.eventManager, context_.universe, parameterUtility_,
                                             folder_.PathOf(kAECModelDataFileName)))
        entry.aecModelDataFile = kAECModelDataFileName;
    manifest_->AddScene(&scene_->package.Get(), entry);
}

void KPXExporter::AddCustomPropertiesToBubbleFile(IFile const& file)
{
    if (manifest_ && !IsClosed() && file.FileProperties())
        manifest_->AddDocumentProperties(CustomPropertyTexts(*file.FileProperties()));
}

void KPXExporter::Close() noexcept
{
    // Moving the scene out first makes IsClosed true at once, so a second call, such as the
    // destructor's after an explicit Close, returns below. The local keeps the writers alive for
    // the reports at the end.
    std::unique_ptr<SceneWriters> const scene = std::move(scene_);
    if (!scene)
        return;

    try {
        // The order matters: the property database is finished while its files can still be listed
        // as assets, and closing the package, which also writes the instance tree, comes last.
        scene->viewpoints.WriteViewpointTree();
        scene->package.FinishPropertyDatabase();
        scene->package.Close();
    } catch (std::exception const&) {
        // The package is reported whichever of the three steps threw, since each of them
        // contributes to it.
        failures_.ReportWriteFailure(scene->package.Path());
    }

    folder_.AnnounceFinished();
    // A scene without a single fragment is reported as empty, even if it was closed without an
    // error.
    if (!scene->fragments.HasWrittenFragment() && context_.eventManager)
        failures_.ReportFileException(FileErrorCodeEnum::Empty, scene->package.Path());
}

} // namespace QMX
