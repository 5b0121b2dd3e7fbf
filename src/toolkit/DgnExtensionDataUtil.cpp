/*
 * Answers questions about an object from the DGN records attached to it. Each query goes through
 * Read, which turns a null object into the same empty answer as a missing record, so the functions
 * need to treat null separately only where their result must differ. What a missing record means
 * is decided in each function.
 */
#include "toolkit/DgnExtensionDataUtil.h"

#include "host/Assertion.h"

namespace QMX::DgnExtensionDataUtil {
namespace {

using DgnExtensionData::ActiveModel;
using DgnExtensionData::ComponentOrInstanceInfo;
using DgnExtensionData::DimensionTypeEnum;
using DgnExtensionData::GeometryInfo;
using DgnExtensionData::ModelInfo;
using DgnExtensionData::ModelTypeEnum;

template <class Reader>
std::optional<Reader> Read(IObject const* object)
{
    return object ? ReadExtensionData<Reader>(*object) : std::nullopt;
}

// Design and drawing models share a folder; a type not listed here goes into none.
ViewableFolderKind FolderOf(ModelTypeEnum type)
{
    switch (type) {
    case ModelTypeEnum::Design:
    case ModelTypeEnum::Drawing: return ViewableFolderKind::Models;
    case ModelTypeEnum::Sheet: return ViewableFolderKind::Sheets;
    default: return ViewableFolderKind::None;
    }
}

} // namespace

// The first record found decides, in the order geometry, component or instance, model. A sheet
// model counts as 2D even when its dimension type is ThreeD.
bool IsTreatedAs3D(IObject const* object)
{
    if (auto const geometry = Read<GeometryInfo>(object))
        return !geometry->TreatedAs2d();
    if (auto const component = Read<ComponentOrInstanceInfo>(object))
        return !component->TreatedAs2d();
    if (auto const model = Read<ModelInfo>(object))
        return model->SrcModelType() != ModelTypeEnum::Sheet &&
               model->SrcDimentionType() == DimensionTypeEnum::ThreeD;
    return true;
}

bool IsRootModel(IObject const* object)
{
    auto const model = Read<ModelInfo>(object);
    return model && model->IsRoot();
}

bool IsActiveModel(IObject const* object)
{
    auto const model = Read<ActiveModel>(object);
    return model && model->IsActiveModel();
}

// A model of an unlisted type does overwrite `kind`, with `None`.
bool ViewableFolderKindOf(IObject const* object, ViewableFolderKind& kind)
{
    if (auto const model = Read<ModelInfo>(object))
        kind = FolderOf(model->SrcModelType());
    return object != nullptr;
}

bool SheetDefinitionOf(IObject const* object, DgnExtensionData::SheetDefinition& definition,
                       double& annotationScale)
{
    auto const model = Read<ModelInfo>(object);
    if (!model || !model->HasSheetDefinition())
        return false;

    // Copied before the area is tested, so the caller gets the definition even on false. A width
    // of 10 with a height of 0 has no area.
    definition = model->GetSheetDefinition();
    bool const hasArea = definition.Width() > 0 && definition.Height() > 0;
    if (hasArea)
        annotationScale = model->AnnotationScaleFactor();
    return hasArea;
}

bool DisplayPriority(IObject const* object, std::int64_t& priority)
{
    // Tested apart from the missing record, so that null does not run the hook.
    if (!object)
        return false;
    auto const geometry = Read<GeometryInfo>(object);
    if (!geometry) {
        AssertionHook();
        return false;
    }
    priority = geometry->NewDisplayPriority();
    return true;
}

UnitTypeEnum CheckMeterUnit(UnitTypeEnum unit)
{
    if (unit == UnitTypeEnum::Meter)
        return unit;
    AssertionHook();
    return UnitTypeEnum::Unknown;
}

} // namespace QMX::DgnExtensionDataUtil
