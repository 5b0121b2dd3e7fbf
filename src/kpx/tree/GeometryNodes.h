#pragma once

#include "kpx/tree/Fragment.h"
#include "kpx/tree/ModelBounds.h"
#include "kpx/tree/WalkPosition.h"

namespace QMX {

class MaterialLibrary;
class SceneUnits;
class StyleOverrides;

/// Makes the leaves of the tree: a geometry, a material and a transform each.
class GeometryNodes {
public:
    GeometryNodes(TreeNode const& treeRoot, MaterialLibrary& materials, StyleOverrides const& styles,
                  SceneUnits const& units, ModelBounds& bounds, bool faceStylesWin)
        : treeRoot_(treeRoot), materials_(materials), styles_(styles), units_(units), bounds_(bounds),
          faceStylesWin_(faceStylesWin)
    {}

    /// One node with the current entity for each geometry of the body. Answers the keys of their materials.
    IdSet Add(Fragment const& fragment, WalkPosition const& at);

private:
    TreeNode const& treeRoot_;
    MaterialLibrary& materials_;
    StyleOverrides const& styles_;
    SceneUnits const& units_;
    ModelBounds& bounds_;
    bool faceStylesWin_;
};

} // namespace QMX
