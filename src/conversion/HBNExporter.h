#pragma once

#include "host/ObjectVisitor.h"
#include "host/Strings.h"

namespace QMX {

/// Writes one package. The consumer creates an exporter for the first object that needs one, and destroys it
/// right after handing it a root. The destructor finishes the output, and never throws.
///
/// Objects are borrowed. Each answer goes to the host unchanged, and false is no failure.
class HBNExporter {
public:
    virtual ~HBNExporter() = default;
    HBNExporter(HBNExporter const&) = delete;
    HBNExporter& operator=(HBNExporter const&) = delete;

    virtual bool Consume(IAnnotationCalloutElement*) { return true; }
    virtual bool Consume(IAnnotationCallout*) { return true; }
    virtual bool Consume(IView*) { return true; }
    virtual bool Consume(IPointCloud*) { return true; }
    virtual bool Consume(IPoint*) { return true; }
    virtual bool Consume(IGroup*) { return true; }
    virtual bool Consume(ICamera*) { return true; }
    virtual bool Consume(IMaterialTexture*) { return true; }
    virtual bool Consume(ICurve*) { return true; }
    virtual bool Consume(ISketch*) { return true; }
    virtual bool Consume(IExtensionGeometry*) { return true; }
    virtual bool Consume(IGeometricSet*) { return true; }
    virtual bool Consume(IPolygonMesh*) { return true; }
    virtual bool Consume(IFile*) { return true; }
    virtual bool Consume(IAssembly*, bool /*isRootModel*/) { return true; }
    virtual bool Consume(IInstance*) { return true; }
    virtual bool Consume(IPart*, bool /*isRootModel*/) { return true; }

    /// The consumer hands over none of these kinds.
    virtual bool Consume(IAnimation*) { return true; }
    virtual bool Consume(IAssemblyFeatureOverride*) { return true; }
    virtual bool Consume(ICoordSys*) { return true; }
    virtual bool Consume(ILod*) { return true; }
    virtual bool Consume(IWorkPlane*) { return true; }
    virtual bool Consume(IWorkAxis*) { return true; }
    virtual bool Consume(IWorkPoint*) { return true; }
    virtual bool Consume(ILayer*) { return true; }
    virtual bool Consume(IBrep*) { return true; }

    /// Whether an object with building data has been seen.
    virtual bool HasAECDomainData() const { return false; }
    virtual void SetHasAECDomainData(bool) {}

protected:
    HBNExporter() = default;
};

/// An exporter of 3D scenes. Before it is handed the document's root file, it gets these two calls in order.
class HBNSceneExporter : public HBNExporter {
public:
    /// Writes the building data, and enters the scene in the manifest. The viewable id may be empty.
    virtual void AddSceneToBubbleFile(UTF16String const& viewableId) = 0;
    virtual void AddCustomPropertiesToBubbleFile(IFile const& file) = 0;
};

} // namespace QMX
