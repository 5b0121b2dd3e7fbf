/*
 * Checks what KPXConsumerOptions keeps of the values it is given, and how the visibility settings
 * for building elements behave. Flags and state changes are listed in tables that a loop runs
 * through, so a further case is one more row. Where ReadOnly offers a second way to read a value,
 * it must agree with the getter. The closing tests look at copies and moves, including what a
 * moved-from object still passes on.
 */
#include "conversion/ReadOnly.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"
#include "support/Files.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace QMX {
namespace {

using State = AECElementVisibilityState;
using Visibility = EditableAECElementVisibilitySettings;

/// Reads a flag through its exported getter, which is `const` for some flags and not for others.
template <class Getter>
std::function<bool(KPXConsumerOptions&)> Through(Getter getter)
{
    // The call through .* works for a const and a non-const getter alike, and std::function gives
    // both the same type, so they fit into one table.
    return [getter](KPXConsumerOptions& options) { return (options.*getter)(); };
}

TEST(Options, EachFlagIsItsOwnAndOnlyTheDefaultCameraStartsOn)
{
    using O = KPXConsumerOptions;
    struct Flag {
        std::function<bool(O&)> get;
        void (O::*set)(bool);
        /// How the library reads a flag whose getter is not `const`.
        bool (*readOnly)(O const&) = nullptr;
    };
    // The default camera has to stay the first row, because the loop below takes index 0 for the
    // flag that starts on. Rows without a third entry have a const getter.
    std::vector<Flag> const flags{
        {Through(&O::GenerateDefaultCamera), &O::SetGenerateDefaultCamera, &ReadOnly::GenerateDefaultCamera},
        {Through(&O::WantFixLargeCoordinates), &O::SetWantFixLargeCoordinates},
        {Through(&O::WantExportViewpoint), &O::SetWantExportViewpoint},
        {Through(&O::ViewSTLAsZUp), &O::SetViewSTLAsZUp, &ReadOnly::ViewSTLAsZUp},
        {Through(&O::FaceStyleWithHigherPriorityOption), &O::SetFaceStyleWithHigherPriorityOption,
         &ReadOnly::FaceStyleWithHigherPriorityOption},
        {Through(&O::ParseKorvelObjectIDs), &O::SetParseKorvelObjectIDs, &ReadOnly::ParseKorvelObjectIDs},
        {Through(&O::UseKPXExtendedAssociativeObjectsExtension),
         &O::SetUseKPXExtendedAssociativeObjectsExtension,
         &ReadOnly::UseKPXExtendedAssociativeObjectsExtension},
        {Through(&O::WantWorkerProgressMessage), &O::SetWantWorkerProgressMessage},
    };
    for (std::size_t changed = 0; changed < flags.size(); ++changed) {
        // Fresh options in each round, so one changed flag is compared with untouched defaults.
        KPXConsumerOptions options;
        (options.*flags[changed].set)(changed != 0);
        for (std::size_t i = 0; i < flags.size(); ++i) {
            // Flag 0 starts on and is switched off, the others start off and are switched on. With
            // changed = 2, flags 0 and 2 are true and the rest false; with changed = 0 all are
            // false.
            bool const expected = (i == 0) != (i == changed);
            EXPECT_EQ(flags[i].get(options), expected) << changed << " " << i;
            if (flags[i].readOnly) {
                EXPECT_EQ(flags[i].readOnly(options), expected) << changed << " " << i;
            }
        }
    }
}

TEST(Options, TextsAreCompletedOrKept)
{
    KPXConsumerOptions options;
    EXPECT_EQ(options.AsDocumentObject().schemaName, "qmx");

    // The missing separator is added at the end.
    options.SetTextureFileInputPath("Textures");
    options.SetRootFolderNodeGUID("first");
    // An empty text does not clear the GUID; the first one stays.
    options.SetRootFolderNodeGUID("");
    EXPECT_EQ(options.TextureFileInputPath(), "Textures/");
    EXPECT_EQ(ReadOnly::TextureFileInputPath(options), "Textures/");
    EXPECT_EQ(options.RootFolderNodeGUID(), "first");
}

TEST(Options, SettingsAreCopiedAndOnlySomeCanBeRemoved)
{
    KPXConsumerOptions options;
    {
        // These objects end with the scope, so the checks after it hold only if the options made
        // copies and did not keep the pointers.
        EditableFlattenSettings flatten;
        flatten.SetWantFlatten(true);
        EditableUnitScaleSettings const unitScale;
        EditableFixLargeCoordinatesSettings large;
        large.SetThreshold(7);
        Visibility visibility;
        visibility.SetWantHideBuildingStoreys(true);

        options.SetFlattenSettings(&flatten);
        options.SetUnitScaleSettings(&unitScale);
        options.SetFixLargeCoordinatesSettings(&large);
        options.SetAECElementVisibilitySettings(&visibility);
    }
    // Passes the options their own stored object. The setter must not give up the old value before
    // it has copied from it.
    options.SetFlattenSettings(options.FlattenSettings());
    options.SetFixLargeCoordinatesSettings(options.FixLargeCoordinatesSettings());
    EXPECT_TRUE(options.FlattenSettings()->WantFlatten());
    EXPECT_NE(options.UnitScaleSettings(), nullptr);

    // Null removes the flatten and unit scale settings, but leaves the other two as they were,
    // with the threshold still 7.
    options.SetFlattenSettings(nullptr);
    options.SetUnitScaleSettings(nullptr);
    options.SetFixLargeCoordinatesSettings(nullptr);
    options.SetAECElementVisibilitySettings(nullptr);
    EXPECT_EQ(options.FlattenSettings(), nullptr);
    EXPECT_EQ(options.UnitScaleSettings(), nullptr);
    EXPECT_EQ(options.FixLargeCoordinatesSettings()->Threshold(), 7);
    EXPECT_TRUE(options.AECElementVisibilitySettings()->WantHideBuildingStoreys());
}

TEST(Options, AMaterialLibraryIsListedOnceUnderASpellingThatExists)
{
    // Relative paths keep the temporary folder's own capitals out of it.
    support::TempFolder const folder;
    std::filesystem::current_path(folder.Path());
    std::filesystem::create_directory("wood");
    std::filesystem::create_directory("Metal");

    KPXConsumerOptions options;
    // Seven paths leave two entries. WOOD and wood/ together give wood/, Metal and Metal/ give
    // Metal/, and the missing folder, the empty path and metal add none.
    for (char const* path : {"WOOD", "wood/", "missing", "", "Metal", "Metal/", "metal"})
        options.AddStandardMaterialLibrary(path);

    ASSERT_EQ(options.NumStandardMaterialLibraries(), 2U);
    EXPECT_EQ(options.StandardMaterialLibrary(0), "wood/");
    EXPECT_EQ(options.StandardMaterialLibrary(1), "Metal/");
    // An index equal to the count is already out of range and throws.
    EXPECT_THROW(options.StandardMaterialLibrary(2), std::out_of_range);
}

TEST(ElementVisibility, TurningAStateOffLeavesTheOthersAlone)
{
    struct Case {
        State before;
        bool transparent, want;
        State after;
    };
    // Switching a state on replaces the current one. Switching it off leads to Shown only if that
    // state was the current one: Hidden without hiding becomes Shown, but Transparent without
    // hiding stays Transparent.
    for (Case const& c : {Case{State::Shown, false, true, State::Hidden},
                          {State::Hidden, false, false, State::Shown},
                          {State::Transparent, false, false, State::Transparent},
                          {State::Hidden, true, true, State::Transparent},
                          {State::Transparent, true, false, State::Shown},
                          {State::Hidden, true, false, State::Hidden}}) {
        Visibility settings;
        settings.SetSpacesVisibility(c.before);
        // Both kinds of element start alike, so a setter that touched the wrong one would show.
        settings.SetOpeningElementsVisibility(c.before);

        c.transparent ? settings.SetWantTransparentSpaces(c.want) : settings.SetWantHideSpaces(c.want);
        EXPECT_EQ(settings.SpacesVisibility(), c.after);
        EXPECT_EQ(settings.WantHideSpaces(), c.after == State::Hidden);
        EXPECT_EQ(settings.WantTransparentSpaces(), c.after == State::Transparent);
        // The openings must not have moved yet; their own setter is called next and has to follow
        // the same rule.
        EXPECT_EQ(settings.OpeningElementsVisibility(), c.before);

        c.transparent ? settings.SetWantTransparentOpeningElements(c.want)
                      : settings.SetWantHideOpeningElements(c.want);
        EXPECT_EQ(settings.WantHideOpeningElements(), c.after == State::Hidden);
        EXPECT_EQ(settings.WantTransparentOpeningElements(), c.after == State::Transparent);
    }
}

TEST(ElementVisibility, AnUnknownStateIsKeptOnlyAsAVisibility)
{
    Visibility settings;
    // 7 is none of the named states. The visibility getters hand it back unchanged.
    settings.SetSpacesVisibility(State{7});
    settings.SetOpeningElementsVisibility(State::Transparent);
    EXPECT_EQ(settings.SpacesVisibility(), State{7});
    EXPECT_EQ(ReadOnly::SpacesVisibility(settings), State{7});
    EXPECT_EQ(ReadOnly::OpeningElementsVisibility(settings), State::Transparent);
    // The older-style state has to settle for a named value and says Hidden, while WantHideSpaces
    // compares with the real state and says false.
    EXPECT_EQ(settings.SpacesState(), SpacesVisibilityState::Hidden);
    EXPECT_FALSE(settings.WantHideSpaces());

    // In this direction the unknown value is not kept: it is stored as Hidden.
    settings.SetSpacesState(SpacesVisibilityState{7});
    EXPECT_TRUE(settings.WantHideSpaces());
}

TEST(ElementVisibility, CopiesAreIndependent)
{
    Visibility original;
    original.SetWantTransparentSpaces(true);
    Visibility copied(original);
    Visibility const fromPointer(&original);
    Visibility const moved(std::move(copied));
    // copied was moved from just before, so this also shows that such an object can be assigned
    // again.
    copied = original;
    // Changed after all copies are made; a copy that shared its state with the original would now
    // be hidden, not transparent.
    original.SetWantHideSpaces(true);

    // as_const makes the three pointers the same type, which the braced list needs.
    for (Visibility const* settings : {&std::as_const(copied), &fromPointer, &moved})
        EXPECT_TRUE(settings->WantTransparentSpaces());
}

TEST(ElementVisibility, ACopyOfAMovedFromObjectHasTheDefaults)
{
    struct Case {
        char const* name;
        std::function<Visibility(Visibility const&)> copy;
    };
    // The three ways to copy, each of which has to cope with a source whose state has been taken
    // away.
    std::vector<Case> const cases{
        {"copied", [](Visibility const& from) { return Visibility(from); }},
        {"from a pointer", [](Visibility const& from) { return Visibility(&from); }},
        {"assigned",
         [](Visibility const& from) {
             Visibility to;
             // The target gets values unlike the defaults, so an assignment that skipped an empty
             // source would leave them standing and fail below.
             to.SetWantHideBuildingStoreys(true);
             to.SetOpeningElementsVisibility(State::Shown);
             to = from;
             return to;
         }},
    };
    for (Case const& c : cases) {
        Visibility from;
        from.SetWantHideBuildingStoreys(true);
        from.SetSpacesVisibility(State::Transparent);
        // Takes the state out of from, which is then copied on purpose.
        Visibility const taker(std::move(from));

        Visibility copy = c.copy(from);
        // The defaults are visible storeys with hidden spaces and openings, so none of the values
        // set on from may come through.
        EXPECT_FALSE(copy.WantHideBuildingStoreys()) << c.name;
        EXPECT_EQ(copy.SpacesVisibility(), State::Hidden) << c.name;
        EXPECT_EQ(copy.OpeningElementsVisibility(), State::Hidden) << c.name;
        // The taker keeps what it took, untouched by the copying.
        EXPECT_TRUE(taker.WantTransparentSpaces()) << c.name;
    }
}

} // namespace
} // namespace QMX
