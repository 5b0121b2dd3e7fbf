// What the exported class answers a host, apart from the objects that reach an exporter.

#include "qmx_kpx_consumer/KPXConsumer.h"

#include "extension_data/Dgn.h"
#include "extension_data/Materials.h"
#include "host/Objects.h"
#include "source/Driver.h"

#include <gmock/gmock.h>

namespace QMX {
namespace {

/// The folder does not exist: nothing here may start a package.
class Consumer : public testing::Test {
protected:
    // Builds the consumer from `options_` as they are now, so a test changes them first. A second
    // call destroys the consumer of the first, and references taken from that one must not be used
    // afterwards.
    KPXConsumer& Make() { return consumer_.emplace(u"/no/such/folder", u"", u"model.src", &options_); }
    // The settings are reached through a new consumer on each call, so a reference lasts only
    // until the next Make or Services.
    ModelingServiceSettings const& Services() { return *Make().CustomizedServices(); }

    source::Design design_;
    KPXConsumerOptions options_;

private:
    // Declared after `options_`, to which it is given a pointer, so that it is destroyed first.
    std::optional<KPXConsumer> consumer_;
};

// The cast picks the overload of Consume, which a bare nullptr could not do. The fold stops at the
// first kind that is answered false.
template <class... Interfaces>
bool NullsAreAnsweredTrue(KPXConsumer& consumer)
{
    return (consumer.Consume(static_cast<Interfaces*>(nullptr)) && ...);
}

TEST_F(Consumer, TheOptionsAreRequired)
{
    // The matcher calls what it is given and catches the exception, so the constructor has to run
    // inside a lambda.
    EXPECT_THAT([] { KPXConsumer(u"out", u"", u"", nullptr); },
                testing::ThrowsMessage<GeneralException>(testing::HasSubstr("options")));
}

TEST_F(Consumer, NullsAndUnusedKindsAreAnsweredWithoutWork)
{
    KPXConsumer& consumer = Make();
    // The second pair of parentheses keeps the macro from splitting its argument at the commas
    // between the template arguments.
    EXPECT_TRUE((NullsAreAnsweredTrue<IMaterial, IConfig, IRenderStyle, IPolygonMesh, ICurve, IFile,
                                      IAssembly, IPart, IInstance, ILight>(consumer)));
    // The layer is the exception among the null objects tried here.
    EXPECT_FALSE(consumer.Consume(static_cast<ILayer*>(nullptr)));

    // Objects that are there, but of a kind without a use, get the same answer as a null.
    EXPECT_TRUE(source::Hand(design_.Add<source::Opaque<ILight>>("lamp"), consumer));
    EXPECT_TRUE(source::Hand(design_.Add<source::Opaque<IWorkPlane>>("plane"), consumer));
}

TEST_F(Consumer, ItAsksForItsExtensionsInOrder)
{
    namespace dgn = ExtensionDataTypeIdDefinition;
    namespace usage = MaterialSetUsageExtensionData;
    // The list follows the order in which the ids are asked for, and the insertion below depends
    // on the positions in it.
    std::vector<UTF8String> expected{"8CACF4F0-4267-4C9C-A3D3-3AEA46C7718A",
                                     "6649895B-13FF-4084-A3C9-B6BC5143E05C",
                                     "839C3C39-5A4E-467E-8913-C96358AC8D94",
                                     "2CDE89F2-9622-43E5-B5C3-F18413868B4B",
                                     "EF0BDB38-74B8-4F8A-884F-C53507F548A2",
                                     "C183B06B-A465-454B-B3AA-E212097A4EA6",
                                     "8C81962E-D234-49E1-BFAD-8A712802C89D",
                                     "1FC01ED1-773F-435C-8E2B-A3B08FC3E078",
                                     "14316021-5261-4CE9-8F94-26DD618EC356",
                                     "CA795228-7B67-433D-81C7-E71B2936ECE0",
                                     dgn::DGNModelInfoTypeId(),
                                     dgn::DGNComponentOrInstanceInfoTypeId(),
                                     dgn::DGNGeometryInfoTypeId(),
                                     dgn::DGNIsActiveModelTypeId(),
                                     dgn::DGNCurveDITypeId(),
                                     "9E5358D0-F419-4224-8385-D5F9A9C56134",
                                     "59CBC725-5491-48EF-ADDF-F2011189D6D1",
                                     "59CBC725-5491-48EF-ADDF-F2011189D6D2",
                                     "1107E3F4-3150-4031-A82F-142C6E4F39D2",
                                     usage::MaterialLayerSetUsage::kTypeId,
                                     usage::MaterialProfileSetUsage::kTypeId,
                                     "BB2507BF-97C3-4CD6-82BA-8C6C4745EB91",
                                     "E84DB8E6-67EE-4652-ADE7-3CEDE0D0040E",
                                     "C346FB80-49A4-4444-B079-84CC4AB4CB87",
                                     ExtensionDataTypeIds::kExtensionData_WantCommonRenderStyleFromMaterialX,
                                     "74412A32-F329-4096-AA62-F52D555135E3"};
    IdSet ids;
    EXPECT_TRUE(IsSpecified(Make().SupportedExtensions(ids)));
    EXPECT_EQ(ids, IdSet(expected));

    options_.SetUseKPXExtendedAssociativeObjectsExtension(true);
    // The two extra ids belong between the ninth and the tenth entry, not at the end.
    expected.insert(expected.begin() + 9,
                    {"8AE82016-E206-4E34-9FDD-58AA977E4235", "31079332-94C0-4C3A-BF41-B05AD87FF868"});
    // SupportedExtensions adds to the set it is given, so the ids of the first call have to go
    // before the comparison.
    ids.Clear();
    Make().SupportedExtensions(ids);
    EXPECT_EQ(ids, IdSet(expected));

    Make().SupportedExtensions(ids);
    // This time the set was not cleared. It keeps the 28 ids from before and gains 26, not 28,
    // although the option is still on. The sum also shows that the set holds an id more than once.
    EXPECT_EQ(ids.Size(), 28U + 26U);
}

TEST_F(Consumer, ItAlwaysAsksForTessellatedBodiesChildrenFirst)
{
    ModelingServiceSettings const& services = Services();
    GKMTessellationSettings const& tessellation = services.TessellationSettings();
    GKMConversionSettings const& curves = services.ConversionSettings();

    EXPECT_TRUE(services.WantGKMTessellation() && services.WantGeometrySplitByMaterial());
    EXPECT_TRUE(tessellation.TessellateGKMCurves() && tessellation.FaceMeshSegment() &&
                tessellation.EdgeSegment());
    EXPECT_TRUE(curves.WantEllipseGKMConversion() && curves.WantCompositeGKMConversion() &&
                curves.WantNurbsGKMConversion());
    // Lines, rays and polylines are left as they are; they are the kinds that CurveBounds in
    // Transforms.cpp reads itself.
    EXPECT_FALSE(curves.WantLineGKMConversion() || curves.WantRayGKMConversion() ||
                 curves.WantPolylineGKMConversion());
    EXPECT_TRUE(services.WantMixedObjectDispatchOrder());
    EXPECT_EQ(services.DispatchOrderSettings().AllLevelDispatchOrderType(), DispatchOrderTypeEnum{1});
    // Null because no flatten settings were put into the options. The last test sets them and
    // expects them back.
    EXPECT_EQ(services.FlattenSettings(), nullptr);
}

TEST_F(Consumer, OnlyTolerancesThatAreNotNegativeGoToTheHost)
{
    // Edits made through this pointer are edits to `options_`, and Services() below builds its
    // consumer from them.
    EditableGKMTessellationSettings& wanted = *options_.TessellationSettings();
    // Zero is the edge of the range: it is not negative, so it has to arrive.
    wanted.SetSurfaceTolerance({0, true});
    wanted.SetNormalTolerance(15);
    // Negative, so the host is expected to see a default Tolerance instead, flag included.
    wanted.SetMaxEdgeLength({-2, true});
    wanted.SetGridAspectRatio(3);
    // The flag differs from that of the surface tolerance, to show that it travels with the value.
    wanted.SetCurveTolerance({0.5, false});
    wanted.SetUseQMXBrep(true);

    GKMTessellationSettings const& given = Services().TessellationSettings();
    EXPECT_EQ(given.SurfaceTolerance(), (Tolerance{0, true}));
    EXPECT_EQ(given.NormalTolerance(), 15);
    EXPECT_EQ(given.MaxEdgeLength(), Tolerance());
    EXPECT_EQ(given.GridAspectRatio(), 3);
    EXPECT_EQ(given.CurveTolerance(), (Tolerance{0.5, false}));
    EXPECT_TRUE(given.UseQMXBrep());
}

TEST_F(Consumer, UnitScaleAndLargeCoordinateSettingsCountOnlyWhenWanted)
{
    // These are handed over by address, so they are declared ahead of the loop and outlive each
    // pass.
    EditableFlattenSettings const flatten;
    EditableFixLargeCoordinatesSettings const large;
    EditableUnitScaleSettings scale;
    scale.SetUnitScaleType(UnitScaleTypeEnum::Constant);
    scale.SetConstantTargetUnit(UnitTypeEnum::Millimeter);
    options_.SetFlattenSettings(&flatten);
    options_.SetFixLargeCoordinatesSettings(&large);

    for (bool const wanted : {false, true}) {
        scale.SetWantUnitScale(wanted);
        // Given again on each pass, so that the changed flag arrives whether the options keep the
        // pointer or a copy.
        options_.SetUnitScaleSettings(&scale);
        options_.SetWantFixLargeCoordinates(wanted);

        ModelingServiceSettings const& services = Services();
        // True in both passes. Without a wish for scaling the host is still asked to scale, but to
        // metres and with another type, so the millimetres set above must not show through.
        EXPECT_TRUE(services.UnitScaleSettings()->WantUnitScale());
        EXPECT_EQ(services.UnitScaleSettings()->UnitScaleType(), UnitScaleTypeEnum(wanted ? 1 : 2));
        EXPECT_EQ(services.UnitScaleSettings()->ConstantTargetUnit(),
                  wanted ? UnitTypeEnum::Millimeter : UnitTypeEnum::Meter);
        EXPECT_EQ(services.WantFixLargeCoordinates(), wanted);
        // The settings are in the options during both passes, but the host gets a null pointer
        // until they are wanted.
        EXPECT_EQ(services.FixLargeCoordinatesSettings() != nullptr, wanted);
        // Flattening has no such switch: being set is enough.
        EXPECT_NE(services.FlattenSettings(), nullptr);
    }
}

} // namespace
} // namespace QMX
