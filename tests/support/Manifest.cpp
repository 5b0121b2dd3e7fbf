/*
 * Parses the JSON into a tree of nodes whose root is the `Manifest` itself, and searches that
 * tree. The searches at any depth share one walk, which takes each child before its own children,
 * so results come in document order. Pointers and references they return point into the tree and
 * last only as long as it does.
 */
#include "support/Manifest.h"

#include "support/Files.h"

#include <stdexcept>

namespace support {

using nlohmann::json;

namespace {

ManifestNode ReadNode(json const& source)
{
    // A missing key gives an empty text, but a key that holds something other than a string
    // throws.
    auto const text = [&](char const* key) { return source.value(key, ""); };
    // Filled by position, so the order must follow the declaration of the members.
    ManifestNode node{text("type"), text("guid"), text("name"),       text("role"),    text("status"),
                      text("urn"),  text("mime"), text("viewableId"), text("progress")};
    node.useAsDefault = source.value("useAsDefault", false);
    node.camera = source.value("camera", json());
    // The list may be missing, but a message in it must have all four fields, or `at` throws.
    for (json const& message : source.value("messages", json::array()))
        node.messages.push_back(
            {message.at("type"), message.at("id"), message.at("text"), message.at("argument")});
    for (json const& child : source.value("children", json::array()))
        node.children.push_back(ReadNode(child));
    return node;
}

// Leaves out `node` itself. For children A and C, where A holds B, the order is A, B, C.
template <class Visit>
void ForEachBelow(ManifestNode const& node, Visit const& visit)
{
    for (ManifestNode const& child : node.children) {
        visit(child);
        ForEachBelow(child, visit);
    }
}

} // namespace

std::ostream& operator<<(std::ostream& out, ManifestMessage const& message)
{
    return out << message.type << ' ' << message.id << ": " << message.text << " (" << message.argument
               << ')';
}

std::vector<ManifestNode const*> ManifestNode::All(std::string const& nodeType) const
{
    std::vector<ManifestNode const*> found;
    ForEachBelow(*this, [&](ManifestNode const& node) {
        if (node.type == nodeType)
            found.push_back(&node);
    });
    return found;
}

ManifestNode const& ManifestNode::Find(std::string const& nodeType, std::string const& nodeName) const
{
    for (ManifestNode const* node : All(nodeType)) {
        if (node->name == nodeName)
            return *node;
    }
    throw std::runtime_error("the manifest has no " + nodeType + " named " + nodeName);
}

ManifestNode const* ManifestNode::Resource(std::string const& resourceRole) const
{
    // Looks at direct children only, unlike `All` and `Find`.
    for (ManifestNode const& child : children) {
        if (child.type == "resource" && child.role == resourceRole)
            return &child;
    }
    return nullptr;
}

std::vector<ManifestMessage> ManifestNode::AllMessages() const
{
    // Starts with the node's own messages, which the walk below does not visit.
    std::vector<ManifestMessage> all = messages;
    ForEachBelow(*this, [&](ManifestNode const& node) {
        all.insert(all.end(), node.messages.begin(), node.messages.end());
    });
    return all;
}

// A resource without a URN adds an empty string, so there is one entry for each resource.
std::vector<std::string> ManifestNode::Urns() const
{
    std::vector<std::string> urns;
    for (ManifestNode const* resource : All("resource"))
        urns.push_back(resource->urn);
    return urns;
}

Manifest::Manifest(std::filesystem::path const& path)
{
    json const document = json::parse(ReadFile(is_directory(path) ? path / "bubble.json" : path));
    // Assigns the base part only; the properties belong to the root and follow separately. Their
    // list is required, even if empty.
    ManifestNode::operator=(ReadNode(document));
    for (json const& property : document.at("properties"))
        properties.push_back({property.at("name"), property.at("value"), property.at("category")});
}

// The first match wins. No value means that the property is missing, while an empty string means
// that it is there and empty.
std::optional<std::string> Manifest::Property(std::string const& category,
                                              std::string const& propertyName) const
{
    for (ManifestProperty const& property : properties) {
        if (property.category == category && property.name == propertyName)
            return property.value;
    }
    return std::nullopt;
}

} // namespace support
