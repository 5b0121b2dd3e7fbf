/*
 * Gathers overrides in `open_` and moves the finished set to the end of the list it was given.
 * Whether `open_` holds a value is the sole record that a set has been begun.
 */
#include "package/OverrideSetWriterStream.h"

namespace zantrell::nimbrel::package {

void OverrideSetWriterStream::beginSet()
{
    open_.emplace();
}

bool OverrideSetWriterStream::endSet(std::uint32_t& index)
{
    if (!open_)
        return false;
    // Taken before the set is added, so the first set in an empty list gets 0.
    index = static_cast<std::uint32_t>(sets_.size());
    sets_.push_back(std::move(*open_));
    // A moved-from optional still holds a value, so without this a second `endSet` would add
    // another set.
    open_.reset();
    return true;
}

void OverrideSetWriterStream::addMaterialOverride(std::int64_t databaseId, UTF8String const& materialName)
{
    if (open_)
        open_->materials.push_back({databaseId, materialName});
}

void OverrideSetWriterStream::setDefaultFlags(OverrideFlags flags)
{
    if (open_)
        open_->defaultFlags = flags;
}

void OverrideSetWriterStream::addFlagOverride(std::int64_t databaseId, OverrideFlags flags)
{
    if (open_)
        open_->flags.push_back({databaseId, flags});
}

} // namespace zantrell::nimbrel::package
