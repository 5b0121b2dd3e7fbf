#pragma once

#include "host/Strings.h"
#include "qmx_kpx_consumer/Export.h"

#include <memory>

namespace QMX {

struct MessageSetImpl;

/// The messages that a manifest already has. A key is a message's id followed directly by its argument.
class QMX_KPX_EXPORT MessageSet {
public:
    MessageSet();
    ~MessageSet();
    MessageSet(MessageSet const&) = delete;
    MessageSet& operator=(MessageSet const&) = delete;

    bool Find(UTF8String const& key);
    void Insert(UTF8String const& key);

private:
    std::unique_ptr<MessageSetImpl> impl_;
};

} // namespace QMX
