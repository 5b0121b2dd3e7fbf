// Converts sheets of 20,000 and 200,000 curves on 100 layers.
// sheet-growth: the larger one's time over the smaller one's. At most 13.
// sheet-memory: the larger one's peak resident KiB for each curve, above what the source holds. At most 2.

#include "support/ConversionCost.h"

#include <random>

namespace {

constexpr int kSmall = 20'000;
constexpr int kLarge = 200'000;
constexpr int kLayers = 100;
constexpr int kPointsPerCurve = 10;
constexpr int kPriorities = 10;
constexpr int kSamples = 5;

/// Starts anywhere on the page and wanders on in short steps.
std::vector<QMX::Position> Scribble(std::mt19937& random)
{
    std::uniform_real_distribution<double> onPage(0, 1000);
    std::uniform_real_distribution<double> step(-2, 2);
    std::vector<QMX::Position> points(kPointsPerCurve);
    QMX::Position at{onPage(random), onPage(random)};
    for (QMX::Position& point : points)
        point = at = {at.x + step(random), at.y + step(random)};
    return points;
}

/// Every curve has a name of its own, and the colour of its layer.
void DescribeSheet(source::Design& design, int curves)
{
    std::vector<source::Layer*> layers;
    for (int layer = 0; layer < kLayers; ++layer) {
        std::string const number = std::to_string(layer);
        design.AddColor("color-" + number, QMX::Color(2 * layer, 255 - layer, 0));
        layers.push_back(&design.AddLayer("layer-" + number, layer + 1));
    }

    std::mt19937 random(1);
    source::Assembly& sheet = design.AddAssembly("sheet").InUnit(QMX::UnitTypeEnum::Millimeter).AsDgnSheet();
    for (int index = 0; index < curves; ++index) {
        std::string const number = std::to_string(index);
        source::Curve const& curve = design.AddCurve("curve-" + number)
                                         .Polyline(Scribble(random))
                                         .Named("Line string " + number)
                                         .WithStyle("color-" + std::to_string(index % kLayers))
                                         .WithPriority(index % kPriorities);
        layers[index % kLayers]->WithMember(curve);
        sheet.WithChild(curve);
    }
}

bench::Cost Convert(int curves)
{
    return bench::InOwnProcess([curves] {
        source::Design design;
        DescribeSheet(design, curves);
        support::Conversion conversion;
        return bench::MeasureConversion(conversion, design);
    });
}

} // namespace

int main()
{
    bench::Report("sheet-growth",
                  bench::Median(kSamples, [] { return Convert(kLarge).seconds / Convert(kSmall).seconds; }));
    bench::Report("sheet-memory", Convert(kLarge).peakKiB / kLarge);
}
