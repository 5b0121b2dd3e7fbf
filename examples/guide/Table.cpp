#include "Designs.h"

void DescribeTable(source::Design& design, QMX::KPXConsumerOptions& options)
{
    // Lengths are in metres, and +Z is up.
    design.Universe().viewing = QMX::ViewingData{.up = QMX::Vector{0, 0, 1}, .front = QMX::Vector{0, -1, 0}};
    design.AddColor("oak", {165, 115, 65}).Named("Oak");
    design.AddColor("steel", {70, 75, 80}).Named("Steel");

    // A body is written once, however many instances place it.
    design.AddBox("top", {-1, -0.45, 0.72}, {1, 0.45, 0.76}).Named("Top").WithStyle("oak");
    design.AddBox("leg", {-0.03, -0.03, 0}, {0.03, 0.03, 0.72}).Named("Leg").WithStyle("steel");
    design.AddPart("leg-part", {"leg"}).Named("Leg");

    QMX::IdSet children{"top"};
    for (double const x : {-0.9, 0.9}) {
        for (double const y : {-0.35, 0.35}) {
            std::string const id = "leg-" + std::to_string(children.Size());
            children.AddWithoutUniquenessCheck(design.AddInstance(id, "leg-part").Moved({x, y, 0}));
        }
    }
    design.AddAssembly("table", children)
        .Named("Table")
        .WithProperty(design.Properties().SetOf(
            "Catalogue", {{"Article", "T-200"}, {"Seats", 6}, {"Length", 2.0}, {"Foldable", false}}));

    // The view angle is horizontal, and the aspect ratio is width over height.
    QMX::Position const eye{0, -5, 1.5};
    QMX::Vector const sight = QMX::Position{0, 0, 0.5} - eye;
    design
        .AddCamera("front", {.eye = eye,
                             .direction = QMX::MathUtil::Normalize(sight),
                             .up = {0, 0, 1},
                             .targetDistance = sight.Length(),
                             .aspectRatio = 4.0 / 3,
                             .viewAngle = 0.7})
        .Named("Front");
    // An active view makes its first camera the default, once the option no longer asks for one.
    design.AddView("front-view", {"front"}).Named("Front").Active();
    options.SetGenerateDefaultCamera(false);

    design.AddRootFile("file", {"table"})
        .Named("Long table")
        .InUnit(QMX::UnitTypeEnum::Meter)
        .WithFileProperties({.title = u"Long table", .custom = {{u"Checked", true}}})
        .WithCamera("front")
        .WithView("front-view");
}
