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

    using HBNExporter::Consume;
    bool Consume(IAnnotationCalloutElement* element) override;
    bool Consume(IAnnotationCallout* callout) override;
    bool Consume(IPointCloud* cloud) override;
    bool Consume(IPoint* point) override;
    bool Consume(ICurve* curve) override;
    bool Consume(IGeometricSet* set) override;
    bool Consume(IPolygonMesh* mesh) override;
    bool Consume(IFile* file) override;
    bool Consume(IInstance* instance) override;
    bool Consume(IAssembly* assembly, bool isRootModel) override;
    bool Consume(IPart* part, bool isRootModel) override;

private:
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
