// For tests of single bodies, which find their results by geometry name.
#pragma once

#include "SceneFixture.h"

#include <stdexcept>

namespace support {

class BodyFixture : public SceneFixture {
protected:
    using SceneFixture::SceneFixture;

    /// Converts a document that has just these bodies.
    void ConvertBodies(QMX::IdSet bodies)
    {
        design.AddRootFile("file", std::move(bodies));
        Convert();
    }

    /// Throws unless exactly one node shows that geometry.
    SceneNode const& Body(std::string const& geometryName) const
    {
        std::vector<SceneNode const*> const nodes = ReadScene().GeometryNodes(geometryName);
        if (nodes.size() != 1)
            throw std::runtime_error(std::to_string(nodes.size()) + " nodes show " + geometryName);
        return *nodes[0];
    }

    SceneGeometry const& Geometry(std::string const& name) const { return Body(name).geometry.value(); }
    SceneMaterial const& Material(std::string const& geometryName) const
    {
        return *Body(geometryName).material;
    }

    std::vector<std::string> GeometryNames() const
    {
        std::vector<std::string> names;
        for (SceneNode const* node : ReadScene().GeometryNodes())
            names.push_back(node->geometry->name);
        return names;
    }
};

} // namespace support
