/*
 * Writes what a viewer reads about the page into the metadata, and the same viewport into the
 * drawing stream. `WritePage` expects a page whose units, size and scale are already worked out.
 * The named properties, title, paper offset and rotation come from the sheet definition, and are
 * left out without one. `WriteLayerTable` is independent of the page.
 */
#include "sheet2d/SheetDescription.h"

#include "host/StringUtil.h"
#include "host/System.h"

namespace QMX {
namespace {

using StringUtil::FromDoubleFixed;

void AddProperty(rhz::sheet_metadata& metadata, char const* name, UTF8String const& value)
{
    metadata.add_sheet_property(name, value.CStr(), "Sheet Properties");
}

void WriteSize(SheetPage const& page, rhz::sheet_metadata& metadata)
{
    // Only the text "in" is worded as inches; any other page unit text gets the millimetre word.
    char const* const unitWord = page.pageUnits.text == SheetPageUnits::kInches ? "Inch" : "Millimeter";
    AddProperty(metadata, "sheet width", FromDoubleFixed(page.width) + unitWord);
    AddProperty(metadata, "sheet height", FromDoubleFixed(page.height) + unitWord);
    AddProperty(metadata, "sheet unit", unitWord);
}

void WriteOrigin(Position const& origin, SheetPage const& page, rhz::sheet_metadata& metadata)
{
    UTF8String const unitWord = UnitUtil::ToString(page.unit.type);
    AddProperty(metadata, "sheet origin-x", FromDoubleFixed(origin.x) + unitWord);
    AddProperty(metadata, "sheet origin-y", FromDoubleFixed(origin.y) + unitWord);

    // The properties above state the origin in the sheet's unit, but the paper offset is in page
    // units. The origin goes to viewer units first, and dividing by `pageToModel` then gives page
    // units. For a sheet in inches, known to the viewer, with a `pageToModel` of 0.001 / 0.0254,
    // an origin at 10 becomes 254.
    Position const inViewerUnits = origin * page.unit.ViewerUnitsPerUnit();
    metadata.set_paper_offset(inViewerUnits.x / page.pageToModel, inViewerUnits.y / page.pageToModel);
}

void WriteRotation(double radians, rhz::sheet_metadata& metadata)
{
    // A quarter turn of pi / 2 is written as 90, both as a property and as the paper's rotation.
    double const degrees = radians * 180 / MathUtil::kPI;
    AddProperty(metadata, "sheet rotation", FromDoubleFixed(degrees));
    metadata.set_paper_rotation(degrees);
}

void WriteSheetProperties(DgnExtensionData::SheetDefinition const& definition, SheetPage const& page,
                          rhz::sheet_metadata& metadata)
{
    LocaleHelper const decimalPoint("");
    metadata.set_title(definition.Name().CStr());
    AddProperty(metadata, "sheet form name", definition.FormName());
    AddProperty(metadata, "sheet number", std::to_string(definition.SheetNumber()));
    WriteSize(page, metadata);
    // A definition may lack an origin; then neither the two origin properties nor a paper offset
    // is set.
    if (definition.HasOrigin())
        WriteOrigin(definition.Origin(), page, metadata);
    WriteRotation(definition.Rotation(), metadata);
}

} // namespace

void WritePage(SheetPage const& page, rhz::sheet_metadata& metadata, rhz::geom_sink& graphics)
{
    if (page.definition)
        WriteSheetProperties(*page.definition, page, metadata);
    metadata.set_page_size(page.width, page.height, page.pageUnits.text.CStr(),
                           /*show_paper=*/page.definition.has_value());

    // `LogicalLength` answers at least 1, so neither side is ever sent as 0.
    rhz::u32 const width = page.LogicalLength(page.width);
    rhz::u32 const height = page.LogicalLength(page.height);
    metadata.set_logical_size(width, height);
    metadata.set_plot_size(width, height);

    // Metadata and stream get the same matrix and unit name, and have to be changed together to go
    // on describing one mapping.
    auto const transform = page.SourceToLogical();
    metadata.set_source_to_logical_xform(transform.data(), page.unit.viewerName.CStr());
    graphics.viewport(page.unit.viewerName.CStr(), transform.data());
}

void WriteLayerTable(LayerMaps const& layers, rhz::sheet_metadata& metadata)
{
    for (auto const& [name, index] : layers.layerIndices)
        metadata.add_layer(static_cast<rhz::u32>(index), ToUTF8(name).CStr(), nullptr);
}

} // namespace QMX
