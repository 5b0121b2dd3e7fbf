// The IFC decisions hold for a whole process, which each test has to itself.
#include "toolkit/ExternalIds.h"

#include "TableFixture.h"

namespace QMX::ExporterUtil {
namespace {

// Registers occurrences against the fixture's table and registry and reads the stored ids back, so
// that tests can compare both entity numbers and texts.
class ExternalIds : public TableFixture {
protected:
    Texts RegisteredIds()
    {
        Texts ids;
        for (auto const& [entity, id] : Written().Entities())
            ids.push_back(id);
        return ids;
    }

    // Expects success, so failing registrations have to call RegisterExternalId directly.
    pdb::Id Register(IdSet const& path, std::optional<UTF8String> const& override = std::nullopt)
    {
        pdb::Id entity = 0;
        EXPECT_TRUE(RegisterExternalId(path, nullptr, entity, table, override, &registry));
        return entity;
    }

    /// "wall" in Base64.
    UTF8String const wall = "d2FsbA==";
};

TEST_F(ExternalIds, TheFirstObjectOfAnIdStaysRegistered)
{
    IObject& first = design.AddPart("a");
    design.AddAssembly("a");
    RegisterAll();
    RegisterObject(nullptr, registry);

    EXPECT_EQ(FindObject(registry, "a"), &first);
    EXPECT_EQ(FindObject<IAssembly>(registry, "a"), nullptr);
    EXPECT_EQ(FindObject(registry, "b"), nullptr);
}

TEST_F(ExternalIds, AnOccurrenceIsKnownByItsPathOrItsOverride)
{
    design.AddPart("wall");
    RegisterAll();

    EXPECT_EQ(Register({"a", wall}), 1);
    EXPECT_EQ(Register({"b", wall}), 2);
    EXPECT_EQ(Register({"a", wall}), 1);
    // The override is the key here, so a path already known as entity 1 still gets a new entity.
    EXPECT_EQ(Register({"a", wall}, "own"), 3);
    EXPECT_EQ(RegisteredIds(), (Texts{R"(["a","d2FsbA=="])", R"(["b","d2FsbA=="])", "own"}));
}

TEST_F(ExternalIds, IfcIdsAreCountedOnceARegisteredObjectHasDecided)
{
    // No object is registered yet, so the path is stored as JSON and the decision stays open for
    // the IfcWall below.
    Register({wall});
    EXPECT_FALSE(IsIFCObjectId(&registry, wall));

    design.AddIfcObject("wall", "IfcWall");
    RegisterAll();
    // From here on the last id of the path is stored, with a count from its second use: d2FsbA==,
    // d2FsbA==1, d2FsbA==2. Even the repeated path gets a new entity, and the override has no
    // effect.
    Register({"a", wall});
    Register({"b", wall}, "ignored");
    Register({"a", wall});
    Register({"unknown"});
    pdb::Id withoutRegistry = 0;
    // Without the registry the decision is not applied, and the whole path is stored again.
    RegisterExternalId({"c", wall}, nullptr, withoutRegistry, table);

    EXPECT_EQ(RegisteredIds(), (Texts{R"(["d2FsbA=="])", "d2FsbA==", "d2FsbA==1", "d2FsbA==2", "unknown",
                                      R"(["c","d2FsbA=="])"}));
}

TEST_F(ExternalIds, TheFirstObjectExaminedDecidesForAll)
{
    // An IFC type on a group does not make it an IFC object, so examining it first settles the
    // answer as no, even for the wall.
    IObject const& type = design.AddGroup("type").AsIfcType("IfcWallType");
    IObject const& element = design.AddIfcObject("wall", "IfcWall");
    RegisterAll();

    EXPECT_FALSE(IsIFCObject(&type));
    EXPECT_FALSE(IsIFCObject(&element));
    EXPECT_FALSE(IsIFCObjectId(&registry, wall));
}

TEST_F(ExternalIds, AFailureLeavesTheEntityIdAlone)
{
    EXPECT_FALSE(IsIFCObject(nullptr));
    // The null before this decided nothing, as the wall can still settle the answer as yes.
    EXPECT_TRUE(IsIFCObject(&design.AddIfcObject("wall", "IfcWall")));
    RegisterAll();
    EXPECT_TRUE(IsIFCObjectId(&registry, wall));

    // A value no registration here would give, to show that neither an empty path nor a null table
    // touches it.
    pdb::Id entity = 7;
    EXPECT_FALSE(RegisterExternalId({}, nullptr, entity, table, std::nullopt, &registry));
    EXPECT_FALSE(RegisterExternalId({wall}, nullptr, entity, nullptr, std::nullopt, &registry));
    EXPECT_EQ(entity, 7);
}

} // namespace
} // namespace QMX::ExporterUtil
