// Properties of every kind.

#include "hostile/Draft.h"

namespace fuzz {
namespace {

using namespace QMX;

// clang-format off
constexpr char16_t const* kRelations[] = {
    u"IfcRelAggregates", u"IfcRelAssignsToGroup", u"IfcRelAssignsToGroupByFactor", u"IfcRelAssignsToProduct",
    u"IfcRelConnectsPorts", u"IfcRelConnectsPortToElement", u"IfcRelContainedInSpatialStructure",
    u"IfcRelFillsElement", u"IfcRelNests", u"IfcRelVoidsElement", u"IfcRelDefinesByType", u""};
// clang-format on

/// The id is taken after the content is made, so a sound property is not among its own members.
template <class Property, class... Content>
void Add(Draft& draft, UTF16String name, Content... content)
{
    PropertyDetails details;
    // About two times in three the details keep their defaults.
    if (draft.in.OneIn(3))
        draft.in.Fill(details.label, details.typeId, details.sourceType, details.parameterName,
                      details.description, details.visible);
    draft.design.Properties().Add(
        Property(draft.ids.New(Kind::Property), std::move(name), std::move(content)...), details);
}

// There are two separate ways to go wrong: no set at all, or a set whose ids claim a type drawn at
// random. The caller has drawn the ids by then, so they are dropped when nothing is returned.
std::optional<ValueIdSet> Listed(Choices& in, IdSet const& ids, IdTypeEnum type)
{
    if (in.Hostile())
        return std::nullopt;
    return source::MakeValueIds(ids, in.Hostile() ? in.Any<IdTypeEnum>() : type);
}

std::optional<ValueIdSet> SomeMembers(Draft& draft)
{
    return Listed(draft.in, draft.ids.SomeEarlier(3, {Kind::Property}), IdTypeEnum::Property);
}

void AddSingle(Draft& draft)
{
    Add<PropertySingle>(draft, draft.in.Any<UTF16String>(), AnyValue(draft));
}

void AddTable(Draft& draft)
{
    Choices& in = draft.in;
    // The column names and the cells of each row are drawn apart, so a row may have fewer or more
    // cells than there are columns.
    auto const anyRow = [&] { return in.UpTo(3, [&] { return AnyValue(draft); }); };
    Add<PropertyTable>(draft, in.Any<UTF16String>(), in.Any<std::vector<UTF16String>>(), in.UpTo(2, anyRow));
}

void AddSet(Draft& draft)
{
    if (draft.in.OneIn(4))
        Add<PropertyComplex>(draft, draft.in.Any<UTF16String>(), SomeMembers(draft),
                             draft.in.Any<UTF16String>());
    else
        Add<PropertySet>(draft, draft.in.Any<UTF16String>(), SomeMembers(draft));
}

void AddRelation(Draft& draft)
{
    Choices& in = draft.in;
    std::optional<ValueId> relating;
    // A missing id stays empty, and the kind and type are then not drawn either. Ids come from
    // Ahead because the stages for the hierarchy and the groups run after this one.
    if (!in.Hostile())
        relating = ValueId(draft.ids.Ahead(in.OneIn(4) ? Kind::Group : Kind::Instance),
                           in.Hostile() ? in.Any<IdTypeEnum>() : IdTypeEnum::Object);
    // Instance is listed twice so that it comes up more often than Group.
    auto const related =
        Listed(in, draft.ids.SomeAhead(3, {Kind::Instance, Kind::Instance, Kind::Group}), IdTypeEnum::Object);

    if (in.OneIn(4))
        Add<PropertyRelationWithAttributes>(draft, in.OneFrom(kRelations), relating, related,
                                            SomeMembers(draft));
    else
        Add<PropertyRelation>(draft, in.OneFrom(kRelations), relating, related);
}

void AddAnyProperty(Draft& draft)
{
    // Two of the six entries make sets. The last entry depends on the format: with IFC, two of six
    // make relations and one a single property, otherwise it is the other way round.
    draft.in.OneOf({AddSingle, AddTable, AddSet, AddSet, AddRelation, draft.isIfc ? AddRelation : AddSingle})(
        draft);
}

} // namespace

void AddProperties(Draft& draft)
{
    // Single properties come first, so that the sets made in the second round have members to
    // choose from.
    draft.Repeat(2, 6, AddSingle);
    draft.Repeat(2, 12, AddAnyProperty);
}

} // namespace fuzz
