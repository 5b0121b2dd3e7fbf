// shapes-growth: the worst growth in time, from 10,000 to 100,000, among designs whose shape invites work
// that is quadratic. At most 13. The growth of each goes to standard error.

#include "extension_data/Scene.h"
#include "host/StringUtil.h"
#include "support/ConversionCost.h"

#include <algorithm>
#include <iostream>

namespace {

constexpr int kSmall = 10'000;
constexpr int kLarge = 100'000;
constexpr int kSamples = 5;

std::string Numbered(char const* word, int number)
{
    return word + std::to_string(number);
}

// Both refer into the design, so they hold only while it lives.
struct Machine {
    source::File& file;
    source::Assembly& assembly;
};

/// What all the shapes start from: one flat assembly of equally named instances of one part.
Machine AddInstances(source::Design& design, int count)
{
    design.AddPart("part", {design.AddBox("box")});
    source::Assembly& assembly = design.AddAssembly("assembly");
    // The ids run "i0", "i1" and so on. The layers, overrides and animation refer to instances by
    // these ids, so the numbering must stay the same in all of them.
    for (int i = 0; i < count; ++i)
        assembly.WithChild(design.AddInstance(Numbered("i", i), "part").Named("Bolt").Moved({2.0 * i, 0, 0}));
    return {design.AddRootFile("file", {assembly}), assembly};
}

void DescribeInstances(source::Design& design, int count)
{
    AddInstances(design, count);
}

void DescribeStyles(source::Design& design, int count)
{
    source::Part& part = design.AddPart("part");
    for (int i = 0; i < count; ++i) {
        // Each box gets a style of its own, but all styles have the same name and colour, so only
        // their ids tell them apart.
        QMX::UTF8String const style = design.AddColor(Numbered("s", i), {200, 0, 0}).Named("Paint");
        part.WithChild(design.AddBox(Numbered("box", i)).WithStyle(style));
    }
    design.AddRootFile("file", {part});
}

void DescribeLayers(source::Design& design, int count)
{
    // Layer i holds just instance i, which is named here before AddInstances() adds it.
    for (int i = 0; i < count; ++i)
        design.AddLayer(Numbered("l", i), i, {Numbered("i", i)}).Named("Layer");
    AddInstances(design, count);
}

void DescribeOverrides(source::Design& design, int count)
{
    design.AddColor("red", {200, 0, 0});
    source::Assembly& assembly = AddInstances(design, count).assembly;
    for (int i = 0; i < count; ++i)
        assembly.WithStyleOverride({Numbered("i", i)}, {"red"});
}

void DescribeAnimation(source::Design& design, int count)
{
    auto const quoted = [](std::string const& id) { return "\"" + QMX::StringUtil::ToBase64(id) + "\""; };

    QMX::AnimationExtensionData::KorvelAnimation animation{.data = "["};
    for (int i = 0; i < count; ++i) {
        // The full path from the root file down to one instance, as a JSON array of encoded ids.
        // The same text goes into the set of paths and into the data, so the two agree.
        QMX::UTF8String const path =
            "[" + quoted("file") + "," + quoted("assembly") + "," + quoted(Numbered("i", i)) + "]";
        animation.paths.AddWithoutUniquenessCheck(path);
        // The last entry closes the array that the initial "[" opened, and the others end in a
        // comma.
        animation.data += R"({"node":)" + path + R"(,"keys":[0,1]})" + (i + 1 < count ? "," : "]");
    }
    AddInstances(design, count).file.With(animation);
}

struct Shape {
    char const* name;
    void (*describe)(source::Design&, int count);
};

constexpr Shape kShapes[] = {{"instances", DescribeInstances},
                             {"styles", DescribeStyles},
                             {"layers", DescribeLayers},
                             {"overrides", DescribeOverrides},
                             {"animation", DescribeAnimation}};

double Seconds(Shape const& shape, int count)
{
    support::Conversion conversion;
    // All of this runs in the child, but only the conversion is timed, not the making of the
    // design.
    auto const convert = [&] {
        source::Design design;
        shape.describe(design, count);
        return bench::MeasureConversion(conversion, design);
    };
    return bench::InOwnProcess(convert).seconds;
}

} // namespace

int main()
{
    double worst = 0;
    for (Shape const& shape : kShapes) {
        // Every sample converts in two fresh processes, one for each size, so the five shapes take
        // 50 conversions in all.
        double const growth =
            bench::Median(kSamples, [&] { return Seconds(shape, kLarge) / Seconds(shape, kSmall); });
        std::cerr << shape.name << ": " << growth << '\n';
        worst = std::max(worst, growth);
    }
    bench::Report("shapes-growth", worst);
}
