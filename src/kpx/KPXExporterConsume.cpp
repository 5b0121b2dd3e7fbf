// What the 3D exporter does with each kind of object. Once closed, it answers false to each and does nothing;
// before, null is answered true.

#include "kpx/KPXExporter.h"

#include "kpx/SceneWriters.h"

#include "toolkit/DomainData.h"

namespace QMX {

bool KPXExporter::HasAECDomainData() const
{
    return !IsClosed() && scene_->building.HasAECDomainData();
}

void KPXExporter::SetHasAECDomainData(bool has)
{
    if (!IsClosed())
        scene_->building.SetHasAECDomainData(has);
}

bool KPXExporter::Consume(IPolygonMesh* mesh)
{
    if (IsClosed())
        return false;
    if (!mesh)
        return true;
    return scene_->bodyWriter.Consume(*mesh);
}

bool KPXExporter::Consume(ICurve* curve)
{
    if (IsClosed())
        return false;
    if (!curve)
        return true;
    return scene_->bodyWriter.Consume(*curve, HasAECDomainData());
}

bool KPXExporter::Consume(IPoint* point)
{
    if (IsClosed())
        return false;
    if (!point)
        return true;
    return scene_->bodyWriter.Consume(*point);
}

bool KPXExporter::Consume(IPointCloud* cloud)
{
    if (IsClosed())
        return false;
    if (!cloud)
        return true;
    return scene_->bodyWriter.Consume(*cloud);
}

bool KPXExporter::Consume(IMaterialTexture* texture)
{
    if (IsClosed())
        return false;
    if (!texture)
        return true;
    return scene_->materials.Consume(*texture);
}

bool KPXExporter::Consume(ICamera* camera)
{
    if (IsClosed())
        return false;
    if (!camera)
        return true;
    ExporterUtil::RegisterObject(camera, context_.objectRegistry);
    return false;
}

bool KPXExporter::Consume(IView* view)
{
    if (IsClosed())
        return false;
    if (!view)
        return true;
    scene_->cameras.NoteView(*view);
    if (scene_->viewpoints.IsWanted())
        ExporterUtil::RegisterObject(view, context_.objectRegistry);
    return false;
}

bool KPXExporter::Consume(IAnnotationCalloutElement* element)
{
    if (IsClosed())
        return false;
    return ConsumeExtensionData(element);
}

bool KPXExporter::Consume(IAnnotationCallout* callout)
{
    if (IsClosed())
        return false;
    return ConsumeExtensionData(callout);
}

bool KPXExporter::Consume(ISketch* sketch)
{
    if (IsClosed())
        return false;
    if (!sketch)
        return true;
    AssertionHook();
    scene_->ids.Remember(sketch->Id());
    return ConsumeBodyContainer(sketch);
}

bool KPXExporter::Consume(IExtensionGeometry* geometry)
{
    if (IsClosed())
        return false;
    if (!geometry)
        return true;
    return ConsumeBodyContainer(geometry);
}

bool KPXExporter::Consume(IGeometricSet* set)
{
    if (IsClosed())
        return false;
    if (!set)
        return true;
    scene_->ids.Remember(set->Id());
    scene_->visibility.RecordSet(*set);
    return ConsumeExtensionData(set);
}

bool KPXExporter::Consume(IGroup* group)
{
    if (IsClosed())
        return false;
    if (!group)
        return true;
    if (ExporterUtil::AECDataOf<IAECObjectData>(group))
        scene_->ids.Remember(group->Id());
    scene_->relationships.RecordGroup(*group);
    return ConsumeExtensionData(group);
}

bool KPXExporter::Consume(IInstance* instance)
{
    if (IsClosed())
        return false;
    if (!instance)
        return true;
    scene_->ids.Remember(instance->Id());
    scene_->modelData.RecordInstance(*instance);
    scene_->visibility.RecordInstance(*instance);
    return ConsumeExtensionData(instance);
}

bool KPXExporter::Consume(IAssembly* assembly, bool isRootModel)
{
    if (IsClosed())
        return false;
    if (!assembly)
        return true;
    scene_->visibility.RecordAssembly(*assembly);
    if (ExporterUtil::AECDataOf(assembly))
        SetHasAECDomainData(true);
    scene_->modelData.RecordAssembly(*assembly);
    return ConsumeComponent(*assembly, isRootModel);
}

bool KPXExporter::Consume(IPart* part, bool isRootModel)
{
    if (IsClosed())
        return false;
    if (!part)
        return true;
    scene_->visibility.RecordPart(*part);
    return ConsumeComponent(*part, isRootModel);
}

bool KPXExporter::Consume(IFile* file)
{
    if (IsClosed())
        return false;
    if (!file)
        return true;
    if (!file->IsDocumentRoot())
        return false;
    ProcessDocumentRoot(*file);
    scene_->animations.ExportAnimations(*file);
    return true;
}

bool KPXExporter::ConsumeComponent(IModel const& component, bool isRootModel)
{
    if (isRootModel)
        return ProcessPartRoot(component);
    return ConsumeExtensionData(&component);
}

bool KPXExporter::ConsumeBodyContainer(IPlacedObject* container)
{
    scene_->visibility.RecordGeometry(*container);
    ExporterUtil::RegisterObject(container, context_.objectRegistry);
    return ConsumeExtensionData(container);
}

bool KPXExporter::ConsumeExtensionData(IObject const* object)
{
    if (!object)
        return true;
    scene_->extensionAttributes.ProcessExtensionData(*object);
    return false;
}

} // namespace QMX
