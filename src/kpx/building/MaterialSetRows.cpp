#include "kpx/building/MaterialSetRows.h"

#include "host/Appearance.h"
#include "host/MaterialData.h"
#include "host/NumericConverter.h"
#include "host/StringUtil.h"
#include "kpx/building/CategoryRows.h"
#include "toolkit/Units.h"

#include <array>

namespace QMX {
namespace {

using ExporterUtil::UnitDisplayName;
using MaterialSetUsageExtensionData::MaterialLayerSetUsage;
using MaterialSetUsageExtensionData::MaterialProfileSetUsage;

constexpr std::array kLayerSetDirections{"AXIS1", "AXIS2", "AXIS3"};
constexpr std::array kDirectionSenses{"POSITIVE", "NEGATIVE"};
// These codes start at 1.
constexpr std::array<char const*, 20> kCardinalPoints{nullptr,
                                                      "Bottom left",
                                                      "Bottom centre",
                                                      "Bottom right",
                                                      "Mid-depth left",
                                                      "Mid-depth centre",
                                                      "Mid-depth right",
                                                      "Top left",
                                                      "Top centre",
                                                      "Top right",
                                                      "Geometric centroid",
                                                      "Bottom in line with geometric centroid",
                                                      "Left in line with geometric centroid",
                                                      "Right in line with geometric centroid",
                                                      "Top in line with geometric centroid",
                                                      "Shear centre",
                                                      "Bottom in line with shear centre",
                                                      "Left in line with shear centre",
                                                      "Right in line with shear centre",
                                                      "Top in line with shear centre"};

UTF8String DirectionText(Vector const& direction)
{
    using StringUtil::FromDoubleFixed;
    return FromDoubleFixed(direction.X()) + ", " + FromDoubleFixed(direction.Y()) + ", " +
           FromDoubleFixed(direction.Z());
}

} // namespace

void WriteMaterialLayerSetUsage(pdb::PropertyTable* table, pdb::Id entity, MaterialLayerSetUsage const& usage)
{
    CategoryRows const rows(table, entity, "MaterialLayerSetUsage");
    rows.AddText("ForLayerSet", usage.MaterialId());
    rows.AddCode("LayerSetDirection", std::optional(usage.LayerSetDirection()), kLayerSetDirections);
    rows.AddCode("DirectionSense", std::optional(usage.DirectionSense()), kDirectionSenses);
    rows.AddNumber("OffsetFromReferenceLine", usage.OffsetFromReferenceLine());
    rows.AddNumber("ReferenceExtent", Ask(usage, &MaterialLayerSetUsage::ReferenceExtent));
}

void WriteMaterialProfileSetUsage(pdb::PropertyTable* table, pdb::Id entity,
                                  MaterialProfileSetUsage const& usage)
{
    CategoryRows const rows(table, entity, "MaterialProfileSetUsage");
    rows.AddText("ForProfileSet", usage.MaterialId());
    rows.AddCode("CardinalPoint", Ask(usage, &MaterialProfileSetUsage::CardinalPoint), kCardinalPoints);
    rows.AddNumber("ReferenceExtent", Ask(usage, &MaterialProfileSetUsage::ReferenceExtent));
}

void WriteMaterialLayerSet(pdb::PropertyTable* table, pdb::Id entity, IMaterial const& material)
{
    auto const* const set = As<IMaterialLayerSetData>(material.MaterialData());
    if (!set)
        return;
    CategoryRows const rows(table, entity, "MaterialLayerSet");
    rows.AddUnlessEmpty("Id", material.Id());
    rows.AddUnlessEmpty("Name", set->Name());
    rows.AddIfGiven("Description", Ask(material, &IMaterial::Description));
    rows.AddNumber("TotalThickness", Ask(*set, &IMaterialLayerSetData::TotalThickness),
                   UnitDisplayName(set->ThicknessUnit()).CStr());
}

void WriteMaterialProfileSet(pdb::PropertyTable* table, pdb::Id entity, IMaterial const& material)
{
    auto const* const set = As<IMaterialProfileSetData>(material.MaterialData());
    if (!set)
        return;
    CategoryRows const rows(table, entity, "MaterialProfileSet");
    rows.AddUnlessEmpty("Id", material.Id());
    rows.AddUnlessEmpty("Name", set->Name());
    rows.AddIfGiven("Description", Ask(*set, &IMaterialData::Description));
}

void WriteMaterialLayer(pdb::PropertyTable* table, pdb::Id entity, IMaterialLayerData const* layer)
{
    if (!layer)
        return;
    using Layer = IMaterialLayerData;
    CategoryRows const rows(table, entity, "MaterialLayer");
    rows.AddUnlessEmpty("Name", layer->Name());
    rows.AddUnlessEmpty("Description", Ask(*layer, &Layer::Description).value_or(UTF16String()));
    rows.AddNumber("LayerThickness", layer->Thickness(), UnitDisplayName(layer->ThicknessUnit()).CStr());
    if (auto const isVentilated = Ask(*layer, &Layer::IsVentilated))
        rows.AddBoolean("IsVentilated", *isVentilated);
    rows.AddUnlessEmpty("Category", Ask(*layer, &Layer::Category).value_or(UTF16String()));
    if (auto const priority = Ask(*layer, &Layer::Priority))
        rows.AddInteger("Priority", NumericConverter::SizeToInt(*priority));
    rows.AddNumber("StartOffset", Ask(*layer, &Layer::StartOffset));
    rows.AddNumber("EndOffset", Ask(*layer, &Layer::EndOffset));
    if (auto const direction = Ask(*layer, &Layer::OffsetDirection))
        rows.AddText("OffsetDirection", DirectionText(*direction));
}

} // namespace QMX
