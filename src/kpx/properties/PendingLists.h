// What extension data says about objects that have no entity yet.
#pragma once

#include "extension_data/Attributes.h"
#include "pdb/Id.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace QMX {

struct AssociativeObjectRecord {
    using ScopeType = KPXConsumerExtensionData::ObjectScopeTypeEnum;

    explicit AssociativeObjectRecord(KPXConsumerExtensionData::ExtendedAssociativeObject const& object)
        : AssociativeObjectRecord(object.Id(), object.Name(), object.IsExtendedAssociativeTable(),
                                  object.ScopeType())
    {}
    AssociativeObjectRecord(UTF8String objectId, UTF8String objectName, bool table, ScopeType scope)
        : id(std::move(objectId)), name(std::move(objectName)), scopeType(scope), isTable(table)
    {}

    bool IsGlobal() const { return scopeType == ScopeType::Global; }

    UTF8String id;
    UTF8String name;
    ScopeType scopeType;
    bool isTable;
};

using ReferenceRecord = KPXConsumerExtensionData::ExtendedAssociativeReference;

struct AttributeValueRecord {
    std::int32_t attributeKey;
    pdb::Id valueId;
};

/// Whom a list describes: the object that carries the data, or one of that object's associative objects.
struct PendingKey {
    std::string_view objectId;
    /// The object's id again, or the id of the associative object.
    std::string_view scopeId;

    friend bool operator==(PendingKey const&, PendingKey const&) = default;
};

template <class Record>
class PendingLists {
public:
    /// Replaces an earlier list.
    void Set(PendingKey key, std::vector<Record> records)
    {
        lists_.insert_or_assign(OwnedKey{key.objectId, key.scopeId}, std::move(records));
    }

    /// Null when there is none.
    std::vector<Record>* Find(PendingKey key)
    {
        // Most models have no such data, and every node asks.
        auto const found = lists_.empty() ? lists_.end() : lists_.find(key);
        return found != lists_.end() ? &found->second : nullptr;
    }

private:
    struct OwnedKey {
        UTF8String objectId;
        UTF8String scopeId;

        operator PendingKey() const { return {objectId, scopeId}; }
    };

    struct Hash {
        using is_transparent = void;
        std::size_t operator()(PendingKey key) const
        {
            HashUtil::AStringHash const hash;
            return hash(key.objectId) * 31 + hash(key.scopeId);
        }
    };

    struct Equal {
        using is_transparent = void;
        bool operator()(PendingKey a, PendingKey b) const { return a == b; }
    };

    std::unordered_map<OwnedKey, std::vector<Record>, Hash, Equal> lists_;
};

} // namespace QMX
