#pragma once

#include "pdb/Id.h"
#include "sdb/Value.h"

#include <cstddef>
#include <unordered_map>

namespace pdb {

/// Remembers under which id SQLite found a value, for those that many objects share. It knows a value only
/// by its exact kind and bits, and may forget, so a miss proves nothing: what is equal is for SQLite to say.
class ValueMemo {
public:
    Id Find(sdb::Value const& value) const;
    void Remember(sdb::Value const& value, Id id);

private:
    struct Hash {
        std::size_t operator()(sdb::Value const& value) const;
    };
    struct Identical {
        bool operator()(sdb::Value const& a, sdb::Value const& b) const;
    };

    std::unordered_map<sdb::Value, Id, Hash, Identical> ids_;
    std::size_t bytesHeld_ = 0;
};

} // namespace pdb
