/*
 * Streams small designs into a consumer and checks what arrives, in which order and how often.
 * Recorder writes its calls down as ids, so an expected list reads as the course of a whole
 * stream: listener, begin, the objects with their needs first, end. Other tests look at what the
 * driver leaves behind: marks on objects, named values in the universe, and events for progress
 * and problems.
 */
#include "source/Driver.h"

#include "host/Objects.h"
#include "source/Listening.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace source {
namespace {

using namespace QMX::DgnExtensionData;

/// Writes down the calls that it gets, each object as its id.
class Recorder final : public QMX::IConsumer, QMX::ITranslationEventListener {
public:
    // Holds the markers "listener", "begin" and "end" as well, while objects has just the ids of
    // objects. Neither drops repeats, so an object that arrives twice shows twice.
    IdSet calls;
    IdSet objects;
    std::vector<UTF8String> errors;
    // The id of the object at which ConsumeOther throws. No design here has an object called
    // "nothing", so by default it does not throw.
    UTF8String throwAt = "nothing";

    QMX::ITranslationEventListener* TranslationEventListener() override
    {
        calls.AddWithoutUniquenessCheck("listener");
        return this;
    }

    void BeginProcess(QMX::EventManager const*, QMX::IUniverse const*, QMX::IParameterUtility const*) override
    {
        calls.AddWithoutUniquenessCheck("begin");
    }
    void EndProcess() override { calls.AddWithoutUniquenessCheck("end"); }

private:
    bool ConsumeOther(QMX::IObject* object) override
    {
        // Throws before the object is noted, so the failing object is missing from both lists.
        if (object->Id() == throwAt)
            throw QMX::GeneralException("Cannot go on.");
        calls.AddWithoutUniquenessCheck(object->Id());
        objects.AddWithoutUniquenessCheck(object->Id());
        return false;
    }

    std::uint32_t EventMask() const override { return QMX::kAllEventsMask; }

    void OnExceptionEvent(QMX::ExceptionEvent const* event) override
    {
        // Exceptions reported by other components are passed over, so errors holds just those of
        // the consumer.
        if (event->ExceptionObject()->Reporter() == QMX::ComponentRoleEnum::Consumer)
            errors.push_back(event->ExceptionObject()->ErrorStringDump());
    }
};

IdSet StreamedIds(Design& design)
{
    Recorder recorder;
    Stream(design, recorder);
    return recorder.objects;
}

TEST(Driver, HandsOverWhatAnObjectNeedsBeforeTheObject)
{
    // The calls below are deliberately out of order: the driver follows references, not the order
    // of adding. The texture comes before the style, the style before the material, and the layer
    // before the box that it lists. "left" precedes "right" as in the assembly, and their common
    // "block" comes once. Nothing refers to the lamp, which still arrives before the file.
    Design design;
    design.AddRootFile("file", {"machine"}).WithView("view");
    design.AddView("view", {"camera"});
    design.AddCamera("camera");
    design.AddAssembly("machine", {"left", "right"});
    design.AddInstance("right", "block");
    design.AddInstance("left", "block");
    design.AddPart("block", {design.AddBox("box").WithMaterial("steel"), design.AddCurve("edge")});
    design.AddLayer("layer", 1, {"box"});
    design.AddMaterial("steel").WithStyle("grey");
    design.AddStyle("grey", {.diffuseTextureId = "scratches"});
    design.AddTexture("scratches", {.path = u"scratches.png"});
    design.Add<Opaque<QMX::ILight>>("lamp");

    Recorder recorder;
    Stream(design, recorder);

    EXPECT_EQ(recorder.calls,
              (IdSet{"listener", "begin", "scratches", "grey", "steel", "layer", "box", "edge", "block",
                     "left", "right", "machine", "camera", "view", "lamp", "file", "end"}));
}

TEST(Driver, StreamsEachObjectOnceWhenIdsRepeatDangleOrFormCycles)
{
    Design design;
    // Two objects share the id "twin". One is reached through the loop; the other is not, yet it
    // still arrives before the file.
    design.AddBox("twin");
    design.AddPoint("twin", {});
    design.AddInstance("again", "loop");
    // "loop" and "again" need each other, so one must come before what it refers to: "again" does.
    // The id "missing" belongs to no object and is passed over, and so is the file's reference to
    // itself.
    design.AddAssembly("loop", {"twin", "missing", "again", "twin", "file"});
    design.AddRootFile("file", {"loop", "file"});

    EXPECT_EQ(StreamedIds(design), (IdSet{"twin", "again", "loop", "twin", "file"}));
}

TEST(Driver, StreamsVeryDeepNestingWithoutARoot)
{
    constexpr std::size_t kDepth = 100'000;
    Design design;
    // Each set contains the next, and the last one names an id that does not exist. The innermost
    // set must come first, and a walk that recursed at each level could run out of stack.
    for (std::size_t level = 0; level < kDepth; ++level)
        design.AddSet(std::to_string(level), {std::to_string(level + 1)});

    IdSet const ids = StreamedIds(design);

    EXPECT_EQ(ids.Size(), kDepth);
    EXPECT_EQ(ids.First(), "99999");
    EXPECT_EQ(ids.Last(), "0");
}

TEST(Driver, GivesEachRootItsOwnObjectsAndAllTheLayers)
{
    Design design;
    design.AddLayer("layer", 1).WithStyle(design.AddColor("red", {255, 0, 0}));
    design.AddPart("sheet", {design.AddCurve("line").WithStyle("red")}).AsDgnSheet();
    design.AddGroup("unreached");
    design.AddPart("model", {design.AddBox("box").WithStyle("red")}).AsDgnModel();

    // The layer arrives again for the second root, but "red" just once, although the layer, the
    // line and the box all use it. The group that no root reaches comes just before the last root.
    EXPECT_EQ(StreamedIds(design),
              (IdSet{"red", "layer", "line", "sheet", "layer", "box", "unreached", "model"}));
    EXPECT_EQ(design.Universe().NamedValueCount(), 0U) << "A shared style is no shared component.";
}

TEST(Driver, TellsTheUniverseWhenRootsShareABody)
{
    Design design;
    design.AddBox("box");
    design.AddPart("first", {"box"}).AsDgnModel();
    design.AddPart("second", {"box"}).AsDgnModel();

    EXPECT_EQ(StreamedIds(design), (IdSet{"box", "first", "second"}));
    // Streaming the same design again gives the same objects and must not add the named value a
    // second time.
    EXPECT_EQ(StreamedIds(design), (IdSet{"box", "first", "second"}));
    ASSERT_EQ(design.Universe().namedValues.size(), 1U);
    EXPECT_EQ(design.Universe().namedValues[0].name, "ComponentIsReferncedByMultiRoots");
}

TEST(Driver, MarksTheObjectsOfASheetAndNoOthers)
{
    Design design;
    auto const& line = design.AddCurve("line");
    auto const& raised = design.AddPoint("raised", {}).WithPriority(7);
    auto const& set = design.AddSet("set", {line, raised});
    design.AddAssembly("sheet", {set}).AsDgnSheet();
    auto const& box = design.AddBox("box");
    design.AddPart("model", {box}).AsDgnModel();

    // Constructing the driver is enough to set the marks; nothing is streamed here. They reach the
    // line and the set below the sheet, the priority of 7 survives, and the box of the model gets
    // no GeometryInfo at all.
    Driver const driver(design);

    EXPECT_TRUE(QMX::ReadExtensionData<GeometryInfo>(line).value().TreatedAs2d());
    EXPECT_EQ(QMX::ReadExtensionData<GeometryInfo>(raised).value().NewDisplayPriority(), 7);
    EXPECT_TRUE(QMX::ReadExtensionData<ComponentOrInstanceInfo>(set).value().TreatedAs2d());
    EXPECT_FALSE(QMX::ReadExtensionData<GeometryInfo>(box));
}

TEST(Driver, PostsProblemsAndEachPercentageOnce)
{
    Design design;
    // With 250 objects, two or three fall on each percentage, so repeats would show. From 0 to 100
    // there are 101 different values.
    for (int i = 0; i < 250; ++i)
        design.AddPoint(std::to_string(i), {});
    design.AddProblem(QMX::FileException(QMX::FileErrorCodeEnum::NotFound, u"linked.ifc"));
    // The log has to exist before streaming, which is when the problem and the progress are
    // posted.
    EventLog const log(design.Events());

    StreamedIds(design);

    std::vector<std::int32_t> const percentages = log.Percentages();
    ASSERT_EQ(percentages.size(), 101U);
    EXPECT_TRUE(std::ranges::is_sorted(percentages));
    EXPECT_EQ(percentages.back(), 100);
    EXPECT_EQ(log.FileExceptions().at(0).FileName(), u"linked.ifc");
}

TEST(Driver, ReportsAnExceptionOfTheConsumerBeforePassingItOn)
{
    Design design;
    design.AddRootFile("file", {design.AddBox("box")});
    Recorder recorder;
    recorder.throwAt = "file";

    EXPECT_THROW(Stream(design, recorder), QMX::GeneralException);

    // The box got through and the file did not, yet the process is still ended before the
    // exception leaves Stream.
    EXPECT_EQ(recorder.calls, (IdSet{"listener", "begin", "box", "end"}));
    EXPECT_EQ(recorder.errors, std::vector<UTF8String>{"Cannot go on."});
}

} // namespace
} // namespace source
