/*
 * Describes a one-room floor plan laid out on an A4 sheet at 1:20. The bodies are added first, and
 * then the layers and the plan refer to them by id, so an id has to be spelled alike in all three
 * places. The plan itself carries the unit and the sheet.
 */
#include "Designs.h"

void DescribeSheet(source::Design& design, QMX::KPXConsumerOptions& /*options*/)
{
    // In millimetres on the ground. At 1:20 an A4 sheet spans 5940 by 4200 of them.
    design.AddColor("grey", {60, 60, 60});
    design.AddColor("sand", {235, 220, 190});
    design.AddColor("white", {255, 255, 255});
    design.AddColor("red", {200, 30, 30});

    design.AddMesh("floor", source::FillShape({{1000, 600}, {5000, 600}, {5000, 3600}, {1000, 3600}}))
        .Named("Floor")
        .WithStyle("sand")
        .WithPriority(-1);
    // The first corner comes again at the end to close the outline.
    design.AddCurve("walls")
        .Named("Walls")
        .Polyline({{1000, 600}, {5000, 600}, {5000, 3600}, {1000, 3600}, {1000, 600}})
        .WithStyle("grey")
        .WithPriority(2)
        .WithProperty(design.Properties().SetOf("Fire rating", {{"Minutes", 30}}));
    // The frame keeps 200 from each edge of the sheet, 10 mm on paper: 5940 - 200 = 5740 and 4200
    // - 200 = 4000.
    design.AddCurve("border")
        .Named("Border")
        .Polyline({{200, 200}, {5740, 200}, {5740, 4000}, {200, 4000}, {200, 200}})
        .WithStyle("white")
        .WithPriority(0);
    design.AddPoint("socket", {4900, 2000, 0}).Named("Socket").WithStyle("red").WithPriority(5);

    design.AddLayer("Floors", 1, {"floor"});
    design.AddLayer("Walls", 2, {"walls"});
    design.AddLayer("Frame", 3, {"border", "socket"});

    QMX::DgnExtensionData::SheetDefinition const a4{
        .name = "Ground floor", .formName = "ISO A4", .sheetNumber = 1, .width = 297, .height = 210};
    design.AddAssembly("plan", {"floor", "walls", "border", "socket"})
        .Named("Ground floor")
        .InUnit(QMX::UnitTypeEnum::Millimeter)
        .AsDgnSheet(a4, 20);
}
