// For the tests of IFC models, in which an object is known by its id.
#pragma once

#include "SceneFixture.h"

#include "host/StringUtil.h"

#include <sstream>

namespace support {

class BuildingFixture : public IfcFixture {
protected:
    using Lines = std::vector<std::string>;

    /// Its name is its id, so the tree shows it as "IfcWall::north".
    source::Instance& Add(std::string const& type, std::string const& id, QMX::IdSet children = {},
                          source::IfcFacts facts = {})
    {
        return design.AddIfcObject(id, type, std::move(children), std::move(facts)).Named(id);
    }

    /// The root file, around a project that holds these objects.
    source::File& AddProject(QMX::IdSet children, source::IfcFacts facts = {})
    {
        design.AddAssembly("project", std::move(children)).AsIfc("IfcProject", std::move(facts));
        return design.AddRootFile("file", {"project"});
    }

    std::string OutlineOfProject() const { return Package().Outline(NodeOf("project")); }

    /// Only after the first conversion: the process counts the uses of each external id.
    PropertyReader::Id EntityOf(std::string const& id) const
    {
        return Db().FindByExternalId(QMX::StringUtil::ToBase64(id));
    }
    SceneNode const& NodeOf(std::string const& id) const { return *ReadScene().NodesOf(EntityOf(id)).at(0); }

    /// The object's rows as "category/name=value", in order, of those that start with the prefix.
    Lines RowsOf(std::string const& id, std::string_view prefix) const
    {
        Lines lines;
        for (PropertyRow const& row : Db().Rows(EntityOf(id))) {
            std::ostringstream line;
            line << row.category << '/' << row.name << '=';
            if (row.value.IsText())
                line << row.value.Text();
            else
                line << row.value.Number();
            if (line.str().starts_with(prefix))
                lines.push_back(line.str());
        }
        return lines;
    }

    source::PropertyBuilder& properties = design.Properties();
};

} // namespace support
