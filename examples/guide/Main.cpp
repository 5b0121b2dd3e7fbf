// The host of docs/hosts.md: `guide-host NAME FOLDER` converts a design into the folder, which it creates,
// and checks the output against what the guide says. One process converts one design, since the library keeps
// its IFC decision for the life of the process.
#include "Checks.h"
#include "Conversion.h"
#include "Designs.h"

#include <algorithm>
#include <iostream>

namespace fs = std::filesystem;

namespace {

void Table(fs::path const& folder, Expectations& expect)
{
    source::Design design;
    QMX::KPXConsumerOptions options;
    DescribeTable(design, options);
    Convert(design, options, folder, "table.step");
    CheckTable(folder, expect);
}

void Shed(fs::path const& folder, Expectations& expect)
{
    source::Design design(source::Format::Ifc);
    QMX::KPXConsumerOptions options;
    DescribeShed(design, options);
    Convert(design, options, folder, "shed.ifc");
    CheckShed(folder, expect);
}

void Sheet(fs::path const& folder, Expectations& expect)
{
    source::Design design;
    QMX::KPXConsumerOptions options;
    DescribeSheet(design, options);
    Convert(design, options, folder, "plan.dgn");
    CheckSheet(folder, expect);
}

struct Example {
    std::string_view name;
    void (*run)(fs::path const& folder, Expectations& expect);
};

constexpr Example kExamples[] = {{"table", Table},
                                 {"cameras", CheckCameras},
                                 {"shed", Shed},
                                 {"sheet", Sheet},
                                 {"troubles", CheckTroubles}};

} // namespace

int main(int argc, char** argv)
{
    std::string_view const name = argc == 3 ? argv[1] : "";
    Example const* const example = std::find_if(std::begin(kExamples), std::end(kExamples),
                                                [&](Example const& e) { return e.name == name; });
    if (example == std::end(kExamples)) {
        std::cerr << "usage: guide-host table|cameras|shed|sheet|troubles FOLDER\n";
        return 2;
    }

    fs::path const folder = argv[2];
    fs::create_directories(folder);
    Expectations expect;
    example->run(folder, expect);
    std::cout << name << (expect.AllHeld() ? ": as the guide says\n" : ": not as the guide says\n");
    return expect.AllHeld() ? 0 : 1;
}
