#include "pdb/AttributeCache.h"

#include "sdb/StringBuffer.h"

#include <cstring>
#include <functional>
#include <string_view>

namespace pdb {

namespace {

constexpr std::size_t kHashMultiplier = 0x100000001B3;

bool SameText(char const* a, char const* b)
{
    if (a == nullptr || b == nullptr)
        return !sdb::IsGiven(a) && !sdb::IsGiven(b);
    return std::strcmp(a, b) == 0;
}

} // namespace

void AttributeCache::Add(Id id, AttributeDef const& def)
{
    OwnedAttributeDef const& owned = owned_.emplace_back(def);
    ids_[owned.View()] = id;
    definitions_[id] = &owned;
}

Id AttributeCache::Find(AttributeDef const& def) const
{
    auto const found = ids_.find(def);
    return found != ids_.end() ? found->second : 0;
}

OwnedAttributeDef const* AttributeCache::Definition(Id id) const
{
    auto const found = definitions_.find(id);
    return found != definitions_.end() ? found->second : nullptr;
}

std::size_t AttributeCache::Hash::operator()(AttributeDef const& def) const
{
    std::size_t hash = 0;
    auto const mix = [&](auto part) { hash = (hash ^ static_cast<std::size_t>(part)) * kHashMultiplier; };
    for (char const* const text : {def.name, def.category, def.data_type_context, def.description,
                                   def.display_name, def.brask_parameter})
        mix(sdb::IsGiven(text) ? std::hash<std::string_view>()(text) : 0);
    mix(def.data_type);
    mix(def.flags);
    mix(def.display_precision);
    return hash;
}

bool AttributeCache::Equal::operator()(AttributeDef const& a, AttributeDef const& b) const
{
    return a.data_type == b.data_type && a.flags == b.flags && a.display_precision == b.display_precision &&
           SameText(a.name, b.name) && SameText(a.category, b.category) &&
           SameText(a.data_type_context, b.data_type_context) && SameText(a.description, b.description) &&
           SameText(a.display_name, b.display_name) && SameText(a.brask_parameter, b.brask_parameter);
}

} // namespace pdb
