// A design held in memory, and the builder that describes it:
//
//     source::Design design;
//     design.AddColor("red", {255, 0, 0});
//     design.AddBox("box").WithStyle("red");
//     design.AddPart("block", {"box"}).WithProperty(design.Properties().Single("Mass", 2.5));
//     design.AddInstance("left", "block").Moved({-2, 0, 0});
//     design.AddAssembly("machine", {"left"}).Named("Machine");
//     design.AddRootFile("file", {"machine"}).InUnit(QMX::UnitTypeEnum::Meter);
//     source::Stream(design, consumer);
#pragma once

#include "host/Events.h"
#include "source/Appearance.h"
#include "source/Bodies.h"
#include "source/PropertyBuilder.h"
#include "source/Structure.h"
#include "source/Universe.h"
#include "source/Views.h"

namespace source {

/// In an IFC design every body starts out as an "IfcShapeRepresentation".
enum class Format { Other, Ifc };

/// Owns its objects, which never move, and must outlive every consumer that it was streamed into.
/// Objects may be added in any order. Ids are not checked: they may repeat, dangle or form cycles.
class Design {
public:
    explicit Design(Format format = Format::Other) : format_(format) {}
    Design(Design const&) = delete;
    Design& operator=(Design const&) = delete;

    Mesh& AddMesh(UTF8String id, MeshData data);
    Mesh& AddBox(UTF8String id, Position const& min = {0, 0, 0}, Position const& max = {1, 1, 1});
    /// Without any piece yet.
    Curve& AddCurve(UTF8String id);
    Point& AddPoint(UTF8String id, Position const& location);
    PointCloud& AddPointCloud(UTF8String id, std::vector<Position> points);

    Part& AddPart(UTF8String id, IdSet children = {});
    Assembly& AddAssembly(UTF8String id, IdSet children = {});
    Instance& AddInstance(UTF8String id, UTF8String childId);
    /// A file that the document refers to.
    File& AddFile(UTF8String id, IdSet children = {});
    File& AddRootFile(UTF8String id, IdSet children = {});
    /// An instance of that IFC type, of a new assembly whose id is `id` followed by "/assembly".
    Instance& AddIfcObject(UTF8String id, UTF8String type, IdSet children = {}, IfcFacts facts = {});

    GeometricSet& AddSet(UTF8String id, IdSet children = {});
    Sketch& AddSketch(UTF8String id, IdSet curveIds);
    ExtensionGeometry& AddExtensionGeometry(UTF8String id, IdSet children);
    Callout& AddCallout(UTF8String id, IdSet elementIds);
    CalloutElement& AddCalloutElement(UTF8String id, IdSet children);
    Group& AddGroup(UTF8String id, IdSet memberIds = {});
    /// Its name is its id until it is given another.
    Layer& AddLayer(UTF8String id, std::int32_t index, IdSet memberIds = {});
    Configuration& AddConfiguration(UTF8String id, std::optional<QMX::ConfigTypeEnum> type, IdSet children);

    Style& AddStyle(UTF8String id, StyleFacts facts = {});
    Style& AddColor(UTF8String id, QMX::Color diffuse);
    Texture& AddTexture(UTF8String id, TextureFacts facts);
    Decal& AddDecal(UTF8String id, TextureFacts facts);
    Material& AddMaterial(UTF8String id);

    Camera& AddCamera(UTF8String id, CameraFacts const& facts = {});
    View& AddView(UTF8String id, IdSet cameraIds = {});

    /// Any other object: `Add<Opaque<QMX::ILight>>("lamp")`, or a class of the caller's own.
    template <class T, class... Arguments>
    T& Add(Arguments&&... arguments)
    {
        return static_cast<T&>(
            *objects_.emplace_back(std::make_unique<T>(std::forward<Arguments>(arguments)...)));
    }

    /// Something that went wrong while the design was read. It is posted before the first object.
    void AddProblem(QMX::Exception const& exception) { problems_.emplace_back(exception); }

    PropertyBuilder& Properties() { return properties_; }
    source::Universe& Universe() { return universe_; }
    ParameterUtility& Parameters() { return parameters_; }
    QMX::EventManager& Events() { return events_; }

    /// In the order in which they were added.
    std::vector<std::unique_ptr<QMX::IObject>> const& Objects() { return objects_; }
    std::vector<QMX::ExceptionEvent> const& Problems() const { return problems_; }

private:
    template <class Body>
    Body& AsBody(Body& body) const;

    Format format_;
    std::vector<std::unique_ptr<QMX::IObject>> objects_;
    std::vector<QMX::ExceptionEvent> problems_;
    source::Universe universe_;
    PropertyBuilder properties_{universe_.database};
    ParameterUtility parameters_;
    QMX::EventManager events_;
};

} // namespace source
