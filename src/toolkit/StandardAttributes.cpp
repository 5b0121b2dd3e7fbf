/*
 * Writes the general rows of an entity as text, each under a fixed name and category; the layer is
 * looked up by object id where the caller does not have it yet.
 */
#include "toolkit/StandardAttributes.h"

#include "toolkit/PropertyRows.h"

namespace QMX::ExporterUtil {
namespace {

constexpr pdb::AttributeDef kName{"Name", "General"};
constexpr pdb::AttributeDef kLayer{"Layer", "General"};
constexpr pdb::AttributeDef kAppearance{"Appearance", "General"};

} // namespace

bool WriteNameProperty(pdb::Id entityId, std::u16string_view name, pdb::PropertyTable* table)
{
    AddTextRow(table, entityId, kName, name);
    // Tells only that there was a table, not that the row was stored.
    return table != nullptr;
}

void WriteLayerProperty(LayerInfo const& layer, pdb::Id entityId, pdb::PropertyTable* table)
{
    if (layer.found && !layer.name.empty())
        AddTextRow(table, entityId, kLayer, layer.name);
}

void WriteObjectLayerProperty(std::string_view objectId, pdb::Id entityId, LayerMaps const& layers,
                              pdb::PropertyTable* table)
{
    WriteLayerProperty(LookUpLayer(objectId, layers), entityId, table);
}

void WriteAppearanceProperty(pdb::Id entityId, std::uint8_t red, std::uint8_t green, std::uint8_t blue,
                             pdb::PropertyTable* table)
{
    // The bytes widen to int here, so they are printed as numbers and not as characters.
    AddTextRow(table, entityId, kAppearance, RgbText(red, green, blue));
}

// Values are printed as given, without a limit to 0 to 255.
UTF8String RgbText(int red, int green, int blue)
{
    return std::to_string(red) + ", " + std::to_string(green) + ", " + std::to_string(blue);
}

} // namespace QMX::ExporterUtil
