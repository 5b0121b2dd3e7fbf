// A source's own attributes, and the objects and references that exist only as such data.

#include "extension_data/Attributes.h"
#include "hostile/Extensions.h"

namespace fuzz {
namespace {

using namespace QMX::KPXConsumerExtensionData;

// AttachAttributeDefinitions defines the keys 0 to 3 and AnyKey draws from the same range, so
// outside a hostile moment a value's key has a definition in the file.
constexpr std::int32_t kKeys = 4;

std::int32_t AnyKey(Choices& in)
{
    return in.Hostile() ? in.Any<std::int32_t>() : static_cast<std::int32_t>(in.Below(kKeys));
}

AttributeTypeEnum AnyType(Choices& in)
{
    using enum AttributeTypeEnum;
    return in.Hostile() ? in.Any<AttributeTypeEnum>() : in.OneOf({Boolean, Integer, Double, DbKey, String});
}

std::vector<AttributeValue> SomeValues(Choices& in)
{
    return in.UpTo(3, [&] {
        // The type is drawn afresh and not looked up by key, so a value can disagree with the
        // definition of its key. All typed fields are drawn below, whichever type came out.
        AttributeValue value{AnyKey(in), AnyType(in)};
        in.Fill(value.boolean, value.integer, value.real, value.dbKey, value.text);
        return value;
    });
}

std::vector<ExtendedAssociativeReference> SomeReferences(Draft& draft)
{
    return draft.in.UpTo(2, [&] {
        return ExtendedAssociativeReference{
            AnyKey(draft.in), ReferenceKindEnum(draft.in.Below(2)),
            draft.ids.Ahead(draft.in.Hostile() ? Kind::Instance : Kind::Associative)};
    });
}

void AttachObjects(Draft& draft, source::Extensions& owner, std::size_t most)
{
    auto const anyObject = [&] {
        // Ahead neither raises a count nor looks at one. It mostly answers one of three ids, so
        // references find their objects without any bookkeeping, and two objects can share an id.
        ExtendedAssociativeObject object{.id = draft.ids.Ahead(Kind::Associative),
                                         .scopeType = ObjectScopeTypeEnum(draft.in.Below(2)),
                                         .values = SomeValues(draft.in)};
        draft.in.Fill(object.name, object.isTable);
        if (draft.in.OneIn(4))
            object.references = SomeReferences(draft);
        return object;
    };
    Attach(draft.in, owner, ExtendedAssociativeObjectsExtensionData{draft.in.UpTo(most, anyObject)});
}

} // namespace

void AttachAttributes(Draft& draft, source::Extensions& object)
{
    if (draft.in.OneIn(3))
        Attach(draft.in, object, AttributeValueExtensionData{SomeValues(draft.in)});
    if (draft.in.OneIn(8))
        AttachObjects(draft, object, 3);
    if (draft.in.OneIn(16))
        Attach(draft.in, object, ExtendedAssociativeReferencesExtensionData{SomeReferences(draft)});
}

void AttachAttributeDefinitions(Draft& draft, source::Extensions& file)
{
    AttributeDefExtensionData data;
    for (std::int32_t key = 0; key < kKeys; ++key) {
        // The reference into the vector is used only until the next turn, as a further
        // emplace_back may move the elements.
        AttributeDef& def =
            data.definitions.emplace_back(AttributeDef{.key = key, .dataType = AnyType(draft.in)});
        draft.in.Fill(def.name, def.category, def.dataTypeContext, def.unit, def.description, def.displayName,
                      def.flags);
    }
    Attach(draft.in, file, data);
    // Up to 12 objects share the three ordinary ids, so a fourth object with such an id surely
    // repeats one.
    AttachObjects(draft, file, 12);
}

} // namespace fuzz
