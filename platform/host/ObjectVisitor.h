/*
 * Double dispatch over the kinds of object: AcceptVisitor in ObjectOfKind casts the object to its
 * interface and calls Visit, where overload resolution picks the function for that interface. Each
 * function does nothing by default, so a visitor ignores the kinds that it does not override. The
 * interfaces are only declared here, which lets Object.h include this header before they are
 * defined.
 */
#pragma once

namespace QMX {

class ILight;
class IMaterial;
class IGenericObject;
class IConfig;
class IView;
class ICamera;
class IAnimation;
class IAssemblyFeatureOverride;
class IAnnotationCalloutElement;
class IAnnotationCallout;
class IMaterialTexture;
class IExtensionGeometry;
class IPointCloud;
class ILod;
class IPolygonMesh;
class ICoordSys;
class IWorkPlane;
class IWorkAxis;
class IWorkPoint;
class ISketch;
class ICurve;
class IPoint;
class IRenderStyle;
class IGroup;
class IInstance;
class IAssembly;
class IFile;
class IPart;
class IGeometricSet;
class ILayer;
class IBrep;

/// A visitor overrides the kinds that it cares for; `using ObjectVisitor::Visit;` keeps the others in view.
class ObjectVisitor {
public:
    virtual ~ObjectVisitor() = default;

    // A new kind needs its own overload here: without one, its AcceptVisitor does not compile, or
    // binds to the overload of a base interface.
    virtual void Visit(ILight const&) {}
    virtual void Visit(IMaterial const&) {}
    virtual void Visit(IGenericObject const&) {}
    virtual void Visit(IConfig const&) {}
    virtual void Visit(IView const&) {}
    virtual void Visit(ICamera const&) {}
    virtual void Visit(IAnimation const&) {}
    virtual void Visit(IAssemblyFeatureOverride const&) {}
    virtual void Visit(IAnnotationCalloutElement const&) {}
    virtual void Visit(IAnnotationCallout const&) {}
    virtual void Visit(IMaterialTexture const&) {}
    virtual void Visit(IExtensionGeometry const&) {}
    virtual void Visit(IPointCloud const&) {}
    virtual void Visit(ILod const&) {}
    virtual void Visit(IPolygonMesh const&) {}
    virtual void Visit(ICoordSys const&) {}
    virtual void Visit(IWorkPlane const&) {}
    virtual void Visit(IWorkAxis const&) {}
    virtual void Visit(IWorkPoint const&) {}
    virtual void Visit(ISketch const&) {}
    virtual void Visit(ICurve const&) {}
    virtual void Visit(IPoint const&) {}
    virtual void Visit(IRenderStyle const&) {}
    virtual void Visit(IGroup const&) {}
    virtual void Visit(IInstance const&) {}
    // The defaults do not forward to a broader kind, so overriding one overload does not catch
    // sub-interfaces that have their own.
    virtual void Visit(IAssembly const&) {}
    virtual void Visit(IFile const&) {}
    virtual void Visit(IPart const&) {}
    virtual void Visit(IGeometricSet const&) {}
    virtual void Visit(ILayer const&) {}
    virtual void Visit(IBrep const&) {}
};

} // namespace QMX
