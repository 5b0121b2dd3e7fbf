/*
 * Converts the sample drawing, which holds two sheets and a 3D model, and checks the manifest, the
 * written files and the contents of both sheets.
 */
#include "Sheet.h"
#include "samples/Samples.h"
#include "support/WholeOutput.h"

namespace sheet_test {
namespace {

void ExpectNamedEntitiesOnThePage(Sheet const& sheet)
{
    int const width = sheet.page["logical_width"];
    int const height = sheet.page["logical_height"];
    // An empty sheet would pass the loop unchecked. A failure here leaves only this function, so
    // the caller goes on to its next sheet.
    ASSERT_FALSE(sheet.primitives.empty());
    for (support::Primitive const& primitive : sheet.primitives) {
        std::string const name = sheet.properties.Value(primitive.dbId, "General/Name").Text();
        // The metadata keys its layers by number written as text.
        EXPECT_TRUE(sheet.metadata["layers"].contains(std::to_string(primitive.layer))) << name;
        for (rhz::point const& point : primitive.points)
            EXPECT_TRUE(point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height) << name;
    }
}

TEST(Sample, SheetsAndAModelShareThePackageNumbers)
{
    source::Design design;
    support::Conversion conversion;
    // Fills in the options as well as the design, so it has to come before Run.
    samples::DescribeDrawing(design, conversion.options);
    conversion.Run(design);

    // All roots draw on one sequence of package numbers, so the model takes 2 and the second sheet
    // 3.
    support::Manifest const& manifest = conversion.ReadManifest();
    EXPECT_EQ(manifest.status, "success");
    EXPECT_EQ(support::FindDamage(conversion.outputFolder), "");
    EXPECT_THAT(manifest.Find("geometry2d", "Ground floor").Urns(),
                testing::Contains("1/primaryGraphics.rhz"));
    EXPECT_THAT(manifest.Find("geometry3d", "Bungalow").Urns(), testing::Contains("2/properties.db"));
    EXPECT_THAT(manifest.Find("geometry2d", "Site plan").Urns(), testing::Contains("3/primaryGraphics.rhz"));
    ExpectNamedEntitiesOnThePage(Sheet(conversion.PackageFolder(1)));
    ExpectNamedEntitiesOnThePage(Sheet(conversion.PackageFolder(3)));
}

} // namespace
} // namespace sheet_test
