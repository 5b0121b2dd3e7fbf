// "Name", "Layer" and "Appearance" in the category "General". Without a table nothing is written.
#pragma once

#include "pdb/PropertyTable.h"
#include "toolkit/Layers.h"

namespace QMX::ExporterUtil {

/// Answers whether there was a table. An empty name is stored too.
bool WriteNameProperty(pdb::Id entityId, std::u16string_view name, pdb::PropertyTable* table);

/// Only a layer that was found and has a name is written.
void WriteLayerProperty(LayerInfo const& layer, pdb::Id entityId, pdb::PropertyTable* table);
void WriteObjectLayerProperty(std::string_view objectId, pdb::Id entityId, LayerMaps const& layers,
                              pdb::PropertyTable* table);

void WriteAppearanceProperty(pdb::Id entityId, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                             pdb::PropertyTable* table);

/// A colour as properties show it: "255, 128, 0".
UTF8String RgbText(int red, int green, int blue);

} // namespace QMX::ExporterUtil
