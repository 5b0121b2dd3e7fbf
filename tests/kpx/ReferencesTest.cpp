// A source's own attributes, associative objects and references.

#include "SceneFixture.h"

#include "extension_data/Attributes.h"

namespace {

using namespace QMX;
using namespace KPXConsumerExtensionData;
using testing::ElementsAre;
using testing::IsEmpty;

// The root file defines the first three. The last has no definition and serves the cases where a
// key leads nowhere.
enum Key { kNote = 1, kLength = 2, kLink = 3, kUndefined = 4 };

ExtendedAssociativeReference Scoped(UTF8String target, int key = kLink)
{
    return {key, ReferenceKindEnum::Scoped, std::move(target)};
}

ExtendedAssociativeReference Global(UTF8String target)
{
    return {kLink, ReferenceKindEnum::Global, std::move(target)};
}

/// A part in two occurrences, and a third instance beside them.
class References : public support::SceneFixture {
protected:
    // The members below are created before this body runs, so "block", "left" and "frame" already
    // exist here. Only the right instance has to be made on the spot.
    References()
    {
        design.AddAssembly("machine", {left, design.AddInstance("right", "block").Named("Right"), frame})
            .Named("Machine");
        // The definitions sit on the root file alone, and the values and references of the
        // components below it use them by key.
        design.AddRootFile("file", {"machine"})
            .With(AttributeDefExtensionData{
                {{.key = kNote, .name = "Note", .category = "Own", .description = "Free text", .flags = 1},
                 {.key = kLength,
                  .name = "Length",
                  .dataType = AttributeTypeEnum::Double,
                  .unit = UnitTypeEnum::Inch},
                 {.key = kLink, .name = "Link", .dataType = AttributeTypeEnum::DbKey}}});
    }

    // The entities that the "Link" attribute of this one points to, in order. A global reference
    // without a target shows up as 0.
    std::vector<std::int64_t> Links(std::int64_t entity) const { return Db().Links(entity, "Link"); }

    // Declaration order matters: the part comes first because the left instance refers to it.
    source::Part& block = design.AddPart("block", {design.AddBox("box").Named("Box")});
    source::Instance& left = design.AddInstance("left", "block").Named("Left");
    source::Instance& frame =
        design.AddInstance("frame", design.AddPart("bars", {design.AddBox("bar")})).Named("Frame");
};

TEST_F(References, ValuesOfAComponentReachEveryOccurrenceAndThoseOfAnInstanceOnlyItself)
{
    // A value whose key has no definition is skipped silently. A reference with such a key ends
    // the conversion instead.
    block.With(
        AttributeValueExtensionData{{{.key = kUndefined, .text = "skipped"},
                                     {.key = kLength, .kind = AttributeTypeEnum::Double, .real = 2.5}}});
    // Each value follows its own kind, whatever the definition says, and an unknown kind falls
    // back to the text. The database key needs more than 32 bits, so narrowing it would show.
    left.With(
        AttributeValueExtensionData{{{.key = kNote, .kind = AttributeTypeEnum::Integer, .integer = -5},
                                     {.key = kNote, .kind = AttributeTypeEnum::Boolean, .boolean = true},
                                     {.key = kNote, .kind = AttributeTypeEnum::DbKey, .dbKey = 1LL << 40},
                                     {.key = kNote, .kind = AttributeTypeEnum{99}, .text = "text"}}});
    Convert();

    for (char const* const name : {"Left", "Right"})
        EXPECT_EQ(Db().Row(Entity(name), "Length"),
                  (support::PropertyRow{.name = "Length", .type = 3, .context = "inch", .value = 2.5}));
    // All four values of the one key are kept in order, and the boolean is stored as 1.
    EXPECT_THAT(Db().Values(Entity("Left"), "Own/Note"), ElementsAre(-5, 1, std::int64_t{1} << 40, "text"));
    EXPECT_EQ(Db().Rows(Entity("Left"), "Note")[0].flags, 1);
    EXPECT_THAT(Db().Values(Entity("Right"), "Note"), IsEmpty());
}

TEST_F(References, AScopedOneFindsAnAncestorOrEveryMatchBelowTheParent)
{
    // "frame" is a sibling, found below the common parent, and "machine" is that parent itself.
    left.With(ExtendedAssociativeReferencesExtensionData{{Scoped("frame"), Scoped("machine")}});
    frame.With(ExtendedAssociativeReferencesExtensionData{{Scoped("block"), Scoped("box")}});
    Convert();

    std::vector const boxes = Db().FindAllByName("Box");
    // The part "block" has no entity apart from its instances, so a reference to it yields Left
    // and Right. "box" is likewise found once in each of them.
    EXPECT_THAT(Links(Entity("Left")), ElementsAre(Entity("Frame"), Entity("Machine")));
    EXPECT_THAT(Links(Entity("Frame")),
                ElementsAre(Entity("Left"), Entity("Right"), boxes.at(0), boxes.at(1)));
}

TEST_F(References, AScopedObjectGetsAnEntityInEachOccurrence)
{
    // The weld refers to the seam before the seam is listed, so the objects of an occurrence must
    // all be known before their references are resolved. An object without an id is dropped.
    block.With(ExtendedAssociativeObjectsExtensionData{{
        {.id = "weld",
         .name = "Weld",
         .scopeType = ObjectScopeTypeEnum::Scoped,
         .references = {Scoped("box"), Scoped("seam")},
         .values = {{.key = kNote, .text = "fillet"}}},
        {.id = "seam", .name = "Seam", .scopeType = ObjectScopeTypeEnum::Scoped},
        {.name = "Without an id"},
    }});
    Convert();

    std::vector const welds = Db().FindAllByName("Weld");
    ASSERT_EQ(welds.size(), 2U);
    for (std::size_t i = 0; i < welds.size(); ++i) {
        EXPECT_EQ(Db().Value(welds[i], "Note"), "fillet");
        // The search is limited to the occurrence: each weld links to the box and the seam beside
        // it, not to both pairs.
        EXPECT_THAT(Links(welds[i]),
                    ElementsAre(Db().FindAllByName("Box").at(i), Db().FindAllByName("Seam").at(i)));
    }
    EXPECT_EQ(Db().FindByName("Without an id"), 0);
}

TEST_F(References, AGlobalObjectIsDescribedOnceButLinkedToEachOccurrence)
{
    // No scope type is given, and these objects then get one entity for the whole design.
    block.With(ExtendedAssociativeObjectsExtensionData{{
        {.id = "list",
         .name = "List",
         .references = {Global("norm"), Scoped("block"), Global("unknown")},
         .values = {{.key = kNote, .text = "once"}}},
        {.id = "norm", .name = "Norm"},
    }});
    Convert();

    EXPECT_EQ(Db().ExternalId(Entity("List")), R"(["bGlzdA=="])");
    EXPECT_EQ(Db().Value(Entity("List"), "__name__/name"), "List");
    EXPECT_EQ(Db().Value(Entity("List"), "Note"), "once");
    // The first occurrence adds all three links, with 0 for the unknown target. The second adds
    // only its own match for the scoped reference, so the global links are not repeated.
    EXPECT_THAT(Links(Entity("List")), ElementsAre(Entity("Norm"), Entity("Left"), 0, Entity("Right")));
}

TEST_F(References, OneThatCannotBeResolvedEndsTheConversion)
{
    // A scoped target that is not found is an error, unlike the unknown global one above.
    std::pair<ExtendedAssociativeReference, char const*> const cases[] = {
        {Scoped("nowhere"), "Cannot find a referenced object nowhere"},
        {Scoped("frame", kUndefined), "Cannot find an attribute definition."},
    };
    for (auto const& [reference, message] : cases) {
        left.With(ExtendedAssociativeReferencesExtensionData{{reference}});
        // Runs the conversion directly because the exception has to reach the matcher. The
        // manifest is written all the same and records the failure.
        EXPECT_THAT([&] { conversion.Run(design); },
                    testing::ThrowsMessage<GeneralException>(testing::StrEq(message)));
        EXPECT_EQ(ReadManifest().status, "failed");
    }
}

} // namespace
