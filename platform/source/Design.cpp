/*
 * Builds each kind of object for a design and hands back a reference to it, so that calls can be
 * chained. The methods end in the Add template, which appends the new object to the list that
 * Objects() shows; ids and child sets are moved along on the way. Meshes, curves, points and point
 * clouds also pass through AsBody, which gives them their IFC type in an IFC design. A few methods
 * build on others to make a box, a root file, an IFC object or a plain color.
 */
#include "source/Design.h"

namespace source {

// Returns the body it was given, by reference in both cases, so nothing is copied. The template is
// defined here and not in the header, so it can be used only by the methods in this file.
template <class Body>
Body& Design::AsBody(Body& body) const
{
    return format_ == Format::Ifc ? body.AsIfc("IfcShapeRepresentation") : body;
}

Mesh& Design::AddMesh(UTF8String id, MeshData data)
{
    return AsBody(Add<Mesh>(std::move(id), std::move(data)));
}

// Goes through AddMesh, so a box gets its IFC type in the same way as any other mesh.
Mesh& Design::AddBox(UTF8String id, Position const& min, Position const& max)
{
    return AddMesh(std::move(id), BoxShape(min, max));
}

Curve& Design::AddCurve(UTF8String id)
{
    return AsBody(Add<Curve>(std::move(id)));
}

Point& Design::AddPoint(UTF8String id, Position const& location)
{
    return AsBody(Add<Point>(std::move(id), location));
}

PointCloud& Design::AddPointCloud(UTF8String id, std::vector<Position> points)
{
    return AsBody(Add<PointCloud>(std::move(id), std::move(points)));
}

Part& Design::AddPart(UTF8String id, IdSet children)
{
    return Add<Part>(std::move(id), std::move(children));
}

Assembly& Design::AddAssembly(UTF8String id, IdSet children)
{
    return Add<Assembly>(std::move(id), std::move(children));
}

Instance& Design::AddInstance(UTF8String id, UTF8String childId)
{
    return Add<Instance>(std::move(id), std::move(childId));
}

File& Design::AddFile(UTF8String id, IdSet children)
{
    return Add<File>(std::move(id), std::move(children));
}

// An ordinary file in the list of objects; only the mark set by AsDocumentRoot sets it apart from
// one made by AddFile.
File& Design::AddRootFile(UTF8String id, IdSet children)
{
    return AddFile(std::move(id), std::move(children)).AsDocumentRoot();
}

Instance& Design::AddIfcObject(UTF8String id, UTF8String type, IdSet children, IfcFacts facts)
{
    // The assembly must be made first, while id still holds its text, because the next statement
    // moves it away. For the id "wall" this adds "wall/assembly", which takes the children.
    Assembly const& assembly = AddAssembly(id + "/assembly", std::move(children));
    // The instance refers to the assembly by id and is the one that carries the IFC type and
    // facts. It comes right after the assembly in the list of objects.
    return AddInstance(std::move(id), assembly).AsIfc(std::move(type), std::move(facts));
}

GeometricSet& Design::AddSet(UTF8String id, IdSet children)
{
    return Add<GeometricSet>(std::move(id), std::move(children));
}

Sketch& Design::AddSketch(UTF8String id, IdSet curveIds)
{
    return Add<Sketch>(std::move(id), std::move(curveIds));
}

ExtensionGeometry& Design::AddExtensionGeometry(UTF8String id, IdSet children)
{
    return Add<ExtensionGeometry>(std::move(id), std::move(children));
}

Callout& Design::AddCallout(UTF8String id, IdSet elementIds)
{
    return Add<Callout>(std::move(id), std::move(elementIds));
}

CalloutElement& Design::AddCalloutElement(UTF8String id, IdSet children)
{
    return Add<CalloutElement>(std::move(id), std::move(children));
}

Group& Design::AddGroup(UTF8String id, IdSet memberIds)
{
    return Add<Group>(std::move(id), std::move(memberIds));
}

Layer& Design::AddLayer(UTF8String id, std::int32_t index, IdSet memberIds)
{
    Layer& layer = Add<Layer>(std::move(id), index, std::move(memberIds));
    // The id was moved into the layer, so the name has to be read back from there.
    return layer.Named(layer.Id());
}

Configuration& Design::AddConfiguration(UTF8String id, std::optional<QMX::ConfigTypeEnum> type,
                                        IdSet children)
{
    return Add<Configuration>(std::move(id), type, std::move(children));
}

Style& Design::AddStyle(UTF8String id, StyleFacts facts)
{
    return Add<Style>(std::move(id), std::move(facts));
}

Style& Design::AddColor(UTF8String id, QMX::Color diffuse)
{
    // Sets the diffuse color alone; the other style facts keep their defaults.
    return AddStyle(std::move(id), {.diffuse = diffuse});
}

Texture& Design::AddTexture(UTF8String id, TextureFacts facts)
{
    return Add<Texture>(std::move(id), std::move(facts));
}

Decal& Design::AddDecal(UTF8String id, TextureFacts facts)
{
    return Add<Decal>(std::move(id), std::move(facts));
}

Material& Design::AddMaterial(UTF8String id)
{
    return Add<Material>(std::move(id));
}

Camera& Design::AddCamera(UTF8String id, CameraFacts const& facts)
{
    return Add<Camera>(std::move(id), facts);
}

View& Design::AddView(UTF8String id, IdSet cameraIds)
{
    return Add<View>(std::move(id), std::move(cameraIds));
}

} // namespace source
