// The levels and grid axes in "AECModelData.json".
#include "BuildingFixture.h"

#include "extension_data/Shapes.h"
#include "kpx/building/ModelDataJson.h"
#include "support/IllFormedUtf8.h"

namespace {

using namespace QMX::KPXConsumerExtensionData;
using nlohmann::json;
using QMX::MathUtil::kPI;
using support::Near;
using testing::ElementsAre;
using Numbers = std::vector<double>;

constexpr char kResourceRole[] = "Zantrell.AEC.ModelData";
// The height expected of a level that has nothing above it in its group. Lower levels get the gap
// to the next one instead, so elevations 0 and 3 give the heights 3 and this value.
constexpr int kTopHeight = 2147483647;

class ModelData : public support::BuildingFixture {
protected:
    std::filesystem::path Path() const { return conversion.PackageFolder() / "AECModelData.json"; }
    // Null when the manifest does not list the file, so the tests can check for its absence as
    // well as read its urn.
    support::ManifestNode const* Resource() const
    {
        return ReadManifest().Find("folder", "Scenes").Resource(kResourceRole);
    }

    // Adds the project once and converts it. The file is read back whatever the status, because
    // some conversions that end as "failed" still write it. To convert the same design again, call
    // Convert() alone, as this would add a second project.
    json ConvertProject(QMX::IdSet children, std::string const& status = "success")
    {
        AddProject(std::move(children));
        Convert(status);
        return json::parse(support::ReadFile(Path()));
    }

    // The elevation may be a value of any type, so that tests can also pass text, an unsigned
    // number or a measure. The id is what the tests expect as the level's name unless Named()
    // replaces it.
    source::Instance& AddStorey(std::string const& id, source::AnyValue const& elevation)
    {
        return Add("IfcBuildingStorey", id)
            .WithProperty(properties.SetOf("Storey", {{"Elevation", elevation}}));
    }

    struct Axis {
        std::string tag;
        QMX::UTF8String curveId;
        // False keeps the curve's own direction and true turns it round, so an axis that says
        // nothing here can be compared with its curve as drawn.
        source::AnyValue sameSense = false;
    };

    // Describes the axes as rows of a property table that refer to curves by id. A curve must also
    // lie somewhere below the children, or its axis does not appear in the output.
    source::Instance& AddGrid(std::string const& id, QMX::IdSet children, std::vector<Axis> const& axes)
    {
        std::vector<std::vector<source::AnyValue>> rows;
        rows.reserve(axes.size());
        for (Axis const& axis : axes)
            rows.push_back({axis.tag, QMX::ValueId(axis.curveId), axis.sameSense});
        // The column names have to stay in the order in which the loop above fills each row.
        return Add("IfcGrid", id, std::move(children))
            .WithProperty(properties.Table("UAxes", {"AxisTag", "AxisCurve", "SameSense"}, rows));
    }

    // Five units along y from the origin. Without a placement or a reversal its plan reads 0, 0,
    // 0, 5.
    source::Curve& AddLine(std::string const& id) { return design.AddCurve(id).Line({0, 0, 0}, {0, 5, 0}); }

    static json Column(json const& entries, char const* key)
    {
        json column = json::array();
        // at() throws when an entry lacks the key, so a missing value ends the test instead of
        // shortening the column.
        for (json const& entry : entries)
            column.push_back(entry.at(key));
        return column;
    }

    /// The x and y of those points of each segment in turn.
    static Numbers Plan(json const& axis, std::vector<char const*> const& names = {"start", "end"})
    {
        Numbers numbers;
        for (json const& segment : axis.at("segments")) {
            for (char const* const name : names) {
                Numbers const point = segment.at("points").at(name);
                numbers.insert(numbers.end(), {point.at(0), point.at(1)});
                // Segments are flattened to zero height even for a grid that stands higher up.
                // Only the bounding box keeps the real z.
                EXPECT_EQ(point.at(2), 0);
            }
        }
        return numbers;
    }
};

// A macro, so that a failure is reported at the line of the test. Pointwise also requires equal
// lengths, so a missing or extra segment fails too. The tolerance absorbs rounding from rotations
// but still tells 1e-7 from 0.
#define EXPECT_NUMBERS(actual, ...)                                                                          \
    EXPECT_THAT(actual, testing::Pointwise(testing::DoubleNear(1e-9), Numbers{__VA_ARGS__}))

TEST_F(ModelData, IsWrittenSortedAndIndentedAndListedInTheManifest)
{
    json const data =
        ConvertProject({Add("IfcBuilding", "house", {AddStorey("ground", 1.5).Named("Erdgeschoß")})});

    // The whole text is compared, so key order, indentation and the null for absent grids all
    // count. The guid is taken from the parsed file, and dump() puts its quotes back, so any value
    // passes here.
    EXPECT_EQ(support::ReadFile(Path()), R"({
    "grids": null,
    "levels": [
        {
            "elevation": 1.5,
            "guid": )" + data["levels"][0]["guid"].dump() +
                                             R"(,
            "height": 2147483647,
            "name": "Erdgeschoß"
        }
    ],
    "version": "1.0.0"
})");
    ASSERT_TRUE(Resource());
    EXPECT_THAT(Resource()->urn, testing::EndsWith("1/AECModelData.json"));
}

TEST_F(ModelData, LevelsRiseWithinEachBuildingAndStoreysWithoutOneComeLast)
{
    // The number is expected as -2.0, so it is taken out of the measure without converting the
    // feet.
    auto const measure = QMX::MeasureWithUnit(std::make_shared<QMX::ValueLong>(-2), "feet");
    json const levels = ConvertProject(
        {AddStorey("stray", 7),
         Add("IfcBuilding", "house",
             {AddStorey("attic", 3.0), AddStorey("ground", 0.0), AddStorey("unknown", "text")}),
         Add("IfcBuilding", "empty"),
         Add("IfcBuilding", "barn",
             {AddStorey("loft", QMX::ValueUInt(4)), AddStorey("pit", measure)})})["levels"];

    // Buildings keep the order of the project and storeys are sorted by elevation within each. The
    // text elevation of "unknown" counts as 0, which ties with "ground". "stray" was added first
    // but belongs to no building, so it comes last.
    EXPECT_EQ(Column(levels, "name"), json({"ground", "unknown", "attic", "pit", "loft", "stray"}));
    // Comparing the text tells 0.0 from 0, which compare equal as json numbers.
    EXPECT_EQ(Column(levels, "elevation").dump(), "[0.0,0.0,3.0,-2.0,4.0,7.0]");
    // Each height is the next elevation of the same building minus the level's own: 0 - 0, 3 - 0,
    // and 4 - (-2) = 6 for the pit. The last level of each group gets the integer.
    EXPECT_EQ(Column(levels, "height").dump(),
              json({0.0, 3.0, kTopHeight, 6.0, kTopHeight, kTopHeight}).dump());
    json const guids = Column(levels, "guid");
    // Levels of one building share a guid, and the storey without a building has its own. This
    // line would also hold if all six were equal, so the next one counts the distinct values.
    EXPECT_EQ(guids, json({guids[0], guids[0], guids[0], guids[3], guids[3], guids[5]}));
    EXPECT_EQ(std::set(guids.begin(), guids.end()).size(), 3u);
}

TEST_F(ModelData, HoldsWhatTheHostLetsItRead)
{
    ConvertProject({AddStorey("storey", 3.0), AddGrid("grid", {AddLine("line")}, {{"A", "line"}})});

    // Without the utility the storey still becomes a level, but its elevation falls back to 0 and
    // no grid is found.
    conversion.host.giveParameterUtility = false;
    Convert();
    json const unnamed = json::parse(support::ReadFile(Path()));
    EXPECT_EQ(unnamed.at("levels").at(0).at("elevation"), 0.0);
    EXPECT_TRUE(unnamed.at("grids").is_null());

    // The earlier flag stays off as well. The file is still written, but both lists are now
    // missing altogether, where the grids were null before.
    design.Universe().offersProperties = false;
    Convert();
    EXPECT_EQ(json::parse(support::ReadFile(Path())), json({{"version", "1.0.0"}}));
}

TEST_F(ModelData, IsLeftOutWithoutStoreysAndGrids)
{
    AddProject({Add("IfcWall", "wall", {design.AddBox("body")})});
    Convert();

    EXPECT_FALSE(exists(Path()));
    EXPECT_FALSE(Resource());
}

TEST_F(ModelData, FailsTheConversionWhenItCannotBeWritten)
{
    // A building is enough for the file to be attempted, even without a storey. With only a wall,
    // as in the test above, nothing would be written and nothing could fail.
    AddProject({Add("IfcBuilding", "house", {design.AddBox("body")})});
    create_directory(conversion.PackageFolder());
    // On Linux this device can be opened, but every write to it fails as if the disk were full.
    // The folder has to exist first to hold the link.
    create_symlink(std::filesystem::path("/dev/full"), Path());
    Convert("failed");

    EXPECT_THAT(FileErrors(), ElementsAre(QMX::FileErrorCodeEnum::WriteFailed));
    EXPECT_FALSE(Resource());
}

TEST_F(ModelData, AnAxisGoesThroughEveryPlacementOnce)
{
    // The line runs from (0, 0) to (0, 5). The move and the doubling of the set make it (2, 0) to
    // (2, 10), the grid shifts it to x = 12, the storey lifts it by 3, and the quarter turn of the
    // site gives (0, 12) to (-10, 12).
    design.AddSet("axes", {AddLine("line").Moved({1, 0, 0})}).Scaled(2, 2, 2);
    AddGrid("grid", {"axes"}, {{"A", "line"}}).Moved({10, 0, 0});
    Add("IfcSite", "site", {Add("IfcBuildingStorey", "storey", {"grid"}).Moved({0, 0, 3})}).Rotated(kPI / 2);
    json const grids = ConvertProject({"site"})["grids"];

    ASSERT_EQ(grids.size(), 1u);
    EXPECT_NUMBERS(Plan(grids[0]), 0, 12, -10, 12);
    EXPECT_NUMBERS(Numbers(grids[0].at("boundingBox")), -10, 12, 3, 0, 12, 3);
    EXPECT_EQ(grids[0].at("document"), "");
    EXPECT_EQ(grids[0].at("segments").at(0).at("type"), 1);
    // The scene has it in the same place.
    EXPECT_TRUE(Near(ReadScene().GeometryNodes("line").at(0)->Lines().at(0),
                     support::Line{{{0, 12, 3}, {-10, 12, 3}}}));
}

TEST_F(ModelData, AnAxisOfTheSameSenseIsReversed)
{
    // Only the polyline counts: its three points give two segments, while the break and the ray
    // add none.
    design.AddCurve("bent")
        .Polyline({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}})
        .BrokenLine()
        .Ray({0, 0, 0}, {1, 0, 0});
    // The empty exact shape takes the place of the line, which leaves the axis without a segment,
    // so it is dropped.
    design.AddCurve("unreadable").Line({0, 0, 0}, {1, 0, 0}).With(TopologyGeometry());
    // Text in place of a boolean counts as the same sense. The last axis names a curve that exists
    // in the design but not below the grid, so it is left out.
    json const data = ConvertProject({AddGrid("grid", {"bent", "unreadable"},
                                              {{"unsaid", "bent", "no"},
                                               {"same", "bent", true},
                                               {"opposed", "bent", false},
                                               {"empty", "unreadable"},
                                               {"elsewhere", AddLine("line")}})});
    json const& grids = data["grids"];

    EXPECT_FALSE(data.contains("levels"));
    ASSERT_EQ(Column(grids, "label"), json({"opposed", "same", "unsaid"}));
    EXPECT_NUMBERS(Plan(grids[0]), 0, 0, 1, 0, 1, 0, 1, 2);
    // Reversing swaps the ends of each segment and also the order of the segments, so the path
    // stays connected.
    EXPECT_NUMBERS(Plan(grids[1]), 1, 2, 1, 0, 1, 0, 0, 0);
    EXPECT_EQ(Plan(grids[2]), Plan(grids[1]));
}

TEST_F(ModelData, AxesOfOneTagThatMatchInPlanBecomeOne)
{
    design.AddPart("part", {AddLine("line")});
    design.AddInstance("here", "part");
    design.AddInstance("beside", "part").Moved({4, 0, 0});
    // The line of "lower" appears at x = 0 and at x = 4. The "A" of "upper" lies 1e-7 beside the
    // first and 3 above it, which still matches in plan, so the two merge and their box spans both
    // heights. "B" lies in the same place but keeps its own entry.
    json const grids = ConvertProject(
        {AddGrid("lower", {"here", "beside"}, {{"A", "line"}}),
         AddGrid("upper", {"here"}, {{"A", "line"}, {"B", "line"}}).Moved({1e-7, 0, 3})})["grids"];

    ASSERT_EQ(Column(grids, "label"), json({"A", "A", "B"}));
    EXPECT_NUMBERS(Numbers(grids[0].at("boundingBox")), 0, 0, 0, 1e-7, 5, 3);
    EXPECT_NUMBERS(Numbers(grids[1].at("boundingBox")), 4, 0, 0, 4, 5, 0);
    EXPECT_NE(grids[0].at("id"), grids[1].at("id"));
}

TEST_F(ModelData, ExactShapesGiveLevelArcs)
{
    auto const withShape = [&](char const* id, CurveGeometry const& shape) {
        // The shapes have a transform of their own, in place of the curve's.
        return AddLine(id)
            .Moved({99, 0, 0})
            .With(TopologyGeometry{.edges = {shape}, .transform = QMX::Transf::ScaleTransf(2, 2, 2)})
            .Id();
    };
    // The first arc runs from a quarter turn to a full one around (5, 0), and doubling puts its
    // centre at (10, 0) and its radius at 2. A circle without an arc is a full one. The upright
    // circle is not level and gives no axis.
    QMX::IdSet const curves{
        withShape("arc", CircleGeometry{.radius = 1,
                                        .center = {5, 0, 0},
                                        .arc = CircularArc{{1, 0, 0}, kPI / 2, 2 * kPI}}),
        withShape("clockwise",
                  CircleGeometry{.radius = 1, .normal = {0, 0, -1}, .arc = CircularArc{{1, 0, 0}, 0, kPI}}),
        withShape("full", CircleGeometry{.radius = 1}), withShape("line", LineGeometry{{1, 1, 0}, {2, 0, 0}}),
        withShape("upright", CircleGeometry{.radius = 1, .normal = {1, 0, 0}})};
    std::vector<Axis> axes;
    for (QMX::UTF8String const& id : curves)
        axes.push_back({id.Str(), id, true});
    json const grids = ConvertProject({AddGrid("grid", curves, axes)})["grids"];

    ASSERT_EQ(Column(grids, "label"), json({"arc", "clockwise", "full", "line"}));
    EXPECT_EQ(grids[0].at("segments").at(0).at("type"), 2);
    // The arc keeps its start and end although its row says true, while the line in the last check
    // is reversed. The middle lies at 225 degrees, which gives (10 - √2, -√2).
    EXPECT_NUMBERS(Plan(grids[0], {"center", "start", "midPoint", "end"}), 10, 0, 10, 2, 10 - std::sqrt(2),
                   -std::sqrt(2), 12, 0);
    // The lowest x and y lie at 180 and 270 degrees, so the box cannot come from the start, middle
    // and end points alone.
    EXPECT_NUMBERS(Numbers(grids[0].at("boundingBox")), 8, -2, 0, 12, 2, 0);
    // With the normal pointing down, the half turn from +x passes through -y.
    EXPECT_NUMBERS(Plan(grids[1], {"midPoint"}), 0, -2);
    EXPECT_NUMBERS(Numbers(grids[2].at("boundingBox")), -2, -2, 0, 2, 2, 0);
    EXPECT_NUMBERS(Plan(grids[3]), 6, 2, 2, 2);
}

TEST_F(ModelData, SurvivesLoopsAndTextThatIsNotUtf8)
{
    design.AddSet("axes", {"axes", AddLine("line")}).Moved({1, 0, 0});
    // The value is found by its parameter name, not by the name "Height".
    QMX::UTF8String const elevation = properties.Single("Height", 2.5, {.parameterName = "Elevation"});
    // The set lists itself before the elevation, so the search has to get past the loop to find
    // the value.
    properties.Add(QMX::PropertySet("loop", u"Loop", source::MakeValueIds({"loop", elevation})));
    json const data = ConvertProject({Add("IfcBuildingStorey", "storey").WithProperty("loop"),
                                      AddGrid("grid", {"axes"}, {{"A\xff", "line"}})},
                                     "failed");

    EXPECT_EQ(Column(data["levels"], "elevation"), json({2.5}));
    EXPECT_EQ(Column(data["grids"], "label"), json({"A\uFFFD"}));
}

// Calls the writer directly, without a conversion. It has a suite name of its own because
// GoogleTest does not allow TEST and TEST_F in one suite.
TEST(ModelDataText, PutsOneReplacementForEachSequenceThatIsNotUtf8)
{
    for (support::Utf8Case const& c : support::kUtf8Cases) {
        // The qualified name is the exporter's data. Unqualified, it would be the fixture above.
        QMX::ModelData data;
        data.levels = {{{QMX::UTF8String(c.given), 0}}};
        EXPECT_EQ(json::parse(QMX::ToJsonText(data))["levels"][0]["name"], std::string(c.written)) << c.given;
    }
}

TEST_F(ModelData, AnAxisThatLiesTooDeepToBeFoundFailsTheConversion)
{
    // Few enough levels for the scene, which does not count the instances.
    QMX::UTF8String inner = AddLine("line");
    // Each round wraps the previous instance in an assembly and places that once more, so the line
    // ends up below 200 instances and 200 assemblies.
    for (int level = 0; level < 200; ++level) {
        std::string const id = std::to_string(level);
        inner = design.AddInstance(id, design.AddAssembly(id + "/assembly", {inner}));
    }
    EXPECT_EQ(ConvertProject({AddGrid("grid", {inner}, {{"A", "line"}})}, "failed")["grids"], nullptr);
}

} // namespace
