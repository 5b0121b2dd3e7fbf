#pragma once

#include "conversion/FailureReporter.h"
#include "conversion/HBNExporter.h"
#include "conversion/PackageFolder.h"
#include "sheet2d/SheetColors.h"
#include "sheet2d/SheetPackage.h"

namespace QMX {

class BubbleFileWriter;
class IModel;
struct ConsumerContext;

/// Turns one 2D sheet into one drawing package. Nothing is drawn before the root arrives, since the page and
/// the order of drawing depend on all of the sheet. Without a root the package has an empty canvas.
class RHZExporter final : public HBNExporter {
public:
    /// Throws `GeneralException` when the package's folder cannot be had.
    explicit RHZExporter(ConsumerContext& context);
    ~RHZExporter() override;

private:
    bool Take(IAnnotationCalloutElement* element) override;
    bool Take(IAnnotationCallout* callout) override;
    bool Take(IPointCloud* cloud) override;
    bool Take(IPoint* point) override;
    bool Take(ICurve* curve) override;
    bool Take(IGeometricSet* set) override;
    bool Take(IPolygonMesh* mesh) override;
    bool Take(IFile* file) override;
    bool Take(IInstance* instance) override;
    bool Take(IAssembly* assembly, bool isRootModel) override;
    bool Take(IPart* part, bool isRootModel) override;

    void ProcessSheet(IModel const& sheet);
    void AddSheetToBubbleFile(IModel const& sheet);

    PackageFolder folder_;
    ConsumerContext& context_;
    /// May be null.
    BubbleFileWriter* bubbleFileWriter_;
    FailureReporter failures_;
    SheetColors colors_;
    /// Opened by the constructor's body, in the folder and with the reporter above; never empty afterwards.
    std::optional<SheetPackage> package_;
};

} // namespace QMX
