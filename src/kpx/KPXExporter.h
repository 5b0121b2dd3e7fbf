#pragma once

#include "conversion/FailureReporter.h"
#include "conversion/HBNExporter.h"
#include "conversion/PackageFolder.h"

#include <memory>

namespace QMX {

class BubbleFileWriter;
class IModel;
class IObject;
class IParameterUtility;
class IPlacedObject;
struct SceneWriters;

/// Writes one 3D scene: its package, its property database and the files beside them.
///
/// Bodies are written as they arrive, and other objects are only noted. The tree is built when the root
/// comes; that call throws `GeneralException` for a reference that cannot be resolved.
class KPXExporter final : public HBNSceneExporter {
public:
    /// Throws `GeneralException` when the package's folder cannot be made. The parameter utility may be null.
    explicit KPXExporter(ConsumerContext& context, IParameterUtility const* parameterUtility = nullptr);
    ~KPXExporter() override;

    bool HasAECDomainData() const override;
    void SetHasAECDomainData(bool has) override;

    void AddSceneToBubbleFile(UTF16String const& viewableId) override;
    void AddCustomPropertiesToBubbleFile(IFile const& file) override;

    UTF16String const& OutputFolder() const { return folder_.OutputFolder(); }

    /// Starts the scene afresh in the same folder. What has been consumed so far is forgotten. When this
    /// throws, the exporter is left closed.
    void ReopenPackage();

    /// Finishes as much as can be, and reports each file that is not whole. Until it is reopened, the
    /// exporter then answers false to the objects that it takes and to `HasAECDomainData`, writes no file
    /// and enters no scene in the manifest.
    void Close() noexcept;

private:
    bool IsClosed() const override { return !scene_; }

    bool Take(IAnnotationCalloutElement* element) override;
    bool Take(IAnnotationCallout* callout) override;
    bool Take(IView* view) override;
    bool Take(IPointCloud* cloud) override;
    bool Take(IPoint* point) override;
    bool Take(IGroup* group) override;
    bool Take(ICamera* camera) override;
    bool Take(IMaterialTexture* texture) override;
    bool Take(ICurve* curve) override;
    bool Take(ISketch* sketch) override;
    bool Take(IExtensionGeometry* geometry) override;
    bool Take(IGeometricSet* set) override;
    bool Take(IPolygonMesh* mesh) override;
    bool Take(IFile* file) override;
    bool Take(IAssembly* assembly, bool isRootModel) override;
    bool Take(IInstance* instance) override;
    bool Take(IPart* part, bool isRootModel) override;

    void Initialize();
    void ProcessDocumentRoot(IFile const& file);
    bool ProcessPartRoot(IModel const& root);
    void AddModelToBubbleFile(IModel const& root);

    /// These answer the host: false, since the walk needs the object, or true for null.
    bool ConsumeExtensionData(IObject const* object);
    bool ConsumeBodyContainer(IPlacedObject* container);
    bool ConsumeComponent(IModel const& component, bool isRootModel);

    ConsumerContext& context_;
    IParameterUtility const* parameterUtility_;
    /// May be null.
    BubbleFileWriter* manifest_;
    PackageFolder folder_;
    FailureReporter failures_;
    /// Null once closed, and after a reopening that threw.
    std::unique_ptr<SceneWriters> scene_;
};

} // namespace QMX
