/*
 * Sorts the polygons of a mesh into groups that each get one material. A polygon's own style set,
 * the body's styles and the styles of the mesh's materials decide the group, and its level records
 * where the choice came from. A mesh without style sets yields no parts, and WholeMeshGroup then
 * gives its single group.
 */
#include "kpx/geometry/MeshSplit.h"

#include "host/Appearance.h"

#include <unordered_set>

namespace QMX {

namespace {

KPXMaterialGroup GroupOf(IdSet const& polygonStyles, IdSet const& styles, IdSet const& materialStyles)
{
    // With body styles {A} and material styles {M}, a polygon with {A} gets {M}, one with {B}
    // keeps {B}, and one without styles gets {A} at body level.
    if (!materialStyles.IsEmpty() && polygonStyles == styles)
        return {materialStyles, MaterialLevel::Polygons};
    if (!polygonStyles.IsEmpty())
        return {polygonStyles, MaterialLevel::Polygons};
    return {styles, styles.IsEmpty() ? MaterialLevel::None : MaterialLevel::Body};
}

} // namespace

IdSet MaterialStylesOf(IPolygonMesh const& mesh, ObjectRegistry const& registry)
{
    IdSet styles;
    std::unordered_set<std::string_view> seen;
    for (UTF8String const& materialId : mesh.Materials()) {
        IMaterial const* const material = ExporterUtil::FindObject<IMaterial>(registry, materialId);
        for (UTF8String const& styleId : material ? material->Styles() : IdSet::Empty()) {
            // The set of seen ids does the uniqueness check, so the order of first appearance is
            // kept. A material that is not registered adds nothing.
            if (seen.insert(styleId).second)
                styles.AddWithoutUniquenessCheck(styleId);
        }
    }
    return styles;
}

SplitMap SplitMeshByStyleSet(IPolygonMesh const& mesh, IdSet const& styles, IdSet const& materialStyles)
{
    SplitMap parts;
    std::span<IdSet const> const styleSets = mesh.StyleSets();
    if (styleSets.empty())
        return parts;

    // Each style set is looked up once. The extra slot is for polygons without one.
    std::vector<PolygonList*> partOfSet(styleSets.size() + 1);
    PolygonArrays const polygons = mesh.Polygons();
    for (std::uint32_t polygon = 0; polygon < polygons.Count(); ++polygon) {
        if (polygons.At(polygon).VertexCount() == 0)
            continue;
        std::uint32_t set = 0;
        bool const hasSet = IsSpecified(polygons.StyleSetIndexAt(polygon, set)) && set < styleSets.size();
        PolygonList*& part = hasSet ? partOfSet[set] : partOfSet.back();
        // Insertions into a std::map leave its values in place, so the stored pointers stay good.
        // Style sets that lead to the same group share one list, which stays ascending as the loop
        // goes upwards.
        if (!part)
            part = &parts[GroupOf(hasSet ? styleSets[set] : IdSet::Empty(), styles, materialStyles)];
        part->push_back(polygon);
    }
    return parts;
}

KPXMaterialGroup WholeMeshGroup(IdSet const& styles, IdSet const& materialStyles)
{
    // For a whole mesh the material styles win whenever there are any, whatever the body's styles
    // are.
    IdSet const& ids = materialStyles.IsEmpty() ? styles : materialStyles;
    return {ids, ids.IsEmpty() ? MaterialLevel::None : MaterialLevel::Body};
}

} // namespace QMX
