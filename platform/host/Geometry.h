// Bodies, other than meshes and curves.
#pragma once

#include "host/Object.h"

namespace QMX {

/// A mesh, a curve, a point, a point cloud, an extension geometry or a B-rep.
class IGeometry : public IPlacedObject {
public:
    static constexpr KindRange<ObjectKind> kKinds{ObjectKind::PolygonMesh, ObjectKind::Brep};

    /// The tolerances to which the body was made; 0 for an exact one.
    virtual double SurfaceTolerance() const { return 0; }
    virtual double NormalTolerance() const { return 0; }
    virtual double CurveTolerance() const { return 0; }

    /// False when something outside the body, such as its layer, hides it.
    virtual bool IsNetVisible() const { return true; }
};

class IPoint : public ObjectOfKind<IPoint, IGeometry, ObjectKind::Point> {
public:
    virtual Position Location() const = 0;
};

class IPointCloud : public ObjectOfKind<IPointCloud, IGeometry, ObjectKind::PointCloud> {
public:
    virtual std::size_t PointCount() const = 0;
    /// Writes nothing for an index past the end.
    virtual void Point(std::size_t index, double& x, double& y, double& z) const = 0;

    Position PointAt(std::size_t index) const
    {
        Position position;
        Point(index, position.x, position.y, position.z);
        return position;
    }
};

/// Several bodies that count as one.
class IExtensionGeometry : public ObjectOfKind<IExtensionGeometry, IGeometry, ObjectKind::ExtensionGeometry> {
public:
    virtual IdSet const& ChildIds() const = 0;
};

class IBrep : public ObjectOfKind<IBrep, IGeometry, ObjectKind::Brep> {};

} // namespace QMX
