// What a consumer does with each kind of object. An object is registered when an exporter will have to find
// it again by its id.

#include "consumer/KPXConsumerImpl.h"

#include "consumer/RenderStyles.h"
#include "host/Objects.h"
#include "toolkit/DgnExtensionDataUtil.h"
#include "toolkit/DomainData.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/Structure.h"

namespace QMX {
namespace {

using DgnExtensionDataUtil::IsTreatedAs3D;

} // namespace

void KPXConsumerImpl::Register(IObject& object)
{
    ExporterUtil::RegisterObject(&object, context_.objectRegistry);
}

// The first object that needs an exporter settles the kind for the whole root: if it is treated as
// 3D, later 2D objects also go to the scene exporter. `FinishRootModel` drops the exporter, so the
// next root chooses anew.
HBNExporter& KPXConsumerImpl::GetOrCreateExporter(IObject const& object)
{
    if (!exporter_) {
        ExporterKind const kind = IsTreatedAs3D(&object) ? ExporterKind::Scene : ExporterKind::Sheet;
        exporter_ = createExporter_(kind, context_, parameterUtility_);
    }
    return *exporter_;
}

// Switches the AEC flag on at the first body that carries AEC data and does not switch it off.
// Callers ask for the exporter before they let it consume the body, so the flag already holds for
// that body.
HBNExporter& KPXConsumerImpl::ExporterForBody(IObject const& body)
{
    HBNExporter& exporter = GetOrCreateExporter(body);
    if (!exporter.HasAECDomainData() && ExporterUtil::AECDataOf(&body) != nullptr)
        exporter.SetHasAECDomainData(true);
    return exporter;
}

template <class Object>
bool KPXConsumerImpl::RegisterAndExport(Object& object)
{
    // First the registry, then the export, so the object can be looked up by id while it is being
    // exported.
    Register(object);
    return GetOrCreateExporter(object).Consume(&object);
}

template <class Model>
bool KPXConsumerImpl::ExportModel(Model& model)
{
    bool const isRoot = DgnExtensionDataUtil::IsRootModel(&model);
    if (!isRoot)
        Register(model);

    // The answer is kept because `FinishRootModel` destroys the exporter. A root is finished even
    // when the answer is false.
    bool const answer = GetOrCreateExporter(model).Consume(&model, isRoot);
    if (isRoot)
        FinishRootModel();
    return answer;
}

bool KPXConsumerImpl::ExportDocumentRoot(IFile& file)
{
    HBNExporter& exporter = GetOrCreateExporter(file);
    // Null for an exporter that is not a scene one; the two bubble file steps are then left out.
    if (auto* const scene = dynamic_cast<HBNSceneExporter*>(&exporter)) {
        bool const isIfc = ExporterUtil::IsIFCObject(&file);
        scene->AddSceneToBubbleFile(isIfc ? ToUTF16(context_.options->SourceFileName()) : UTF16String());
        scene->AddCustomPropertiesToBubbleFile(file);
    }

    bool const answer = exporter.Consume(&file);
    FinishRootModel();
    return answer;
}

// Ends what belongs to one root: the exporter, the state of the layer name generator and the layer
// maps. The object registry is left alone, so objects shared by several roots can still be found.
void KPXConsumerImpl::FinishRootModel()
{
    rootFinished_ = true;
    exporter_.reset();
    context_.layerNameGenerator.Refresh();
    context_.layers = {};
}

// Registers without asking for an exporter, so a material that comes first does not settle the
// exporter's kind.
bool KPXConsumerImpl::Handle(IMaterial& material)
{
    Register(material);
    return false;
}

bool KPXConsumerImpl::Handle(IConfig& config)
{
    if (ExporterUtil::IsAlignmentConfiguration(config))
        Register(config);
    return false;
}

bool KPXConsumerImpl::Handle(ILayer& layer)
{
    // The name serves as a key below, so it is made unique first.
    UTF16String const name = context_.layerNameGenerator.MakeUniqueName(layer.Name());
    LayerMaps& layers = context_.layers;

    layers.layerIndices.try_emplace(name, layer.Index());
    // `try_emplace` keeps the first entry: a member listed by layer `A` and then by `B` stays on
    // `A`.
    for (UTF8String const& memberId : layer.MemberIds())
        layers.objectLayerNames.try_emplace(memberId, name);
    // Keyed by index, not by name: of two layers with the same index, the first that has styles
    // counts.
    if (!layer.StyleIds().IsEmpty())
        layers.layerIdSets.try_emplace(layer.Index(), layer.StyleIds());
    return true;
}

bool KPXConsumerImpl::Handle(IRenderStyle& style)
{
    RecordRenderStyle(style, context_);
    return true;
}

bool KPXConsumerImpl::Handle(IView& view)
{
    return GetOrCreateExporter(view).Consume(&view);
}

bool KPXConsumerImpl::Handle(ICamera& camera)
{
    return GetOrCreateExporter(camera).Consume(&camera);
}

bool KPXConsumerImpl::Handle(IExtensionGeometry& geometry)
{
    return GetOrCreateExporter(geometry).Consume(&geometry);
}

bool KPXConsumerImpl::Handle(ISketch& sketch)
{
    return GetOrCreateExporter(sketch).Consume(&sketch);
}

bool KPXConsumerImpl::Handle(IAnnotationCalloutElement& element)
{
    return RegisterAndExport(element);
}

bool KPXConsumerImpl::Handle(IAnnotationCallout& callout)
{
    return RegisterAndExport(callout);
}

bool KPXConsumerImpl::Handle(IGroup& group)
{
    return RegisterAndExport(group);
}

bool KPXConsumerImpl::Handle(IMaterialTexture& texture)
{
    return RegisterAndExport(texture);
}

bool KPXConsumerImpl::Handle(IInstance& instance)
{
    return RegisterAndExport(instance);
}

bool KPXConsumerImpl::Handle(IGeometricSet& set)
{
    return RegisterAndExport(set);
}

bool KPXConsumerImpl::Handle(IPointCloud& cloud)
{
    if (context_.componentReferencedByMultiRoots)
        Register(cloud);
    return ExporterForBody(cloud).Consume(&cloud);
}

bool KPXConsumerImpl::Handle(IPoint& point)
{
    if (context_.componentReferencedByMultiRoots)
        Register(point);
    return ExporterForBody(point).Consume(&point);
}

bool KPXConsumerImpl::Handle(IPolygonMesh& mesh)
{
    if (context_.componentReferencedByMultiRoots || !IsTreatedAs3D(&mesh))
        Register(mesh);
    return ExporterForBody(mesh).Consume(&mesh);
}

bool KPXConsumerImpl::Handle(ICurve& curve)
{
    // In a building, any curve may turn out to be the axis of a grid or an alignment.
    HBNExporter& exporter = ExporterForBody(curve);
    // `ExporterForBody` has to run before this test, since it may set the flag from this very
    // curve.
    if (context_.componentReferencedByMultiRoots || exporter.HasAECDomainData() || !IsTreatedAs3D(&curve))
        Register(curve);
    return exporter.Consume(&curve);
}

bool KPXConsumerImpl::Handle(IAssembly& assembly)
{
    return ExportModel(assembly);
}

bool KPXConsumerImpl::Handle(IPart& part)
{
    return ExportModel(part);
}

bool KPXConsumerImpl::Handle(IFile& file)
{
    // A root file is exported only while no root has been finished, any other file only when it holds
    // something.
    if (file.IsDocumentRoot()) {
        // DGN root models set this too: a root file that follows one is skipped, yet answered with
        // true.
        if (rootFinished_)
            return true;
        return ExportDocumentRoot(file);
    }
    if (file.ChildIds().IsEmpty())
        return true;
    return RegisterAndExport(file);
}

} // namespace QMX
