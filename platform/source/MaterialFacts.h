// The layers, profiles and pieces of building materials.
#pragma once

#include "host/IdSet.h"
#include "host/MaterialData.h"

#include <memory>
#include <vector>

namespace source {

// One layer, either alone or within a LayerSetFacts. The name, thickness and unit are always
// reported, so their defaults reach the consumer when they are not set; the optional facts can be
// left open.
struct MaterialLayerFacts {
    QMX::UTF16String name;
    std::optional<QMX::UTF8String> materialId;
    double thickness = 0;
    QMX::UnitTypeEnum unit = QMX::UnitTypeEnum::Meter;
    std::optional<QMX::UTF16String> description;
    std::optional<QMX::Vector> offsetDirection;
    std::optional<double> startOffset;
    std::optional<double> endOffset;
    std::optional<bool> ventilated;
    std::optional<std::size_t> priority;
    std::optional<QMX::UTF16String> category;
};

struct LayerSetFacts {
    QMX::UTF16String name;
    // Their order is the order of the members in the finished set.
    std::vector<MaterialLayerFacts> layers;
    // Has to be given if it is to be reported, as it is not derived from the layers.
    std::optional<double> totalThickness;
    QMX::UnitTypeEnum unit = QMX::UnitTypeEnum::Meter;
    std::optional<QMX::UTF16String> description;
};

/// A set of profiles or of pieces, one for each material id.
struct MaterialSetFacts {
    QMX::UTF16String name;
    QMX::IdSet materialIds;
    std::optional<QMX::UTF16String> description;
};

std::unique_ptr<QMX::IMaterialData> MakeLayerData(MaterialLayerFacts facts);
// Copies the facts, so the same ones can be used for several sets.
std::unique_ptr<QMX::IMaterialData> MakeLayerSetData(LayerSetFacts const& facts);
std::unique_ptr<QMX::IMaterialData> MakeProfileSetData(MaterialSetFacts const& facts);
std::unique_ptr<QMX::IMaterialData> MakePieceSetData(MaterialSetFacts const& facts);

} // namespace source
