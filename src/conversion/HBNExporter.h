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

    /// Hands over an object, and for an assembly or a part whether it is the root of its model. An exporter
    /// that is closed answers false and does nothing; one that is open answers what its `Take` does.
    template <class... Arguments>
    bool Consume(Arguments... arguments)
    {
        if (IsClosed())
            return false;
        return Take(arguments...);
    }

    /// Whether an object with building data has been seen.
    virtual bool HasAECDomainData() const { return false; }
    virtual void SetHasAECDomainData(bool) {}

protected:
    HBNExporter() = default;

private:
    /// Whether the exporter takes no more objects.
    virtual bool IsClosed() const { return false; }

    // What an open exporter does with each kind. Only `Consume` calls these, so none is reached when closed.
    virtual bool Take(IAnnotationCalloutElement*) { return true; }
    virtual bool Take(IAnnotationCallout*) { return true; }
    virtual bool Take(IView*) { return true; }
    virtual bool Take(IPointCloud*) { return true; }
    virtual bool Take(IPoint*) { return true; }
    virtual bool Take(IGroup*) { return true; }
    virtual bool Take(ICamera*) { return true; }
    virtual bool Take(IMaterialTexture*) { return true; }
    virtual bool Take(ICurve*) { return true; }
    virtual bool Take(ISketch*) { return true; }
    virtual bool Take(IExtensionGeometry*) { return true; }
    virtual bool Take(IGeometricSet*) { return true; }
    virtual bool Take(IPolygonMesh*) { return true; }
    virtual bool Take(IFile*) { return true; }
    virtual bool Take(IAssembly*, bool /*isRootModel*/) { return true; }
    virtual bool Take(IInstance*) { return true; }
    virtual bool Take(IPart*, bool /*isRootModel*/) { return true; }

    /// The consumer hands over none of these kinds.
    virtual bool Take(IAnimation*) { return true; }
    virtual bool Take(IAssemblyFeatureOverride*) { return true; }
    virtual bool Take(ICoordSys*) { return true; }
    virtual bool Take(ILod*) { return true; }
    virtual bool Take(IWorkPlane*) { return true; }
    virtual bool Take(IWorkAxis*) { return true; }
    virtual bool Take(IWorkPoint*) { return true; }
    virtual bool Take(ILayer*) { return true; }
    virtual bool Take(IBrep*) { return true; }
};

/// An exporter of 3D scenes. Before it is handed the document's root file, it gets these two calls in order.
class HBNSceneExporter : public HBNExporter {
public:
    /// Writes the building data, and enters the scene in the manifest. The viewable id may be empty.
    virtual void AddSceneToBubbleFile(UTF16String const& viewableId) = 0;
    virtual void AddCustomPropertiesToBubbleFile(IFile const& file) = 0;
};

} // namespace QMX
