/*
 * Hands objects to the consumer one by one and checks what comes of it: the answer to the host,
 * the log of calls on a recording exporter, and the ids in the registry. The log shows an exporter
 * being opened as 2D or 3D with a running number, then the objects it was given, then its close.
 * Order matters throughout, since the first object picks the exporter and a root ends it.
 */
#include "RecordedConsumer.h"

namespace QMX {
namespace {

using Dispatch = RecordedConsumer;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Dispatch, EachKindReachesTheExporterAndItsAnswerTheHost)
{
    // Generic, so that each object goes to Consume under its own type.
    auto const check = [this](auto& object, bool registered) {
        SCOPED_TRACE(object.Id());
        for (bool const answer : {true, false}) {
            // Both answers start afresh: the log must begin with "open 3D 1" again, and an id
            // registered in the first pass must not count in the second.
            Restart();
            recording_.answer = answer;
            EXPECT_EQ(Consume(object), answer);
            EXPECT_THAT(Log(), ElementsAre("open 3D 1", object.Id().Str()));
            // The same value is expected for both answers, so registering does not depend on what
            // the exporter says.
            EXPECT_EQ(IsRegistered(object.Id()), registered);
        }
    };
    check(design_.AddView("view"), false);
    check(design_.AddCamera("camera"), false);
    check(design_.AddExtensionGeometry("extension", {}), false);
    check(design_.AddSketch("sketch", {}), false);
    check(design_.AddPointCloud("cloud", {}), false);
    check(design_.AddPoint("point", {}), false);
    check(design_.AddBox("mesh"), false);
    check(design_.AddCurve("curve"), false);
    check(design_.AddCalloutElement("element", {}), true);
    check(design_.AddCallout("callout", {}), true);
    check(design_.AddGroup("group"), true);
    check(design_.AddTexture("texture", {}), true);
    check(design_.AddInstance("instance", "part"), true);
    check(design_.AddSet("set"), true);
    check(design_.AddPart("part"), true);
    check(design_.AddAssembly("assembly"), true);
    // The child matters: a file without children does not get as far as an exporter, as the next
    // test shows.
    check(design_.AddFile("file", {"part"}), true);
}

TEST_F(Dispatch, SomeKindsNeedNoExporter)
{
    // False here does not mean that the material was dropped, since its id is found in the
    // registry below.
    EXPECT_FALSE(Consume(design_.AddMaterial("material")));
    EXPECT_TRUE(Consume(design_.AddLayer("layer", 1)));
    EXPECT_TRUE(Consume(design_.AddStyle("style")));
    EXPECT_TRUE(Consume(design_.AddFile("childless")));

    EXPECT_THAT(Log(), IsEmpty());
    EXPECT_THAT(Context().objectRegistry, ElementsAre(testing::Key("material")));
}

TEST_F(Dispatch, OnlyTheTwoAlignmentConfigurationsAreRegistered)
{
    struct Case {
        std::optional<ConfigTypeEnum> type;
        char const* name;
        bool registered;
    };
    // Type and name must agree, and the name's case counts: an Axis type with the FootPrint name
    // fails, and so does "axis|curve3d" or a missing type.
    for (Case const& c : {Case{ConfigTypeEnum::Axis, "Axis|Curve3D", true},
                          {ConfigTypeEnum::FootPrint, "FootPrint|Curve2D", true},
                          {ConfigTypeEnum::Axis, "FootPrint|Curve2D", false},
                          {ConfigTypeEnum::Axis, "axis|curve3d", false},
                          {std::nullopt, "Axis|Curve3D", false}}) {
        Restart();
        // The answer is false in each case, so only the registry tells them apart.
        EXPECT_FALSE(Consume(design_.AddConfiguration("config", c.type, {}).Named(c.name)));
        EXPECT_EQ(IsRegistered("config"), c.registered) << c.name;
    }
}

TEST_F(Dispatch, BodiesAreRegisteredWhenRootsShareThem)
{
    // The value is "false" and the bodies are still expected in the registry, so it is the name's
    // presence that counts.
    design_.Universe().namedValues = {{"Other", "true"}, {"ComponentIsReferncedByMultiRoots", "false"}};
    // The named values reach the consumer through this call, so it has to come before the first
    // object.
    consumer_->BeginProcess(nullptr, &design_.Universe(), nullptr);

    Consume(design_.AddBox("mesh"));
    Consume(design_.AddCurve("curve"));
    Consume(design_.AddPoint("point", {}));
    Consume(design_.AddPointCloud("cloud", {}));
    EXPECT_EQ(Context().objectRegistry.size(), 4U);
}

TEST_F(Dispatch, BuildingDataIsFlaggedFirstAndRegistersTheCurvesAfterIt)
{
    Consume(design_.AddCurve("before"));
    Consume(design_.AddBox("wall").AsIfc("IfcWall"));
    Consume(design_.AddCurve("after"));
    Consume(design_.AddPoint("again", {}).AsIfc("IfcWall"));

    // "aec" comes once, ahead of the object that brought it, and the second building object does
    // not repeat it.
    EXPECT_THAT(Log(), ElementsAre("open 3D 1", "before", "aec", "wall", "after", "again"));
    // "before" came too early, and the wall and the point are not curves.
    EXPECT_THAT(Context().objectRegistry, ElementsAre(testing::Key("after")));
}

TEST_F(Dispatch, TheFirstObjectDecidesTheExporterUpToTheNextRoot)
{
    Consume(design_.AddBox("fill").WithPriority(1));
    Consume(design_.AddCurve("outline").WithPriority(1));
    // Has no priority, yet stays with the 2D exporter that "fill" opened.
    Consume(design_.AddBox("solid"));
    Consume(design_.AddAssembly("sheet").AsDgnSheet());
    Consume(design_.AddPart("model").AsDgnModel());
    // Answered true without any trace in the log: the model has closed its exporter, and this file
    // opens no new one.
    EXPECT_TRUE(Consume(design_.AddRootFile("file")));
    Consume(design_.AddPoint("stray", {}).WithPriority(1));
    consumer_->EndProcess();

    EXPECT_THAT(Log(), testing::ElementsAreArray({"open 2D 1", "fill", "outline", "solid", "root sheet",
                                                  "close", "open 3D 2", "root model", "close", "open 2D 3",
                                                  "stray", "close"}));
    // Both outlast the two roots that followed them. "stray" has a priority too, but as a point it
    // is not registered.
    EXPECT_THAT(Context().objectRegistry,
                testing::UnorderedElementsAre(testing::Key("fill"), testing::Key("outline")));
}

TEST_F(Dispatch, OnlyTheFirstRootFileBecomesAScene)
{
    options_.SetSourceFileName("Machine");
    recording_.answer = false;
    EXPECT_FALSE(Consume(design_.AddRootFile("first")));
    EXPECT_TRUE(Consume(design_.AddRootFile("second")));

    // The second file leaves no entry. The scene's name is empty although a source name is set;
    // the next test shows when that name is used.
    EXPECT_THAT(Log(), ElementsAre("open 3D 1", "scene ''", "properties of first", "first", "close"));
    EXPECT_THAT(Context().objectRegistry, IsEmpty());
}

TEST_F(Dispatch, AnIfcRootFileIsViewableUnderTheSourcesName)
{
    options_.SetSourceFileName("House");
    Consume(design_.AddRootFile("file").AsIfc("IfcProject"));
    EXPECT_THAT(Log(), testing::Contains("scene 'House'"));
}

TEST_F(Dispatch, ARootFileGivenToASheetExporterMakesNoScene)
{
    // Priority 0 is enough for a 2D exporter, so having a priority decides, not its size.
    Consume(design_.AddCurve("line").WithPriority(0));
    Consume(design_.AddRootFile("file"));
    EXPECT_THAT(Log(), ElementsAre("open 2D 1", "line", "file", "close"));
}

} // namespace
} // namespace QMX
