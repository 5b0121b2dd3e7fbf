// What the 3D exporter does with each kind of object while it is open; `HBNExporter::Consume` answers false
// for it once it is closed. Null is answered true.

#include "kpx/KPXExporter.h"

#include "kpx/SceneWriters.h"

#include "toolkit/DomainData.h"

namespace QMX {

bool KPXExporter::HasAECDomainData() const
{
    return !IsClosed() && scene_->building.HasAECDomainData();
}

// Ignored once closed, as the flag lives in the scene's building rules and goes away with them.
void KPXExporter::SetHasAECDomainData(bool has)
{
    if (!IsClosed())
        scene_->building.SetHasAECDomainData(has);
}

bool KPXExporter::Take(IPolygonMesh* mesh)
{
    if (!mesh)
        return true;
    return scene_->bodyWriter.Consume(*mesh);
}

bool KPXExporter::Take(ICurve* curve)
{
    if (!curve)
        return true;
    // The flag is read at the moment the curve arrives. A curve that comes before the first
    // assembly with AEC data is passed false, unless the host has set the flag itself.
    return scene_->bodyWriter.Consume(*curve, HasAECDomainData());
}

bool KPXExporter::Take(IPoint* point)
{
    if (!point)
        return true;
    return scene_->bodyWriter.Consume(*point);
}

bool KPXExporter::Take(IPointCloud* cloud)
{
    if (!cloud)
        return true;
    return scene_->bodyWriter.Consume(*cloud);
}

bool KPXExporter::Take(IMaterialTexture* texture)
{
    if (!texture)
        return true;
    return scene_->materials.Consume(*texture);
}

bool KPXExporter::Take(ICamera* camera)
{
    if (!camera)
        return true;
    // Cameras are registered without any condition and their extension data is not processed here,
    // unlike that of most objects below.
    ExporterUtil::RegisterObject(camera, context_.objectRegistry);
    return false;
}

bool KPXExporter::Take(IView* view)
{
    if (!view)
        return true;
    scene_->cameras.NoteView(*view);
    // The camera writer hears of each view, but the view enters the registry only if viewpoints
    // are to be exported.
    if (scene_->viewpoints.IsWanted())
        ExporterUtil::RegisterObject(view, context_.objectRegistry);
    return false;
}

bool KPXExporter::Take(IAnnotationCalloutElement* element)
{
    // Null needs no check here, because ConsumeExtensionData answers true for it.
    return ConsumeExtensionData(element);
}

bool KPXExporter::Take(IAnnotationCallout* callout)
{
    return ConsumeExtensionData(callout);
}

bool KPXExporter::Take(ISketch* sketch)
{
    if (!sketch)
        return true;
    // The hook runs for each sketch that is not null, and the sketch is then processed all the
    // same.
    AssertionHook();
    scene_->ids.Remember(sketch->Id());
    return ConsumeBodyContainer(sketch);
}

bool KPXExporter::Take(IExtensionGeometry* geometry)
{
    if (!geometry)
        return true;
    return ConsumeBodyContainer(geometry);
}

bool KPXExporter::Take(IGeometricSet* set)
{
    if (!set)
        return true;
    scene_->ids.Remember(set->Id());
    scene_->visibility.RecordSet(*set);
    return ConsumeExtensionData(set);
}

bool KPXExporter::Take(IGroup* group)
{
    if (!group)
        return true;
    // Only a group with AEC object data has its id remembered, whereas the relationships below
    // record every group.
    if (ExporterUtil::AECDataOf<IAECObjectData>(group))
        scene_->ids.Remember(group->Id());
    scene_->relationships.RecordGroup(*group);
    return ConsumeExtensionData(group);
}

bool KPXExporter::Take(IInstance* instance)
{
    if (!instance)
        return true;
    scene_->ids.Remember(instance->Id());
    scene_->modelData.RecordInstance(*instance);
    scene_->visibility.RecordInstance(*instance);
    return ConsumeExtensionData(instance);
}

bool KPXExporter::Take(IAssembly* assembly, bool isRootModel)
{
    if (!assembly)
        return true;
    scene_->visibility.RecordAssembly(*assembly);
    // Assemblies only ever switch the flag on. One without AEC data leaves it as it was.
    if (ExporterUtil::AECDataOf(assembly))
        SetHasAECDomainData(true);
    scene_->modelData.RecordAssembly(*assembly);
    // This has to come last: for a root it runs the whole walk, whose collaborators share the
    // visibility, model data and building flag recorded above.
    return ConsumeComponent(*assembly, isRootModel);
}

bool KPXExporter::Take(IPart* part, bool isRootModel)
{
    if (!part)
        return true;
    // Recorded before ConsumeComponent, since a root part is walked inside that call.
    scene_->visibility.RecordPart(*part);
    return ConsumeComponent(*part, isRootModel);
}

bool KPXExporter::Take(IFile* file)
{
    if (!file)
        return true;
    // A file that is not the document root is left to the host with false, and nothing is recorded
    // for it.
    if (!file->IsDocumentRoot())
        return false;
    ProcessDocumentRoot(*file);
    // Runs after the walk, and also when the walk stopped early, because ProcessDocumentRoot does
    // not pass that on. Part roots do not come through here, so they export no animations.
    scene_->animations.ExportAnimations(*file);
    return true;
}

// A root is walked at once and answered true; any other component only has its extension data
// processed and is answered false.
bool KPXExporter::ConsumeComponent(IModel const& component, bool isRootModel)
{
    if (isRootModel)
        return ProcessPartRoot(component);
    return ConsumeExtensionData(&component);
}

// The container must not be null, as it is dereferenced before ConsumeExtensionData could check
// it; both callers test it first.
bool KPXExporter::ConsumeBodyContainer(IPlacedObject* container)
{
    scene_->visibility.RecordGeometry(*container);
    ExporterUtil::RegisterObject(container, context_.objectRegistry);
    return ConsumeExtensionData(container);
}

// Null is accepted because the two callout overloads pass their pointer on unchecked.
bool KPXExporter::ConsumeExtensionData(IObject const* object)
{
    if (!object)
        return true;
    scene_->extensionAttributes.ProcessExtensionData(*object);
    return false;
}

} // namespace QMX
