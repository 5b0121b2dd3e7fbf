/*
 * Builds the list of extension data ids that a conversion requests, in a fixed order: a leading
 * block, two ids that depend on an option, then a trailing block. Both blocks are compile-time
 * arrays of string views, so an id that is needed whatever the options say belongs in one of them,
 * and one that an option governs belongs between them.
 */
#include "conversion/TypeIds.h"

#include "conversion/ReadOnly.h"
#include "extension_data/Attributes.h"
#include "extension_data/Dgn.h"
#include "extension_data/Materials.h"
#include "extension_data/Origin.h"
#include "extension_data/Scene.h"
#include "extension_data/Shapes.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

#include <array>

namespace QMX::TypeIds {
namespace {

using namespace KPXConsumerExtensionData;

// The ids that are written out are of data that is asked for and never read.
constexpr auto kLeadingIds = std::to_array<std::string_view>({
    "8CACF4F0-4267-4C9C-A3D3-3AEA46C7718A",
    TrobelExtensionData::TrobelVisualMaterial2JSONExtensionData::kTypeId,
    AttributeDefExtensionData::kTypeId,
    AttributeValueExtensionData::kTypeId,
    RenderEnvironmentExtensionData::kTypeId,
    KPXCameraExtensionData::kTypeId,
    AnimationExtensionData::KorvelAnimation::kTypeId,
    TextureVertex3DSet::kTypeId,
    TopologyGeometry::kTypeId,
});

// The array is constexpr, so each function called in it, such as DGNModelInfoTypeId, has to stay
// usable in a constant expression. The length is deduced, so there is no count to adjust when an
// entry is added.
constexpr auto kTrailingIds = std::to_array<std::string_view>({
    SketchUpExtensionData::GeolocationExtensionData::kTypeId,
    ExtensionDataTypeIdDefinition::DGNModelInfoTypeId(),
    ExtensionDataTypeIdDefinition::DGNComponentOrInstanceInfoTypeId(),
    ExtensionDataTypeIdDefinition::DGNGeometryInfoTypeId(),
    ExtensionDataTypeIdDefinition::DGNIsActiveModelTypeId(),
    ExtensionDataTypeIdDefinition::DGNCurveDITypeId(),
    kFreeOrbit,
    kSharedEntity,
    kBoxNode,
    "1107E3F4-3150-4031-A82F-142C6E4F39D2",
    MaterialSetUsageExtensionData::MaterialLayerSetUsage::MaterialLayerSetUsageTypeId(),
    MaterialSetUsageExtensionData::MaterialProfileSetUsage::MaterialProfileSetUsageTypeId(),
    ConfigurationExtensionData::ConfigurationChildExtensionData::kTypeId,
    WPNExtensionData::WPNExternalIdExtensionData::kTypeId,
    "C346FB80-49A4-4444-B079-84CC4AB4CB87",
    ExtensionDataTypeIds::kExtensionData_WantCommonRenderStyleFromMaterialX,
    GeometryRepresentationContextExtensionData::GeometryRepresentationContextInfo::kTypeId,
});

} // namespace

// Ids are added to what the set already holds, so a second call on the same set repeats both
// blocks. An empty set ends up with 9 + 17 = 26 ids, or up to 28 with the option on.
void AppendSupported(KPXConsumerOptions const& options, IdSet& ids)
{
    for (std::string_view const id : kLeadingIds)
        ids.AddWithoutUniquenessCheck(id);
    if (ReadOnly::UseKPXExtendedAssociativeObjectsExtension(options)) {
        ids.AddWithUniquenessCheck(ExtendedAssociativeObjectsExtensionData::kTypeId);
        ids.AddWithUniquenessCheck(ExtendedAssociativeReferencesExtensionData::kTypeId);
    }
    for (std::string_view const id : kTrailingIds)
        ids.AddWithoutUniquenessCheck(id);
}

} // namespace QMX::TypeIds
