#pragma once

#include "host/Strings.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace QMX {

/// An ordered list of ids, which may repeat. An occurrence path is the list from a root to an object.
/// Lists are ordered lexicographically.
class IdSet {
public:
    using value_type = UTF8String;
    using const_iterator = std::vector<UTF8String>::const_iterator;

    IdSet() = default;
    IdSet(std::initializer_list<UTF8String> ids) : ids_(ids) {}
    explicit IdSet(std::vector<UTF8String> ids) : ids_(std::move(ids)) {}

    /// An empty list that lives for ever, for queries that answer by reference.
    static IdSet const& Empty();

    std::size_t Size() const { return ids_.size(); }
    bool IsEmpty() const { return ids_.empty(); }
    const_iterator begin() const { return ids_.begin(); }
    const_iterator end() const { return ids_.end(); }

    /// These three answer the empty id where the list has none.
    UTF8String const& At(std::size_t index) const
    {
        return index < Size() ? ids_[index] : UTF8String::Empty();
    }
    UTF8String const& First() const { return At(0); }
    UTF8String const& Last() const { return At(Size() - 1); }

    /// Searches the whole list.
    bool Contains(std::string_view id) const { return std::find(begin(), end(), id) != end(); }

    /// Answers whether the id was appended. Searches the whole list.
    bool AddWithUniquenessCheck(UTF8String const& id);
    void AddWithoutUniquenessCheck(UTF8String id) { ids_.push_back(std::move(id)); }
    /// Appends all the ids, unchecked.
    void Append(IdSet const& more);
    /// Ignores an index past the end.
    void Delete(std::size_t index);
    void Clear() { ids_.clear(); }

    friend bool operator==(IdSet const&, IdSet const&) = default;
    friend std::strong_ordering operator<=>(IdSet const&, IdSet const&) = default;

private:
    std::vector<UTF8String> ids_;
};

using IdSetSet = std::vector<IdSet>;

std::ostream& operator<<(std::ostream& stream, IdSet const& ids);

} // namespace QMX

template <>
struct std::hash<QMX::IdSet> {
    std::size_t operator()(QMX::IdSet const& ids) const
    {
        std::size_t combined = 0;
        for (QMX::UTF8String const& id : ids)
            combined = combined * 31 + std::hash<QMX::UTF8String>()(id);
        return combined;
    }
};
