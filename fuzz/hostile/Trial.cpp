/*
 * Builds a design and its options from one input, converts it, and aborts the process when the
 * outcome breaks a rule. Run draws the format first, then the options, then lets each stage add to
 * one shared draft. The sandbox outlives the single run and is emptied while the options are
 * chosen.
 */
#include "hostile/Trial.h"

#include "hostile/Draft.h"
#include "hostile/Expansion.h"
#include "hostile/Options.h"
#include "support/WholeOutput.h"

#include <sanitizer/common_interface_defs.h>

namespace fuzz {
namespace {

// The order matters: later stages pick from ids that earlier ones have made, and the roots gather
// what is there at the end.
constexpr void (*kStages[])(Draft&) = {AddUniverse, AddProperties, AddAppearances,     AddViews,
                                       AddBodies,   AddHierarchy,  AddGroupsAndLayers, AddRoots};

[[noreturn]] void Fail(std::string const& finding)
{
    // Standard error may be closed; the sanitizers' own output never is.
    __sanitizer_report_error_summary(finding.c_str());
    std::abort();
}

void Judge(support::Conversion const& conversion)
{
    if (!conversion.host.askForListener)
        return;
    if (!conversion.HasManifest())
        Fail("The conversion left no manifest");
    if (conversion.ReadManifest().status != "success")
        return;
    if (std::string const damage = support::FindDamage(conversion.outputFolder, conversion.subFolder);
        !damage.empty())
        Fail("A false success: " + damage);
}

} // namespace

Trial::Trial(source::Format format) : format_(format)
{
    source::Design design(format);
    design.AddRootFile("file",
                       {design.AddInstance("instance", design.AddPart("part", {design.AddBox("box")}))});
    support::Conversion().Run(design);
}

void Trial::Run(std::string_view bytes) const
{
    Choices in(bytes);
    // The inequality works as a switch: seven times in eight the draw is false and the trial's own
    // format stays, otherwise it is swapped.
    bool const isIfc = (format_ == source::Format::Ifc) != in.OneIn(8);
    source::Design design(isIfc ? source::Format::Ifc : source::Format::Other);
    Draft draft{in, design, sandbox_, isIfc};
    support::Conversion conversion;
    ChooseOptions(in, sandbox_, conversion);
    for (auto const stage : kStages)
        stage(draft);
    if (Explodes(design))
        return;

    try {
        conversion.Run(design);
    } catch (QMX::Exception const&) {
        // The one way in which `Consume` may fail. The manifest says so.
    }
    // Checked before Judge, which returns early without a listener or a success. Even a failed
    // conversion must stay in its folders.
    if (sandbox_.IsBreached())
        Fail("The conversion left its folders");
    Judge(conversion);
}

} // namespace fuzz
