/*
 * Collects the fields that body records share and finds display names for materials. DescribeBody
 * fills a record from the body and the context, with MaterialDisplayNameOf supplying the
 * material's name, while MaterialNamesOf looks up names face by face.
 */
#include "kpx/geometry/BodyDescription.h"

#include "conversion/ConsumerContext.h"
#include "conversion/ReadOnly.h"
#include "host/Appearance.h"
#include "kpx/properties/DefaultNames.h"
#include "toolkit/DomainData.h"
#include "toolkit/ObjectIds.h"
#include "toolkit/Transforms.h"

namespace QMX {

KPXBodyRecord DescribeBody(IGeometry const& body, GeometryKind kind, std::string_view geometryName,
                           ConsumerContext const& context)
{
    UTF16String const& name = body.Name();
    // Designated initializers must keep the order in which the record declares its members.
    // Members not named here, the geometries among them, get their defaults.
    return {
        .transform = ExporterUtil::ToAffineTransform(body.Transform()),
        .encodedId =
            ExporterUtil::EncodeObjectId(geometryName, ReadOnly::ParseKorvelObjectIDs(*context.options)),
        .displayName = name.IsEmpty() ? ToUTF16(UndefinedName(ToUTF8(GeometryKindName(kind)))) : name,
        .materialDisplayName =
            MaterialDisplayNameOf(body, context.objectRegistry, context.renderStyleMaterials),
        .aecType = ExporterUtil::SourceTypeOf(&body),
        .kind = kind,
        .visible = body.IsVisible(),
    };
}

UTF16String MaterialDisplayNameOf(IGeometry const& body, ObjectRegistry const& registry,
                                  RenderStyleMaterialMap const& renderStyles)
{
    for (UTF8String const& id : body.Materials()) {
        IMaterial const* const material = ExporterUtil::FindObject<IMaterial>(registry, id);
        if (material && !material->Name().IsEmpty())
            return material->Name();
    }
    // Reached only when no material gave a name; a registered material with an empty name does not
    // stop the search.
    for (UTF8String const& id : body.Styles()) {
        RenderStyleMaterial const* const style = FindIn(renderStyles, id);
        if (style && !style->name.IsEmpty())
            return ToUTF16(style->name);
    }
    return {};
}

std::vector<UTF16String> MaterialNamesOf(std::span<FaceSegmentInfo const> faces,
                                         ObjectRegistry const& registry)
{
    std::vector<UTF16String> names;
    for (FaceSegmentInfo const& face : faces) {
        std::optional<UTF8String> const id = Ask(face, &FaceSegmentInfo::MaterialId);
        // Skipped faces leave no gap: if the second of three has no registered material, names[1]
        // belongs to the third face. Empty and repeated names are kept.
        if (IMaterial const* const material =
                id ? ExporterUtil::FindObject<IMaterial>(registry, *id) : nullptr)
            names.push_back(material->Name());
    }
    return names;
}

} // namespace QMX
