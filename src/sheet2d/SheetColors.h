// The colour in which an occurrence is drawn.
#pragma once

#include "host/NetAttributes.h"
#include "toolkit/ObjectRegistry.h"
#include "toolkit/RenderStyleMaterial.h"

#include <cstdint>

namespace QMX {

/// Opaque black by default.
struct SheetColor {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0xFF;

    /// As the drawing stream takes it.
    std::uint32_t Packed() const { return std::uint32_t{alpha} << 24 | blue << 16 | green << 8 | red; }
};

class SheetColors {
public:
    SheetColors(ObjectRegistry const& registry, RenderStyleMaterialMap const& materials)
        : registry_(registry), materials_(materials)
    {}

    /// The first override of a path stays.
    void RecordStyleOverrides(IAssembly const& assembly);
    /// A root assembly lends its styles to whatever has none. A root part does not.
    void SetCurrentSheet(IAssembly const& sheet) { currentSheet_ = &sheet; }

    /// The diffuse colour of the path's first net style, or else of the object's own first style.
    /// White is answered as black, since the canvas is white.
    SheetColor ComputeColor(IStyledObject const& object, IdSet const& path) const;

private:
    SheetColor ColorOfStyle(UTF8String const& styleId) const;

    ObjectRegistry const& registry_;
    RenderStyleMaterialMap const& materials_;
    StyleOverrideMap styleOverrides_;
    IAssembly const* currentSheet_ = nullptr;
};

} // namespace QMX
