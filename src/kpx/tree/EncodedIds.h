#pragma once

#include "host/Assertion.h"
#include "toolkit/IdMap.h"
#include "toolkit/ObjectIds.h"

namespace QMX {

/// The form that an object's id has in a database path.
class EncodedIds {
public:
    /// The map outlives the exporter, so that a later root finds the objects that came with an earlier one.
    EncodedIds(IdMap<UTF8String>& known, bool parseKorvelIds) : known_(known), parseKorvelIds_(parseKorvelIds)
    {}

    UTF8String Encode(std::string_view id) const { return ExporterUtil::EncodeObjectId(id, parseKorvelIds_); }

    /// Keeps the encoded form for `TranslateId`.
    void Remember(UTF8String const& id) { known_.try_emplace(id, Encode(id)); }

    /// Empty for an id that was not remembered.
    UTF8String const& TranslateId(std::string_view id) const
    {
        if (UTF8String const* const encoded = FindIn(known_, id))
            return *encoded;
        AssertionHook();
        return UTF8String::Empty();
    }

private:
    IdMap<UTF8String>& known_;
    bool parseKorvelIds_;
};

} // namespace QMX
