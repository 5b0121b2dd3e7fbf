#pragma once

#include "kpx/tree/Fragment.h"
#include "kpx/tree/WalkPosition.h"

#include "toolkit/ObjectRegistry.h"

namespace QMX {

class BodyMap;
class BodyWriter;
class FragmentRows;
class GeometryNodes;
class ViewpointWriter;
class VisibilityFacts;

/// Places bodies in the tree. All the geometry nodes of one occurrence of a body share an entity.
class FragmentWriter {
public:
    FragmentWriter(ObjectRegistry const& registry, BodyMap& bodies, BodyWriter& bodyWriter,
                   VisibilityFacts const& visibility, GeometryNodes& nodes, FragmentRows& rows,
                   ViewpointWriter& viewpoints)
        : registry_(registry), bodies_(bodies), bodyWriter_(bodyWriter), visibility_(visibility),
          nodes_(nodes), rows_(rows), viewpoints_(viewpoints)
    {}

    /// Does nothing for a body that has not been written, or that the design hides there.
    void AddGeometryFragment(UTF8String const& bodyId, WalkPosition const& at,
                             FragmentOptions const& options = {});

    /// Writes the body first if need be. False for an object that is no mesh, curve, point or point cloud.
    bool AddBody(IObject const& object, WalkPosition const& at, FragmentOptions const& options = {});
    /// As `AddBody`. An id that is not registered is taken for that of a body which was written on arrival.
    void AddBodyById(UTF8String const& id, WalkPosition const& at, FragmentOptions const& options = {});

    bool HasWrittenFragment() const { return fragmentWritten_; }

private:
    /// A grouped body, the placeholder of a group, takes the entity of the node that it is under.
    void Write(Fragment const& fragment, WalkPosition const& at);
    /// Within the fragment's entity level.
    void Place(Fragment const& fragment, WalkPosition const& at);

    ObjectRegistry const& registry_;
    BodyMap& bodies_;
    BodyWriter& bodyWriter_;
    VisibilityFacts const& visibility_;
    GeometryNodes& nodes_;
    FragmentRows& rows_;
    ViewpointWriter& viewpoints_;
    bool fragmentWritten_ = false;
};

} // namespace QMX
