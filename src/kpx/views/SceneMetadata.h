#pragma once

#include "host/Structure.h"
#include "host/Universe.h"
#include "package/Metadata.h"

#include <optional>

namespace QMX {

class EventManager;

/// Fills in what holds for a scene as a whole: its unit, which way it stands, and where on the earth.
/// An operation that reads an object's extension data does nothing when the object carries none.
class SceneMetadata {
public:
    /// The universe and the event manager may be null.
    SceneMetadata(zantrell::nimbrel::package::Metadata& metadata, IUniverse const* universe,
                  EventManager const* eventManager)
        : metadata_(metadata), universe_(universe), eventManager_(eventManager)
    {}

    /// A unit without a name leaves it unset.
    void WriteDistanceUnit(UnitTypeEnum documentUnit);

    /// The universe's up, front and north. Warns when it has to make up a front that suits the up vector.
    void WriteWorldVectors();
    void SetWorldVectors(Vector const& up, Vector const& front);
    void SetZUp();
    /// None unless the universe gives one.
    std::optional<Vector> UniverseUpVector() const;

    void SetDefaultCamera(std::uint32_t nodePathId);
    void ApplyNavigationHint(IObject const& root);
    void ApplyRenderEnvironment(IObject const& root);
    void ApplyGeolocation(IObject const& root);

    /// From a top-level assembly. Its map conversion holds for the north vector and for later assemblies too.
    void WriteReferencePointTransform(IModel const& assembly);

private:
    /// Empty when the universe gives none.
    ViewingData Viewing() const;
    void MakeFrontOrthogonalTo(Vector const& up);

    zantrell::nimbrel::package::Metadata& metadata_;
    IUniverse const* universe_;
    EventManager const* eventManager_;
    std::optional<Matrix3d> mapConversion_;
};

} // namespace QMX
