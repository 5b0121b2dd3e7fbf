/*
 * Runs a conversion, loads every package it wrote and checks the rules that hold for any scene, so
 * that a test only has to state what is special about it. Convert() fills the map of packages, and
 * the lookups by name and the outline read from it afterwards. The checks use EXPECT, so one
 * broken rule does not hide the next.
 */
#include "SceneFixture.h"

#include <stdexcept>

namespace support {
namespace {

using Link = std::pair<PropertyReader::Id, PropertyReader::Id>;

void CheckNodesHaveEntities(ScenePackage const& package)
{
    // A scene that holds nothing but its root is exempt from the check.
    bool const wasWalked = package.scene.Nodes().size() > 1;
    for (SceneNode const& node : package.scene.Nodes())
        EXPECT_TRUE(!wasWalked || node.camera || package.db.HasEntity(node.dbId)) << "node " << node.index;
}

void CheckLinksMirror(PropertyReader const& db)
{
    // Both lists hold the parent first, so after sorting they must be equal. Duplicates stay in,
    // so a link stored twice on one side only is noticed.
    std::vector<Link> down;
    std::vector<Link> up;
    for (auto const& entry : db.Entities()) {
        PropertyReader::Id const entity = entry.first;
        for (PropertyReader::Id const child : db.Children(entity))
            down.emplace_back(entity, child);
        for (PropertyReader::Id const parent : db.Parents(entity)) {
            up.emplace_back(parent, entity);
            EXPECT_NE(parent, entity);
        }
    }
    std::ranges::sort(down);
    std::ranges::sort(up);
    EXPECT_EQ(down, up);
}

void CheckExists(std::filesystem::path const& file)
{
    EXPECT_TRUE(is_regular_file(file)) << file;
}

} // namespace

PropertyReader::Id ScenePackage::Entity(std::string const& name) const
{
    std::vector<PropertyReader::Id> const found = db.FindAllByName(name);
    // Throwing with the outline shows what the scene does contain, and no test goes on with an
    // arbitrary match.
    if (found.size() != 1)
        throw std::runtime_error(std::to_string(found.size()) + " entities are named " + name + " in " +
                                 Outline());
    return found.front();
}

SceneNode const& ScenePackage::Node(std::string const& name) const
{
    return *scene.NodesOf(Entity(name)).at(0);
}

std::string ScenePackage::Outline(SceneNode const& parent) const
{
    std::string text;
    for (SceneNode const* const node : parent.children) {
        if (node->camera)
            continue;
        text += text.empty() ? "" : ", ";
        text += node->visible ? "" : "-";
        // Comparing entities rather than names keeps a child that merely has its parent's name
        // apart from one that shares its entity.
        text += node->dbId == parent.dbId ? "=" : db.Name(node->dbId);
        if (!node->children.empty())
            text += "(" + Outline(*node) + ")";
    }
    return text;
}

void SceneFixture::Convert(std::string const& status)
{
    // Drops the results of the previous run, so references taken from Package() before this call
    // are no longer valid.
    packages_.clear();
    conversion.Run(design);

    // Without a listener the manifest is not checked, but the packages below still are.
    if (conversion.host.askForListener) {
        EXPECT_EQ(ReadManifest().status, status) << testing::PrintToString(ReadManifest().AllMessages());
        for (std::string const& urn : ReadManifest().Urns())
            CheckExists(conversion.outputFolder / urn);
    }

    // Packages are numbered from 1, and the first missing folder ends the search. One without a
    // database is passed over, and asking for it with Package() throws.
    for (int number = 1; exists(conversion.PackageFolder(number)); ++number) {
        if (!exists(conversion.PackageFolder(number) / "properties.db"))
            continue;
        ScenePackage const& package =
            packages_.try_emplace(number, conversion.PackageFolder(number)).first->second;
        CheckNodesHaveEntities(package);
        CheckLinksMirror(package.db);
        std::ranges::for_each(package.scene.ListedFiles(), CheckExists);
    }
}

std::vector<QMX::FileErrorCodeEnum> SceneFixture::FileErrors() const
{
    std::vector<QMX::FileErrorCodeEnum> codes;
    for (QMX::FileException const& exception : conversion.Events().fileExceptions)
        codes.push_back(exception.ErrorCode());
    return codes;
}

} // namespace support
