/*
 * Converts small designs and checks the metadata of the scene that comes out. The fixture builds
 * one box in a site assembly under a root file; each test changes the viewing data, the options or
 * the extension data, calls Convert() and then reads the result through Get(). A test may convert
 * several times, and each check reads the outcome of the latest run.
 */
#include "SceneFixture.h"

#include "conversion/TypeIds.h"
#include "extension_data/Scene.h"

namespace {

using namespace QMX;
using GeometryRepresentationContextExtensionData::GeometryRepresentationContextInfo;
using support::Near;
using support::Vec3;

class Metadata : public support::SceneFixture {
protected:
    // A key that was not written comes back as JSON null, so comparing with nullptr checks that an
    // entry is absent.
    nlohmann::json Get(char const* key) const { return ReadScene().Metadata().value(key, nlohmann::json()); }

    // Must stay above the file member, whose initializer uses it: members are initialized in the
    // order they are declared.
    source::Assembly& site = design.AddAssembly("site", {design.AddBox("box")}).InUnit(UnitTypeEnum::Meter);
    source::File& file = design.AddRootFile("file", {site});
};

TEST_F(Metadata, AFrontIsMadeUpWithAWarningOnlyWhenTheUsualOneDoesNotSuitTheUpVector)
{
    design.Universe().viewing = ViewingData{.up = Vector{1, 0, 0}};
    Convert();
    EXPECT_TRUE(conversion.Events().warnings.empty());

    // The usual front does not suit this up vector, so another is chosen; its Z of 0 makes it
    // orthogonal to (0, 0, 1).
    design.Universe().viewing = ViewingData{.up = Vector{0, 0, 1}};
    Convert();
    EXPECT_EQ(Get("worldFrontVector")[2], 0);
    ASSERT_EQ(conversion.Events().warnings.size(), 1U);
    EXPECT_TRUE(conversion.Events().warnings[0].StartsWith("World Front vector is not orthogonal"));
}

TEST_F(Metadata, ComesFromTheFilesExtensionDataAndTheOptions)
{
    design.Universe().viewing = ViewingData{.up = Vector{0, 1, 0}};
    options.SetViewSTLAsZUp(true);
    file.WithExtension(TypeIds::kFreeOrbit)
        .With(SketchUpExtensionData::GeolocationExtensionData{.latitude = 48, .longitude = 11})
        .With(
            KPXConsumerExtensionData::RenderEnvironmentExtensionData{.style = "Dusk",
                                                                     .exposureBias = 1,
                                                                     .exposureBase = 2,
                                                                     .backgroundColor = {0.25, 0.5, 0.75, 1},
                                                                     .groundShadow = true});
    Convert();

    // The option wins over the design's own up vector, which is (0, 1, 0).
    EXPECT_EQ(Get("worldUpVector"), Vec3({0, 0, 1}));
    // Longitude comes first: latitude 48 and longitude 11 become (11, 48, 0).
    EXPECT_EQ(Get("geoReferenceOnEarth"), Vec3({11, 48, 0}));
    EXPECT_EQ(Get("renderEnvironmentStyle"), "Dusk");
    EXPECT_EQ(Get("renderEnvironmentExposureBase"), 2);
    EXPECT_EQ(Get("renderEnvironmentBackgroundColor"), support::Vec4({0.25, 0.5, 0.75, 1}));
    EXPECT_EQ(Get("renderEnvironmentGroundShadow"), true);
    EXPECT_EQ(Get("navigationModeHint"), nullptr);

    options.SetWantExportViewpoint(true);
    file.With(KPXConsumerExtensionData::RenderEnvironmentExtensionData{.backgroundFromEnvironment = true});
    Convert();
    EXPECT_EQ(Get("navigationModeHint"), "Freeorbit");
    EXPECT_EQ(Get("renderEnvironmentBackgroundColor"), nullptr);
}

TEST_F(Metadata, TheReferencePointFollowsTheUnitTrueNorthAndTheMapConversion)
{
    struct Case {
        GeometryRepresentationContext context;
        std::array<double, 12> columns;
        Vec3 north;
    };
    Matrix3d const world = Transf::TranslateTransf({1000, 2000, 0});
    Matrix3d const map =
        Transf::RotateTransf(MathUtil::kPI / 2, {0, 0, 1}) * Transf::TranslateTransf({50000, 0, 0});
    UnitTypeEnum const mm = UnitTypeEnum::Millimeter;
    Vector const west{-1, 0, 0};
    // The twelve numbers are three axis columns and then the origin. In millimetres, 1000 and 2000
    // become 1 and 2. West as true north counts only with the flag, and the axes then turn it onto
    // +Y. With a map conversion its quarter turn replaces that rotation: (1, 2) turns to (-2, 1),
    // and adding 50 gives (48, 1), while north turns to (-1, 0, 0).
    Case const cases[] = {
        {{world}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1000, 2000, 0}, {0, 1, 0}},
        {{world, mm, {}, west, false}, {1, 0, 0, 0, 1, 0, 0, 0, 1, 1, 2, 0}, {0, 1, 0}},
        {{world, mm, {}, west, true}, {0, -1, 0, 1, 0, 0, 0, 0, 1, 1, 2, 0}, {0, 1, 0}},
        {{world, mm, map, west, true}, {0, 1, 0, -1, 0, 0, 0, 0, 1, 48, 1, 0}, {-1, 0, 0}},
    };

    design.Universe().viewing = ViewingData{.north = Vector{0, 1, 0}};
    for (Case const& c : cases) {
        // The empty entry before the case's context and the default one after it must not affect
        // the result.
        site.With(
            GeometryRepresentationContextInfo{{std::nullopt, c.context, GeometryRepresentationContext()}});
        Convert();
        EXPECT_TRUE(Near(Get("refPointTransform").get<std::array<double, 12>>(), c.columns))
            << Get("refPointTransform");
        EXPECT_TRUE(Near<Vec3>(Get("worldNorthVector"), c.north)) << Get("worldNorthVector");
    }
}

} // namespace
