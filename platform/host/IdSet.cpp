/*
 * Edits and prints the ordered id list; only the checked add keeps duplicates out.
 */
#include "host/IdSet.h"

#include <ostream>

namespace QMX {

IdSet const& IdSet::Empty()
{
    // Built on first use, so static initializers in other files can call this too.
    static IdSet const empty;
    return empty;
}

bool IdSet::AddWithUniquenessCheck(UTF8String const& id)
{
    if (Contains(id))
        return false;
    ids_.push_back(id);
    return true;
}

void IdSet::Append(IdSet const& more)
{
    // By index, because `more` may be this very list.
    for (std::size_t i = 0, count = more.Size(); i < count; ++i)
        ids_.push_back(more.ids_[i]);
}

void IdSet::Delete(std::size_t index)
{
    if (index < Size())
        ids_.erase(ids_.begin() + static_cast<std::ptrdiff_t>(index));
}

std::ostream& operator<<(std::ostream& stream, IdSet const& ids)
{
    // An empty list prints as {} and two ids as {a, b}.
    stream << '{';
    for (std::size_t i = 0; i < ids.Size(); ++i)
        stream << (i == 0 ? "" : ", ") << ids.At(i);
    return stream << '}';
}

} // namespace QMX
