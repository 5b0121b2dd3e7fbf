// Converts generated IFC buildings of 10,000 and of 100,000 elements, each in a process of its own.
//
// building-growth: the larger time over the smaller. At most 13.
// building-memory: the larger one's peak resident KiB for each element, beyond the source. At most 5.
// building: the larger time over the time that bare SQLite statements take to insert the rows of its property
// database and read them once. At most 2.5.

#include "host/Values.h"
#include "support/ConversionCost.h"
#include "support/SqliteFloor.h"

#include <algorithm>
#include <array>
#include <random>

namespace {

// Both counts divide by kStoreys without remainder, giving 200 and 2,000 elements a storey.
// Generate() drops a remainder, which would leave the building smaller than the kLarge that
// TakeSample() divides its memory by.
constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kStoreys = 50;
constexpr int kElementsPerSpace = 20;
constexpr int kAxes = 8;
// AddPropertySet() draws half of these as texts and half as numbers.
constexpr int kSharedValues = 2'000;
constexpr int kSamples = 3;

constexpr std::array kTypes{"IfcWall", "IfcSlab",   "IfcColumn", "IfcBeam",
                            "IfcDoor", "IfcWindow", "IfcMember"};
constexpr std::array kSets{"Pset_Common", "Pset_Manufacturer", "Qto_BaseQuantities"};
constexpr std::array kProperties{"Reference", "Status", "Finish", "Rating", "Class",
                                 "Length",    "Width",  "Height", "Area",   "Volume"};

class BuildingGenerator {
public:
    explicit BuildingGenerator(source::Design& design) : design_(design), properties_(design.Properties()) {}

    void Generate(int elements)
    {
        // The type name serves as the colour's id, which AddElement() passes to WithStyle().
        for (char const* const type : kTypes)
            design_.AddColor(type, {RandomByte(), RandomByte(), RandomByte()}).Named(type);

        // The tree is built from the leaves up, because each parent takes the ids of its children.
        // Skipping the uniqueness check leaves it to this code to add no id twice, and NewGuid()
        // draws a new one for each storey.
        QMX::IdSet storeys;
        for (int number = 0; number < kStoreys; ++number)
            storeys.AddWithoutUniquenessCheck(AddStorey(number, elements / kStoreys));
        QMX::UTF8String const building = design_.AddIfcObject(NewGuid(), "IfcBuilding", storeys);
        QMX::UTF8String const site = design_.AddIfcObject(NewGuid(), "IfcSite", {building});
        design_.AddAssembly("project", {site}).AsIfc("IfcProject");
        design_.AddRootFile("file", {"project"}).InUnit(QMX::UnitTypeEnum::Meter);
    }

private:
    QMX::UTF8String AddStorey(int number, int elements)
    {
        // Chosen before the storey itself is added, because the relation of each element names the
        // storey that contains it.
        QMX::UTF8String const id = NewGuid();
        QMX::IdSet children{AddGrid()};
        for (int place = 0; place < elements; ++place)
            children.AddWithoutUniquenessCheck(AddElement(id, place));

        double const elevation = 3.0 * number;
        return design_.AddIfcObject(id, "IfcBuildingStorey", children)
            .Named("Level " + std::to_string(number))
            .Moved({0, 0, elevation})
            .WithProperty(properties_.SetOf("IfcBuildingStorey_attributes", {{"Elevation", elevation}}));
    }

    // Eight parallel lines, 6 apart and 50 long, with a table that ties each tag to its curve.
    // Axis 2 runs from (12, 0, 0) to (12, 50, 0) and is tagged "3".
    QMX::UTF8String AddGrid()
    {
        QMX::IdSet curves;
        std::vector<std::vector<source::AnyValue>> axes;
        for (int axis = 0; axis < kAxes; ++axis) {
            QMX::UTF8String const curve =
                design_.AddCurve(NewGuid()).Line({6.0 * axis, 0, 0}, {6.0 * axis, 50, 0});
            curves.AddWithoutUniquenessCheck(curve);
            axes.push_back({std::to_string(axis + 1), QMX::ValueId(curve), true});
        }
        return design_.AddIfcObject(NewGuid(), "IfcGrid", {design_.AddSet(NewGuid(), curves)})
            .WithProperty(properties_.Table("UAxes", {"AxisTag", "AxisCurve", "SameSense"}, axes));
    }

    QMX::UTF8String AddElement(QMX::UTF8String const& storeyId, int place)
    {
        // Types take turns by place, and every twentieth place becomes a space instead. Place 20
        // picks kTypes[6], so it is an IfcSpace that still wears the colour of IfcMember.
        char const* const type = kTypes[place % kTypes.size()];
        bool const isSpace = place % kElementsPerSpace == 0;
        QMX::UTF8String const id = NewGuid();
        QMX::UTF8String const mesh =
            design_.AddBox(NewGuid(), {0, 0, 0}, {RandomLength(), RandomLength(), 3}).WithStyle(type);

        // Elements stand 50 to a row, 1 apart, so place 123 goes to (23, 2, 0). RandomLength()
        // stays within 1, which keeps neighbours from overlapping.
        int const row = place / 50;
        source::Instance& element = design_.AddIfcObject(id, isSpace ? "IfcSpace" : type, {mesh});
        // The counter runs on through all storeys, whereas place starts again at 0, so no two
        // elements share a name. With 200 elements a storey, the second storey begins at "Element
        // 201".
        element.Named("Element " + std::to_string(++elements_)).Moved({1.0 * (place % 50), 1.0 * row, 0});
        for (char const* const name : kSets)
            element.WithProperty(AddPropertySet(name));
        return element.WithProperty(
            properties_.Relation("IfcRelContainedInSpatialStructure", storeyId, {id}));
    }

    /// The first value is the element's own, and the others recur throughout the building.
    QMX::UTF8String AddPropertySet(char const* name)
    {
        std::vector<source::PropertyBuilder::Entry> entries{{kProperties[0], NewGuid()}};
        for (std::size_t i = 1; i < kProperties.size(); ++i) {
            // The draw is from 0 to 999. Properties 1 to 4 turn it into text and 5 to 9 into a
            // number, so 12 becomes "Value 12" or 1.5.
            auto const shared = static_cast<int>(random_() % (kSharedValues / 2));
            bool const isText = i < kProperties.size() / 2;
            entries.push_back({kProperties[i], isText ? source::AnyValue("Value " + std::to_string(shared))
                                                      : source::AnyValue(shared / 8.0)});
        }
        return properties_.SetOf(name, entries);
    }

    /// 22 characters, like an IFC GlobalId.
    std::string NewGuid()
    {
        std::string guid(22, ' ');
        std::ranges::generate(guid, [&] { return static_cast<char>('a' + random_() % 26); });
        return guid;
    }

    std::uint8_t RandomByte() { return static_cast<std::uint8_t>(random_()); }
    double RandomLength() { return std::uniform_real_distribution(0.1, 1.0)(random_); }

    source::Design& design_;
    source::PropertyBuilder& properties_;
    // The fixed seed makes every sample convert the same building, so samples differ in timing and
    // not in content.
    std::mt19937_64 random_{1};
    int elements_ = 0;
};

bench::Cost Convert(int elements, support::Conversion& conversion)
{
    // The design is generated in the child too, but before the measurement begins. The child
    // changes only its own copy of the conversion, so what reaches the caller is the cost and the
    // files on disk.
    return bench::InOwnProcess([&] {
        source::Design design(source::Format::Ifc);
        BuildingGenerator(design).Generate(elements);
        return bench::MeasureConversion(conversion, design);
    });
}

/// Apart too, since the conversions that follow would inherit a heap that it had cut up.
double FloorSeconds(std::filesystem::path const& database)
{
    // InOwnProcess() hands back a whole Cost, so the time travels with a memory figure of 0 that
    // is dropped here.
    return bench::InOwnProcess([&] { return bench::Cost{bench::SqliteFloorSeconds(database), 0}; }).seconds;
}

struct Sample {
    double growth;
    double kibPerElement;
    double overFloor;
};

Sample TakeSample()
{
    support::Conversion small;
    // Must live until the floor is taken, which reads the property database out of this
    // conversion's package folder.
    support::Conversion large;
    bench::Cost const smallCost = Convert(kSmall, small);
    bench::Cost const largeCost = Convert(kLarge, large);
    double const floor = FloorSeconds(large.PackageFolder() / "properties.db");
    return {largeCost.seconds / smallCost.seconds, largeCost.peakKiB / kLarge, largeCost.seconds / floor};
}

} // namespace

int main()
{
    std::array<Sample, kSamples> samples{};
    std::ranges::generate(samples, TakeSample);
    // Sorts whole samples by one figure and takes the middle one, index 1 of 3. Each call reorders
    // the shared array, which does no harm as every call sorts afresh, and the three medians may
    // come from different samples.
    auto const median = [&](double Sample::*figure) {
        std::ranges::sort(samples, {}, figure);
        return samples[kSamples / 2].*figure;
    };

    bench::Report("building-growth", median(&Sample::growth));
    bench::Report("building-memory", median(&Sample::kibPerElement));
    bench::Report("building", median(&Sample::overFloor));
}
