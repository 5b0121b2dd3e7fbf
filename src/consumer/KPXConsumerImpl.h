#pragma once

#include "consumer/CreateExporter.h"
#include "conversion/ConsumerContext.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace QMX {

/// The work behind `KPXConsumer`: which objects are registered, which exporter gets them, and when a package
/// is finished.
class KPXConsumerImpl {
public:
    using ExporterFactory = std::function<decltype(CreateExporter)>;

    KPXConsumerImpl(UTF16String const& outputFolder, UTF16String const& subFolder,
                    UTF16String const& sourcePath, KPXConsumerOptions const* options,
                    ExporterFactory createExporter = CreateExporter);
    ~KPXConsumerImpl();

    /// Holds for the manifests and packages that are started later. Null options throw `GeneralException`.
    void SetOutputLocation(UTF16String const& outputFolder, UTF16String const& subFolder,
                           UTF16String const& sourcePath, KPXConsumerOptions const* options);

    ConsumerContext const& Context() const { return context_; }

    ITranslationEventListener* TranslationEventListener();
    IsValueSpecifiedEnum SupportedExtensions(IdSet& ids) const;
    void BeginProcess(EventManager const* eventManager, IUniverse const* universe,
                      IParameterUtility const* parameterUtility);
    void EndProcess();

    /// An exception goes on to the host, and fails the manifest on its way.
    template <class Object>
    bool Consume(Object* object)
    {
        if (object == nullptr)
            return !std::is_base_of_v<ILayer, Object>;
        try {
            return Handle(*object);
        } catch (...) {
            FailManifestWithCurrentException();
            throw;
        }
    }

private:
    bool Handle(IMaterial& material);
    bool Handle(IConfig& config);
    bool Handle(ILayer& layer);
    bool Handle(IRenderStyle& style);

    bool Handle(IView& view);
    bool Handle(ICamera& camera);
    bool Handle(IExtensionGeometry& geometry);
    bool Handle(ISketch& sketch);

    bool Handle(IAnnotationCalloutElement& element);
    bool Handle(IAnnotationCallout& callout);
    bool Handle(IGroup& group);
    bool Handle(IMaterialTexture& texture);
    bool Handle(IInstance& instance);
    bool Handle(IGeometricSet& set);

    bool Handle(IPointCloud& cloud);
    bool Handle(IPoint& point);
    bool Handle(IPolygonMesh& mesh);
    bool Handle(ICurve& curve);

    bool Handle(IAssembly& assembly);
    bool Handle(IPart& part);
    bool Handle(IFile& file);

    template <class Object>
    bool RegisterAndExport(Object& object);
    template <class Model>
    bool ExportModel(Model& model);
    bool ExportDocumentRoot(IFile& file);
    void FinishRootModel();

    void Register(IObject& object);
    /// The object that creates an exporter decides its kind, for all objects up to the next root.
    HBNExporter& GetOrCreateExporter(IObject const& object);
    /// Also tells the exporter when the body has building data.
    HBNExporter& ExporterForBody(IObject const& body);

    void FailManifestWithCurrentException() noexcept;

    ExporterFactory createExporter_;
    IParameterUtility const* parameterUtility_ = nullptr;
    bool rootFinished_ = false;

    /// The host's event manager and the exporter may still point at these.
    std::vector<std::unique_ptr<BubbleFileWriter>> abandonedWriters_;
    ConsumerContext context_;
    /// Last, so that it finishes its package and reports its failures before the manifest is written.
    std::unique_ptr<HBNExporter> exporter_;
};

} // namespace QMX
