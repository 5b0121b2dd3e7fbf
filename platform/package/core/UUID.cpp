/*
 * Draws random identifiers with Boost and formats them as text, copying the sixteen bytes in order
 * between the class's array and Boost's type.
 */
#include "package/core/UUID.h"

#include <boost/uuid/random_generator.hpp>
#include <boost/uuid/uuid_io.hpp>

#include <algorithm>

namespace zantrell::nimbrel::core {

UUID UUID::random()
{
    UUID result;
    std::ranges::copy(boost::uuids::random_generator()(), result.bytes_.begin());
    return result;
}

string::UTF8String UUID::toString() const
{
    boost::uuids::uuid value{};
    std::ranges::copy(bytes_, value.begin());
    return boost::uuids::to_string(value);
}

} // namespace zantrell::nimbrel::core
