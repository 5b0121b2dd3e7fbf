// A manifest as read back from "bubble.json".
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace support {

struct ManifestMessage {
    std::string type; ///< "warning" or "error".
    std::string id, text, argument;

    friend bool operator==(ManifestMessage const&, ManifestMessage const&) = default;
    friend std::ostream& operator<<(std::ostream& out, ManifestMessage const& message);
};

/// A text that the node does not have is empty.
struct ManifestNode {
    std::string type, guid, name, role, status, urn, mime, viewableId, progress;
    bool useAsDefault = false;
    nlohmann::json camera; ///< Null for none.
    std::vector<ManifestMessage> messages;
    std::vector<ManifestNode> children;

    /// The nodes of a type ("folder", "geometry3d", "geometry2d", "view3d", "resource") at any depth below.
    std::vector<ManifestNode const*> All(std::string const& nodeType) const;
    /// The first node of that type and name at any depth below. Throws when there is none.
    ManifestNode const& Find(std::string const& nodeType, std::string const& nodeName) const;
    /// The child that is a resource of that role; null when there is none.
    ManifestNode const* Resource(std::string const& resourceRole) const;

    /// Of this node and all below it.
    std::vector<ManifestMessage> AllMessages() const;
    /// The URN of every resource below.
    std::vector<std::string> Urns() const;
};

struct ManifestProperty {
    std::string name, value, category;
};

struct Manifest : ManifestNode {
    /// Takes the file, or the folder that holds it. Throws when it is missing or is not JSON.
    explicit Manifest(std::filesystem::path const& path);

    std::optional<std::string> Property(std::string const& category, std::string const& propertyName) const;

    std::vector<ManifestProperty> properties;
};

} // namespace support
