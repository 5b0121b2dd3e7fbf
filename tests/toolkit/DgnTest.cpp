/*
 * Attaches sheet, component, geometry and model data to test objects and reads it back through the
 * toolkit's free functions. Data given to a part stays on it, so one part can gather several kinds
 * in turn. Results come back through out parameters beside a bool, so the tests preset those
 * variables and check both what was written and what was left alone.
 */
#include "source/Design.h"
#include "toolkit/DgnExtensionDataUtil.h"

#include <gtest/gtest.h>

namespace QMX::DgnExtensionDataUtil {
namespace {

using namespace DgnExtensionData;

TEST(Dgn, TheFirstKindOfDataPresentSaysWhetherAnObjectIs3D)
{
    source::Part part("p", {});
    EXPECT_TRUE(IsTreatedAs3D(nullptr));
    EXPECT_TRUE(IsTreatedAs3D(&part));
    EXPECT_FALSE(IsTreatedAs3D(&part.AsDgnSheet()));
    // The part still carries its sheet data here, so component data outranks it; on the next line
    // geometry data outranks both.
    EXPECT_TRUE(IsTreatedAs3D(&part.With(ComponentOrInstanceInfo{.treatedAs2d = false})));
    EXPECT_FALSE(IsTreatedAs3D(&part.With(GeometryInfo{.treatedAs2d = true})));
}

TEST(Dgn, AModelsTypeGivesItsExporterAndItsFolder)
{
    struct Case {
        ModelInfo model;
        bool is3D;
        ViewableFolderKind folder;
    };
    // A sheet is 2D even with three dimensions, while an unknown type with three dimensions is 3D
    // and yet has no folder.
    for (Case const& c :
         {Case{{ModelTypeEnum::Design, DimensionTypeEnum::ThreeD, true}, true, ViewableFolderKind::Models},
          {{ModelTypeEnum::Drawing, DimensionTypeEnum::TwoD, false}, false, ViewableFolderKind::Models},
          {{ModelTypeEnum::Sheet, DimensionTypeEnum::ThreeD, true}, false, ViewableFolderKind::Sheets},
          {{ModelTypeEnum::Unknown, DimensionTypeEnum::ThreeD, false}, true, ViewableFolderKind::None}}) {
        source::Part part("p", {});
        part.With(c.model);
        // Starts from an arbitrary value, so that None too has to be written by the call.
        auto folder = static_cast<ViewableFolderKind>(9);
        EXPECT_TRUE(ViewableFolderKindOf(&part, folder));
        EXPECT_EQ(folder, c.folder);
        EXPECT_EQ(IsTreatedAs3D(&part), c.is3D);
        EXPECT_EQ(IsRootModel(&part), c.model.isRoot);
    }
}

TEST(Dgn, MissingDataLeavesTheCallersValues)
{
    source::Point point("p", {});
    ViewableFolderKind folder = ViewableFolderKind::Sheets;
    std::int64_t priority = 7;
    EXPECT_FALSE(ViewableFolderKindOf(nullptr, folder));
    // True although the point has no model data: the result does not say that a folder was set.
    EXPECT_TRUE(ViewableFolderKindOf(&point, folder));
    EXPECT_EQ(folder, ViewableFolderKind::Sheets);
    EXPECT_FALSE(IsActiveModel(&point));
    EXPECT_FALSE(DisplayPriority(&point, priority));
    EXPECT_EQ(priority, 7);

    EXPECT_TRUE(IsActiveModel(&point.With(ActiveModel{.active = true})));
    EXPECT_TRUE(DisplayPriority(&point.WithPriority(-3), priority));
    EXPECT_EQ(priority, -3);
}

TEST(Dgn, ASheetDefinitionCountsOnlyWithAnArea)
{
    for (double const width : {0.0, 297.0}) {
        source::Part sheet("s", {});
        sheet.AsDgnSheet(SheetDefinition{.width = width, .height = 210}, 50);
        SheetDefinition definition;
        double scale = 1;
        EXPECT_EQ(SheetDefinitionOf(&sheet, definition, scale), width > 0);
        // The height is filled in even when the call returns false, but the scale is not.
        EXPECT_EQ(definition.Height(), 210);
        EXPECT_EQ(scale, width > 0 ? 50 : 1);
    }
}

} // namespace
} // namespace QMX::DgnExtensionDataUtil
