#include "host/PropertyDatabase.h"

namespace QMX {

IProperty const* PropertyDatabase::FindProperty(std::string_view id) const
{
    return slots_[SlotOf(id, HashUtil::AStringHash()(id))].property;
}

bool PropertyDatabase::AddProperty(std::unique_ptr<IProperty> property)
{
    if (!property)
        return false;
    if (2 * Size() >= slots_.size())
        Grow();

    std::size_t const hash = HashUtil::AStringHash()(property->Id());
    Slot& slot = slots_[SlotOf(property->Id(), hash)];
    if (slot.property)
        return false;
    slot = {hash, properties_.emplace_back(std::move(property)).get()};
    return true;
}

/// The slot that holds the id, or the free one where it belongs. The number of slots is a power of two.
std::size_t PropertyDatabase::SlotOf(std::string_view id, std::size_t hash) const
{
    std::size_t const mask = slots_.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        Slot const& slot = slots_[index];
        if (!slot.property || (slot.hash == hash && slot.property->Id() == id))
            return index;
    }
}

void PropertyDatabase::Grow()
{
    for (Slot const& slot : std::exchange(slots_, std::vector<Slot>(2 * slots_.size())))
        if (slot.property)
            slots_[SlotOf(slot.property->Id(), slot.hash)] = slot;
}

} // namespace QMX
