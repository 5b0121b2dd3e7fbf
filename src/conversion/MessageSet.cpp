/*
 * Keeps message keys in a hash set behind `impl_`; keys match exactly, case included, and
 * inserting one twice changes nothing.
 */
#include "qmx_kpx_consumer/MessageSet.h"

#include <boost/unordered_set.hpp>

namespace QMX {

struct MessageSetImpl {
    boost::unordered_set<std::string> keys;
};

MessageSet::MessageSet() : impl_(std::make_unique<MessageSetImpl>()) {}

MessageSet::~MessageSet() = default;

bool MessageSet::Find(UTF8String const& key)
{
    return impl_->keys.count(key.Str()) != 0;
}

void MessageSet::Insert(UTF8String const& key)
{
    impl_->keys.insert(key.Str());
}

} // namespace QMX
