// An exporter that has been closed, by `Close` or by a reopening that failed, does nothing more.

#include "kpx/KPXExporter.h"

#include "conversion/BubbleFileWriter.h"
#include "conversion/ConsumerContext.h"
#include "source/Design.h"
#include "support/Files.h"
#include "support/Manifest.h"

#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <stdexcept>

namespace QMX {
namespace {

namespace fs = std::filesystem;

/// The design's universe, but for a default colour that cannot be read once `failing` is set.
class FailingUniverse final : public IUniverse {
public:
    // Keeps only a reference, so the wrapped universe has to outlive this one.
    explicit FailingUniverse(IUniverse const& universe) : universe_(universe) {}

    bool failing = false;

    std::size_t NamedValueCount() const override { return universe_.NamedValueCount(); }
    IsValueSpecifiedEnum NamedValueAt(std::size_t index, NamedValue& value) const override
    {
        return universe_.NamedValueAt(index, value);
    }
    IsValueSpecifiedEnum DefaultColor(Color& color) const override
    {
        // The flag is read at each call, so a test can let an exporter open normally and make only
        // a later reading of the colour fail.
        if (failing)
            throw std::runtime_error("The colour cannot be read.");
        return universe_.DefaultColor(color);
    }
    IsValueSpecifiedEnum Viewing(ViewingData& data) const override { return universe_.Viewing(data); }
    IPropertyProvider const* PropertyProvider() const override { return universe_.PropertyProvider(); }
    PropertyDatabase* WritablePropertyDatabase() const override
    {
        return universe_.WritablePropertyDatabase();
    }

private:
    IUniverse const& universe_;
};

/// Each file below the folder, with its size and the time it was last written.
std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> FilesBelow(fs::path const& folder)
{
    std::map<fs::path, std::pair<std::uintmax_t, fs::file_time_type>> files;
    // The map is sorted by path, so two results can be compared directly. A file that is added,
    // removed or resized makes them differ, and the write time also tells of a rewrite that leaves
    // the size as it was.
    for (fs::directory_entry const& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file())
            files[entry.path()] = {entry.file_size(), entry.last_write_time()};
    }
    return files;
}

// Sets up what an exporter needs to run without a whole conversion: a context with a temporary
// output folder, options, events, a manifest writer, and a universe that can be made to fail.
class ClosedExporter : public testing::Test {
protected:
    ClosedExporter()
    {
        design_.Universe().defaultColor = Color(200, 40, 40);
        context_.outputFolder = ToUTF16(folder_ / "");
        context_.sourcePath = u"model.src";
        context_.options = &options_;
        context_.eventManager = &design_.Events();
        // The exporter gets the wrapper, not the design's own universe; otherwise setting
        // `failing` would have no effect.
        context_.universe = &universe_;
        // Comes last because it is built from the output folder and the options set above.
        context_.bubbleFileWriter =
            std::make_unique<BubbleFileWriter>(context_.outputFolder, u"", u"", &options_);
    }

    // The order of these members matters. The universe is built from the design, and the context
    // points to the design's events, the universe and the options. Members are destroyed in
    // reverse, so the context and its writer go first, while the folder and all they refer to
    // still exist.
    support::TempFolder const folder_;
    source::Design design_;
    FailingUniverse universe_{design_.Universe()};
    KPXConsumerOptions options_;
    ConsumerContext context_;
};

TEST_F(ClosedExporter, AnswersFalseToEveryOperationAndTouchesNoFile)
{
    // One object of each kind, linked by ids into a full model from the box up to the file, so
    // that a refusal comes from the closed exporter and not from an object with nothing in it.
    source::Mesh& box = design_.AddBox("box");
    source::Curve& curve = design_.AddCurve("curve").Line({0, 0, 0}, {1, 0, 0});
    source::Point& point = design_.AddPoint("point", {0, 0, 0});
    source::PointCloud& cloud = design_.AddPointCloud("cloud", {{0, 0, 0}});
    source::Decal& decal = design_.AddDecal("decal", {.path = u"wood.png"});
    source::Camera& camera = design_.AddCamera("camera");
    source::View& view = design_.AddView("view", {"camera"});
    source::CalloutElement& element = design_.AddCalloutElement("element", {"box"});
    source::Callout& callout = design_.AddCallout("callout", {"element"});
    source::Sketch& sketch = design_.AddSketch("sketch", {"curve"});
    source::ExtensionGeometry& extension = design_.AddExtensionGeometry("extension", {"box"});
    source::GeometricSet& set = design_.AddSet("set", {"point", "cloud"});
    source::Part& part = design_.AddPart("part", {"box", "sketch", "set"});
    source::Group& group = design_.AddGroup("group", {"part"});
    source::Instance& instance = design_.AddInstance("instance", "part");
    source::Assembly& assembly = design_.AddAssembly("assembly", {"instance"});
    source::File& file =
        design_.AddRootFile("file", {"assembly"})
            .WithFileProperties({.custom = {CustomProperty(u"schema_identifiers", UTF16String(u"IFC4"))}});

    // The name only serves the failure message. The answer is true if the exporter claims to have
    // done something.
    struct Operation {
        char const* name;
        std::function<bool(KPXExporter&)> answer;
    };
    // Parts and assemblies appear twice, once as a root and once not. Setting the building data
    // returns nothing, so its entry reads the flag back, which must still be false. The scene
    // entry and the document properties have no answer to give and return a fixed false; for them
    // the test relies on the comparison of files and on the manifest at the end.
    std::vector<Operation> const operations{
        {"mesh", [&](KPXExporter& e) { return e.Consume(&box); }},
        {"curve", [&](KPXExporter& e) { return e.Consume(&curve); }},
        {"point", [&](KPXExporter& e) { return e.Consume(&point); }},
        {"point cloud", [&](KPXExporter& e) { return e.Consume(&cloud); }},
        {"texture", [&](KPXExporter& e) { return e.Consume(static_cast<IMaterialTexture*>(&decal)); }},
        {"camera", [&](KPXExporter& e) { return e.Consume(&camera); }},
        {"view", [&](KPXExporter& e) { return e.Consume(&view); }},
        {"callout element", [&](KPXExporter& e) { return e.Consume(&element); }},
        {"callout", [&](KPXExporter& e) { return e.Consume(&callout); }},
        {"sketch", [&](KPXExporter& e) { return e.Consume(&sketch); }},
        {"extension geometry", [&](KPXExporter& e) { return e.Consume(&extension); }},
        {"geometric set", [&](KPXExporter& e) { return e.Consume(&set); }},
        {"group", [&](KPXExporter& e) { return e.Consume(&group); }},
        {"instance", [&](KPXExporter& e) { return e.Consume(&instance); }},
        {"part", [&](KPXExporter& e) { return e.Consume(&part, false); }},
        {"root part", [&](KPXExporter& e) { return e.Consume(&part, true); }},
        {"assembly", [&](KPXExporter& e) { return e.Consume(&assembly, false); }},
        {"root assembly", [&](KPXExporter& e) { return e.Consume(&assembly, true); }},
        {"building data",
         [&](KPXExporter& e) {
             e.SetHasAECDomainData(true);
             return e.HasAECDomainData();
         }},
        {"scene entry",
         [&](KPXExporter& e) {
             e.AddSceneToBubbleFile(u"viewable");
             return false;
         }},
        {"document properties",
         [&](KPXExporter& e) {
             e.AddCustomPropertiesToBubbleFile(file);
             return false;
         }},
        {"root file", [&](KPXExporter& e) { return e.Consume(&file); }},
    };

    struct Closing {
        char const* name;
        std::function<void(KPXExporter&)> close;
    };
    // The second way makes the reopening throw halfway. The flag is then reset, so that the
    // operations that follow meet a readable universe and only the state of the exporter can stop
    // them.
    std::vector<Closing> const closings{
        {"closed", [](KPXExporter& e) { e.Close(); }},
        {"reopening failed",
         [&](KPXExporter& e) {
             universe_.failing = true;
             EXPECT_THROW(e.ReopenPackage(), std::runtime_error);
             universe_.failing = false;
         }},
    };
    for (Closing const& closing : closings) {
        // Each way of closing gets an exporter of its own, but both share the context and its
        // manifest writer.
        KPXExporter exporter(context_);
        closing.close(exporter);
        // Taken after the closing, since opening and closing may write files themselves. Only what
        // the operations do counts.
        auto const files = FilesBelow(folder_.Path());

        for (Operation const& operation : operations)
            EXPECT_FALSE(operation.answer(exporter)) << closing.name << ", " << operation.name;
        // Compared once after all operations, so a failure names the way of closing but not the
        // operation that touched a file.
        EXPECT_EQ(FilesBelow(folder_.Path()), files) << closing.name;
    }

    // Destroys the writer, so that nothing it holds is still pending when the manifest is read.
    // The comparison of files above cannot show entries that were only kept in memory. As the
    // writer served both exporters, the checks below cover both ways of closing.
    context_.bubbleFileWriter.reset();
    support::Manifest const manifest(folder_.Path());
    EXPECT_THAT(manifest.Urns(), testing::IsEmpty());
    // An IFC schema among a file's properties would add these.
    EXPECT_THAT(manifest.properties, testing::Not(testing::Contains(
                                         testing::Field(&support::ManifestProperty::name, "IFC Loader"))));
}

} // namespace
} // namespace QMX
