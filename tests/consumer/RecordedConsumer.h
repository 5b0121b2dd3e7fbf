// A consumer whose exporters write no package, but a log of what they are told.
#pragma once

#include "consumer/KPXConsumerImpl.h"
#include "conversion/PackageFolder.h"
#include "source/Design.h"
#include "support/Files.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace QMX {

/// What the exporters of one test share.
struct Recording {
    // Entries stand in the order of the calls, for example "open 3D 1", "root " with an id,
    // "close".
    std::vector<std::string> log;
    // What the exporters return for an object; it can be changed between two calls.
    bool answer = true;
    // Runs after the object is logged, so an object whose hook throws is still in the log. The
    // default does nothing but is not empty, since calling an empty std::function throws.
    std::function<void(ConsumerContext&)> onConsume = [](ConsumerContext&) {};
    // Runs inside a destructor, so a hook must not let an exception out.
    std::function<void(ConsumerContext&)> onClose = [](ConsumerContext&) {};
};

// One body of logging for both exporter interfaces, which is why Base is a parameter. The context
// and the recording are held by reference and must outlive the exporter.
template <class Base>
class RecordingExporter : public Base {
public:
    RecordingExporter(std::string const& kind, ConsumerContext& context, Recording& recording)
        : context_(context), recording_(recording)
    {
        // Making the PackageFolder creates the folder on disk and can throw. Then no "open" is
        // logged, and as the destructor does not run for a half-built object, neither is "close".
        Log("open " + kind + " " + ToUTF8(PackageFolder(context).IndexText()).Str());
    }
    ~RecordingExporter() override
    {
        // Logged before the hook runs, so the entry is there whatever the hook does.
        Log("close");
        recording_.onClose(context_);
    }

protected:
    void Log(std::string line) { recording_.log.push_back(std::move(line)); }

private:
    // The overloads differ in the object's type alone and all end in Record. Assemblies and parts
    // also carry a root flag, which becomes a prefix in the log.
    bool Take(IAnnotationCalloutElement* object) override { return Record(object); }
    bool Take(IAnnotationCallout* object) override { return Record(object); }
    bool Take(IView* object) override { return Record(object); }
    bool Take(IPointCloud* object) override { return Record(object); }
    bool Take(IPoint* object) override { return Record(object); }
    bool Take(IGroup* object) override { return Record(object); }
    bool Take(ICamera* object) override { return Record(object); }
    bool Take(IMaterialTexture* object) override { return Record(object); }
    bool Take(ICurve* object) override { return Record(object); }
    bool Take(ISketch* object) override { return Record(object); }
    bool Take(IExtensionGeometry* object) override { return Record(object); }
    bool Take(IGeometricSet* object) override { return Record(object); }
    bool Take(IPolygonMesh* object) override { return Record(object); }
    bool Take(IFile* object) override { return Record(object); }
    bool Take(IInstance* object) override { return Record(object); }
    bool Take(IAssembly* object, bool isRoot) override { return Record(object, isRoot ? "root " : ""); }
    bool Take(IPart* object, bool isRoot) override { return Record(object, isRoot ? "root " : ""); }

    // The order is log, hook, answer. The answer is read last, so a hook that changes it decides
    // the result for the same object.
    bool Record(IObject const* object, std::string const& prefix = "")
    {
        Log(prefix + object->Id().Str());
        recording_.onConsume(context_);
        return recording_.answer;
    }

    ConsumerContext& context_;
    Recording& recording_;
};

class RecordingSceneExporter final : public RecordingExporter<HBNSceneExporter> {
public:
    using RecordingExporter::RecordingExporter;

    // The quotes make an empty id visible, as "scene ''".
    void AddSceneToBubbleFile(UTF16String const& id) override { Log("scene '" + ToUTF8(id).Str() + "'"); }
    void AddCustomPropertiesToBubbleFile(IFile const& file) override
    {
        Log("properties of " + file.Id().Str());
    }

    bool HasAECDomainData() const override { return hasAECDomainData_; }
    // Logs each call, also one that does not change the value.
    void SetHasAECDomainData(bool has) override
    {
        hasAECDomainData_ = has;
        Log("aec");
    }

private:
    bool hasAECDomainData_ = false;
};

class RecordedConsumer : public testing::Test {
protected:
    RecordedConsumer() { Restart(); }

    // Resets before clearing, because the old exporters log "close" as they go and that must not
    // leak into the next run. The options, the hooks and the answer are kept.
    void Restart()
    {
        consumer_.reset();
        recording_.log.clear();
        // The consumer gets a pointer to options_, and the factory captures this, so both must
        // stay in place as long as the consumer lives.
        consumer_.emplace(ToUTF16(folder_.Path().string()), u"", u"model.src", &options_,
                          [this](ExporterKind kind, ConsumerContext& context,
                                 IParameterUtility const*) -> std::unique_ptr<HBNExporter> {
                              if (kind == ExporterKind::Scene)
                                  return std::make_unique<RecordingSceneExporter>("3D", context, recording_);
                              return std::make_unique<RecordingExporter<HBNExporter>>("2D", context,
                                                                                      recording_);
                          });
    }

    template <class Object>
    bool Consume(Object& object)
    {
        return consumer_->Consume(&object);
    }

    ConsumerContext const& Context() const { return consumer_->Context(); }
    bool IsRegistered(std::string_view id) const { return Context().objectRegistry.contains(id); }
    std::vector<std::string> const& Log() const { return recording_.log; }

    support::TempFolder const folder_;
    source::Design design_;
    KPXConsumerOptions options_;
    Recording recording_;
    // Declared last and so destroyed first, while the recording, the options and the folder its
    // exporters use still exist.
    std::optional<KPXConsumerImpl> consumer_;
};

} // namespace QMX
