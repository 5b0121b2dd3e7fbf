#pragma once

#include "kpx/geometry/BodyRecord.h"
#include "kpx/materials/MaterialLibrary.h"

#include "host/NetAttributes.h"

namespace QMX {

/// The styles that a body meets at one occurrence.
struct InheritedStyles {
    /// These outrank the net styles.
    IdSet const& ofLayer;
    NetStylesInfo net;
};

/// Chooses, for each geometry of one occurrence of a body, between its own material and the inherited one.
class FragmentMaterials {
public:
    /// With `faceStylesWin`, the styles of single polygons outrank whatever is inherited.
    FragmentMaterials(MaterialLibrary& materials, KPXBodyRecord const& body, InheritedStyles inherited,
                      bool faceStylesWin)
        : materials_(materials), body_(body), inherited_(std::move(inherited)), faceStylesWin_(faceStylesWin)
    {}

    /// Answers the material's index. The inherited material is written even when it loses.
    std::uint32_t Choose(KPXGeometryRecord const& geometry);

    /// The written keys of what has been chosen. Only those of a curve are free of repeats.
    IdSet Labels() && { return std::move(labels_); }

private:
    std::string_view InheritedKey(KPXGeometryRecord const& geometry) const;
    bool OwnMaterialWins(MaterialLevel level) const;
    void AddLabel(UTF8String label);

    MaterialLibrary& materials_;
    KPXBodyRecord const& body_;
    InheritedStyles inherited_;
    bool faceStylesWin_;
    IdSet labels_;
};

} // namespace QMX
