// What a viewer is told about a sheet, besides its drawing.
#pragma once

#include "rhz/geom_sink.h"
#include "rhz/sheet_metadata.h"
#include "sheet2d/SheetPage.h"
#include "toolkit/Layers.h"

namespace QMX {

/// The page's size and scale, the properties of its definition, and the stream's viewport.
void WritePage(SheetPage const& page, rhz::sheet_metadata& metadata, rhz::geom_sink& graphics);

/// Lists every layer, whether or not anything is drawn on it.
void WriteLayerTable(LayerMaps const& layers, rhz::sheet_metadata& metadata);

} // namespace QMX
