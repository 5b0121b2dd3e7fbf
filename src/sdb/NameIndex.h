#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace sdb {

/// The position of a column or table that does not exist.
constexpr int kNoPosition = -1;

/// Finds a position by its exact name. A repeated name keeps its first position.
class NameIndex {
public:
    void Add(char const* name, int position) { positions_.emplace(name, position); }

    int Find(char const* name) const
    {
        if (name == nullptr)
            return kNoPosition;
        auto const found = positions_.find(std::string_view(name));
        return found != positions_.end() ? found->second : kNoPosition;
    }

private:
    std::map<std::string, int, std::less<>> positions_;
};

} // namespace sdb
