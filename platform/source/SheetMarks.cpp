/*
 * Turns the model information on a batch's root into 2D marks on the objects around it. It needs
 * batches that are already filled, and writes through the Extensions part of each object.
 */
#include "source/SheetMarks.h"

#include "host/Geometry.h"
#include "source/Object.h"

namespace source {
namespace {

using namespace QMX::DgnExtensionData;

bool IsSheet(QMX::IObject const& root)
{
    // Without model information the root is no sheet. The sheet type counts even if the dimension
    // type is 3D.
    auto const info = QMX::ReadExtensionData<ModelInfo>(root);
    return info && (info->SrcModelType() == ModelTypeEnum::Sheet ||
                    info->SrcDimentionType() != DimensionTypeEnum::ThreeD);
}

bool NeedsMark(QMX::IObject const& object)
{
    // Attach would replace earlier data, such as a chosen priority. The test also makes a second
    // run change nothing, and passes over the root, on which IsSheet found model information.
    return object.Kind() != QMX::ObjectKind::Layer && !HasExtensionData(object, GeometryInfo::kTypeId) &&
           !HasExtensionData(object, ComponentOrInstanceInfo::kTypeId) &&
           !HasExtensionData(object, ModelInfo::kTypeId);
}

bool IsDrawn(QMX::IObject const& object)
{
    return QMX::As<QMX::IGeometry>(&object) || object.Kind() == QMX::ObjectKind::AnnotationCallout;
}

} // namespace

void MarkSheetObjects(Batch const& batch)
{
    if (!batch.root || !IsSheet(*batch.root))
        return;

    UTF8String const geometryMark = GeometryInfo{.treatedAs2d = true}.ToString();
    UTF8String const componentMark = ComponentOrInstanceInfo{.treatedAs2d = true}.ToString();
    for (QMX::IObject* const object : batch.objects) {
        // Casts across from the host's interface to the Extensions base; an object without one is
        // skipped.
        auto* const extensions = dynamic_cast<Extensions*>(object);
        if (!extensions || !NeedsMark(*object))
            continue;
        if (IsDrawn(*object))
            extensions->Attach(GeometryInfo::kTypeId, geometryMark);
        else
            extensions->Attach(ComponentOrInstanceInfo::kTypeId, componentMark);
    }
}

} // namespace source
