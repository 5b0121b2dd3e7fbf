/*
 * Leaves geometry undrawn as it arrives and draws a sheet in one go when its root model comes.
 * Until then the overloads for single objects only answer whether they were given null, with
 * points and point clouds registered first, and each assembly adds its style overrides to the
 * shared colours. A root assembly or part then passes through `ProcessSheet`, which settles unit,
 * occurrences and page in that order, and through `AddSheetToBubbleFile`. The destructor finishes
 * the package.
 */
#include "sheet2d/RHZExporter.h"

#include "conversion/BubbleFileWriter.h"
#include "conversion/ConsumerContext.h"
#include "host/Assertion.h"
#include "host/Objects.h"
#include "sheet2d/OccurrencePathBuilder.h"
#include "sheet2d/OccurrenceWriter.h"
#include "sheet2d/SheetDescription.h"

namespace QMX {
namespace {

/// The answer for an object that is left for the walk from the root.
bool LeaveForTheWalk(IObject const* object)
{
    return object == nullptr;
}

bool AssertAndLeaveForTheWalk(IObject const* object)
{
    AssertionHook();
    return LeaveForTheWalk(object);
}

} // namespace

RHZExporter::RHZExporter(ConsumerContext& context)
    : folder_(context), context_(context), bubbleFileWriter_(context.bubbleFileWriter.get()),
      failures_(context), colors_(context.objectRegistry, context.renderStyleMaterials)
{
    // The package keeps a reference to `failures_`, so that member has to stay declared before
    // `package_` and outlive it.
    package_.emplace(ToUTF8(folder_.OutputFolder()), failures_);
}

RHZExporter::~RHZExporter()
{
    // Finishing comes first, so that the folder is announced only once the package has been
    // closed.
    package_->Finish();
    folder_.AnnounceFinished();
}

bool RHZExporter::Take(IAnnotationCalloutElement* element)
{
    return LeaveForTheWalk(element);
}

bool RHZExporter::Take(IAnnotationCallout* callout)
{
    return LeaveForTheWalk(callout);
}

bool RHZExporter::Take(IPointCloud* cloud)
{
    ExporterUtil::RegisterObject(cloud, context_.objectRegistry);
    return LeaveForTheWalk(cloud);
}

bool RHZExporter::Take(IPoint* point)
{
    ExporterUtil::RegisterObject(point, context_.objectRegistry);
    return LeaveForTheWalk(point);
}

bool RHZExporter::Take(ICurve* curve)
{
    return AssertAndLeaveForTheWalk(curve);
}

bool RHZExporter::Take(IGeometricSet* set)
{
    return AssertAndLeaveForTheWalk(set);
}

bool RHZExporter::Take(IPolygonMesh* mesh)
{
    return LeaveForTheWalk(mesh);
}

bool RHZExporter::Take(IFile* file)
{
    return AssertAndLeaveForTheWalk(file);
}

bool RHZExporter::Take(IInstance* instance)
{
    return AssertAndLeaveForTheWalk(instance);
}

bool RHZExporter::Take(IAssembly* assembly, bool isRootModel)
{
    // Done for root and nested assemblies alike, and ahead of drawing: colours are looked up while
    // the occurrences are written, so an override recorded after `ProcessSheet` would have no
    // effect on them.
    if (assembly != nullptr)
        colors_.RecordStyleOverrides(*assembly);
    if (assembly == nullptr || !isRootModel)
        return LeaveForTheWalk(assembly);

    // Has to precede `ProcessSheet`, because the net styles of each path are computed against the
    // current sheet.
    colors_.SetCurrentSheet(*assembly);
    ProcessSheet(*assembly);
    AddSheetToBubbleFile(*assembly);
    return true;
}

bool RHZExporter::Take(IPart* part, bool isRootModel)
{
    AssertionHook();
    if (part == nullptr || !isRootModel)
        return LeaveForTheWalk(part);

    ProcessSheet(*part);
    AddSheetToBubbleFile(*part);
    return true;
}

void RHZExporter::ProcessSheet(IModel const& sheet)
{
    // The unit comes first because the occurrences and their extent are expressed in it, and the
    // page is in turn measured from that extent.
    UnitTypeEnum const unit = DetermineUnit(sheet, context_.modelingServiceSettings.UnitScaleSettings());
    SheetContent const content = CollectOccurrences(&sheet, unit, context_.objectRegistry, failures_);
    std::optional<SheetPage> const page = SetUpPage(sheet, unit, content.extent);
    // With no page, nothing is added to the canvas or the metadata here. The caller still goes on
    // to `AddSheetToBubbleFile`, which asks only whether the package is open.
    if (!page)
        return;

    // Sends the viewport to the stream before the first primitive.
    WritePage(*page, package_->Metadata(), package_->Graphics());
    OccurrenceWriter(context_, *page, colors_, package_->Graphics(), package_->PropertyTable(), failures_)
        .WriteOccurrences(content.occurrences);
    WriteLayerTable(context_.layers, package_->Metadata());
}

void RHZExporter::AddSheetToBubbleFile(IModel const& sheet)
{
    if (bubbleFileWriter_ == nullptr || !package_->IsOpen())
        return;

    ViewableFolderKind kind = ViewableFolderKind::None;
    DgnExtensionDataUtil::ViewableFolderKindOf(&sheet, kind);
    bubbleFileWriter_->AddSheet(&*package_, {.folder = folder_.IndexText(),
                                             .name = sheet.Name(),
                                             .propertyDbFile = ToUTF16(SheetPackage::kPropertyDatabaseFile),
                                             .kind = kind,
                                             .graphicsFile = ToUTF16(rhz::kPrimaryGraphicsFile),
                                             .useAsDefault = DgnExtensionDataUtil::IsActiveModel(&sheet)});
}

} // namespace QMX
