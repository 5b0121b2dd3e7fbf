#pragma once

#include "host/IdSet.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace QMX {

/// Values by occurrence path, kept as a tree of ids so that a search costs by the path and not by the map.
template <class T>
class PathMap {
public:
    /// Answers false, and keeps the earlier value, when the path has one.
    bool Insert(IdSet const& path, T value)
    {
        std::optional<T>& held = ValueOf(path);
        if (held)
            return false;
        held = std::move(value);
        return true;
    }

    void InsertOrAssign(IdSet const& path, T value) { ValueOf(path) = std::move(value); }

    bool IsEmpty() const { return nodes_.empty(); }
    void Clear() { nodes_.clear(); }

    /// Calls `visit(last, value)` for each key that equals the ids of `path` from `first` to `last`, shortest
    /// first.
    template <class Visit>
    void ForEachRun(IdSet const& path, std::size_t first, Visit visit) const
    {
        if (IsEmpty())
            return;
        Node const* node = &nodes_.front();
        for (std::size_t last = first; last < path.Size(); ++last) {
            auto const child = node->children.find(path.At(last));
            if (child == node->children.end())
                return;
            node = &nodes_[child->second];
            if (node->value)
                visit(last, *node->value);
        }
    }

private:
    struct Node {
        std::unordered_map<UTF8String, std::size_t> children;
        std::optional<T> value;
    };

    std::optional<T>& ValueOf(IdSet const& path)
    {
        if (IsEmpty())
            nodes_.emplace_back();
        std::size_t index = 0;
        for (UTF8String const& id : path) {
            index = nodes_[index].children.try_emplace(id, nodes_.size()).first->second;
            if (index == nodes_.size())
                nodes_.emplace_back();
        }
        return nodes_[index].value;
    }

    std::vector<Node> nodes_;
};

} // namespace QMX
