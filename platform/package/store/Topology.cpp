/*
 * Writes the faces and edges as one JSON object with the arrays `faces` and `edges`, both filled
 * by the same element writer; without any element the text is empty rather than an empty object.
 */
#include "package/store/Topology.h"

#include "package/io/JsonWriter.h"

namespace zantrell::nimbrel::package {

namespace {

void WriteElement(JsonWriter& json, TopologyElement const& element)
{
    json.Member("name", element.name).Member("vertices", element.vertices);
    // An element without an exact shape gets no `shape` key at all.
    if (!element.shape)
        return;
    AnalyticShape const& shape = *element.shape;
    json.Key("shape").BeginObject().Member("type", shape.type);
    json.Member("point", shape.point)
        .Member("direction", shape.direction)
        .MemberIfSet("radius", shape.radius);
    json.EndObject();
}

} // namespace

std::string Topology::ToJson() const
{
    if (faces.empty() && edges.empty())
        return {};

    JsonWriter json;
    auto const writeElement = [&](TopologyElement const& element) { WriteElement(json, element); };
    json.BeginObject().Objects("faces", faces, writeElement).Objects("edges", edges, writeElement);
    return json.EndObject().Text();
}

} // namespace zantrell::nimbrel::package
