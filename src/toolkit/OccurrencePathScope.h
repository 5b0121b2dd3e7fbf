#pragma once

#include "host/IdSet.h"

namespace QMX {

/// Extends a path by one id while it lives. A path that holds the id already stays as it is.
class [[nodiscard]] OccurrencePathScope {
public:
    OccurrencePathScope(IdSet& path, UTF8String const& id)
        : path_(path), appended_(path.AddWithUniquenessCheck(id))
    {}
    ~OccurrencePathScope()
    {
        if (appended_)
            path_.Delete(path_.Size() - 1);
    }
    OccurrencePathScope(OccurrencePathScope const&) = delete;
    OccurrencePathScope& operator=(OccurrencePathScope const&) = delete;

private:
    IdSet& path_;
    bool appended_;
};

} // namespace QMX
