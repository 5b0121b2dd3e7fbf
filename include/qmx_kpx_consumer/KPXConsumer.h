#pragma once

#include "host/Consumer.h"
#include "qmx_kpx_consumer/Export.h"
#include "qmx_kpx_consumer/KPXConsumerOptions.h"

#include <memory>

namespace QMX {

class KPXConsumerImpl;

/// Turns the design that a host streams into it into viewer packages, one for each root, and a manifest.
///
/// The host asks for the listener and calls `BeginProcess` before the first object, and makes one call at a
/// time. The options, what `BeginProcess` is given and every consumed object are borrowed, and must outlive
/// the consumer.
///
/// `Consume` throws `GeneralException` when a package's folder cannot be made or a reference cannot be
/// resolved. The manifest then says "failed", and the consumer can still be ended and destroyed.
class QMX_KPX_EXPORT KPXConsumer : public IConsumer {
public:
    /// Everything is written into `subFolder` of `outputFolder`, which must exist; `subFolder` may be empty.
    /// `sourcePath` only lends its name to the output. Null options throw `GeneralException`.
    KPXConsumer(UTF16String const& outputFolder, UTF16String const& subFolder, UTF16String const& sourcePath,
                KPXConsumerOptions* options);
    /// Finishes a package that is still open, and then writes the manifest.
    ~KPXConsumer() override;
    KPXConsumer(KPXConsumer const&) = delete;
    KPXConsumer& operator=(KPXConsumer const&) = delete;

    /// Starts the manifest; without this call there is none. A further call starts a new one in its place.
    /// The listener takes exception events from any thread, and lives as long as the consumer.
    ITranslationEventListener* TranslationEventListener() override;
    ModelingServiceSettings const* CustomizedServices() const override;
    IsValueSpecifiedEnum SupportedExtensions(IdSet& ids) override;

    void BeginProcess(EventManager const* eventManager, IUniverse const* universe,
                      IParameterUtility const* parameterUtility) override;
    /// Finishes a package that is still open.
    void EndProcess() override;

    /// The kinds that are not named below are answered true and left out.
    using IConsumer::Consume;
    bool Consume(IMaterial* material) override;
    bool Consume(IConfig* config) override;
    bool Consume(IView* view) override;
    bool Consume(ICamera* camera) override;
    bool Consume(IAnnotationCalloutElement* element) override;
    bool Consume(IAnnotationCallout* callout) override;
    bool Consume(IExtensionGeometry* geometry) override;
    bool Consume(IPointCloud* cloud) override;
    bool Consume(IPolygonMesh* mesh) override;
    bool Consume(ISketch* sketch) override;
    bool Consume(ICurve* curve) override;
    bool Consume(IPoint* point) override;
    bool Consume(IGroup* group) override;
    bool Consume(ILayer* layer) override;
    bool Consume(IMaterialTexture* texture) override;
    bool Consume(IRenderStyle* style) override;
    bool Consume(IFile* file) override;
    bool Consume(IAssembly* assembly) override;
    bool Consume(IInstance* instance) override;
    bool Consume(IPart* part) override;
    bool Consume(IGeometricSet* set) override;

private:
    std::unique_ptr<KPXConsumerImpl> impl_;
};

} // namespace QMX
