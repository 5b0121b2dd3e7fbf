/*
 * Maps values to ids in a hash table and keeps a running estimate of its size. Once the estimate
 * passes the budget, the next Remember empties the whole table.
 */
#include "pdb/ValueMemo.h"

#include <bit>
#include <functional>
#include <string_view>

namespace pdb {

namespace {

// A full memo starts afresh: what is really shared is back after one lookup each.
constexpr std::size_t kBudgetBytes = 8 << 20;
// A flat charge lets numbers use up the budget too: 104858 of them exceed 8 MiB.
constexpr std::size_t kBytesPerEntry = 80;

/// Empty for a value that is neither a string nor a blob.
std::string_view BytesOf(sdb::Value const& value)
{
    if (value.Kind() == sdb::ValueType::String)
        return value.AsText();
    return {value.AsBlob().data(), value.AsBlob().size()};
}

bool HasBytes(sdb::Value const& value)
{
    return value.Kind() == sdb::ValueType::String || value.Kind() == sdb::ValueType::Blob;
}

std::int64_t BitsOf(sdb::Value const& number)
{
    // Comparing bits keeps 0.0 apart from -0.0 and lets a NaN match itself.
    return number.Kind() == sdb::ValueType::Double ? std::bit_cast<std::int64_t>(number.AsDouble())
                                                   : number.AsInt64();
}

} // namespace

Id ValueMemo::Find(sdb::Value const& value) const
{
    auto const found = ids_.find(value);
    return found != ids_.end() ? found->second : 0;
}

void ValueMemo::Remember(sdb::Value const& value, Id id)
{
    if (bytesHeld_ > kBudgetBytes) {
        ids_.clear();
        bytesHeld_ = 0;
    }
    // A value already present keeps its first id.
    ids_.emplace(value, id);
    bytesHeld_ += kBytesPerEntry + BytesOf(value).size();
}

std::size_t ValueMemo::Hash::operator()(sdb::Value const& value) const
{
    // The kind is not hashed, so a string and a blob with equal bytes collide, and Identical tells
    // them apart.
    return HasBytes(value) ? std::hash<std::string_view>()(BytesOf(value))
                           : std::hash<std::int64_t>()(BitsOf(value));
}

bool ValueMemo::Identical::operator()(sdb::Value const& a, sdb::Value const& b) const
{
    return a.Kind() == b.Kind() && (HasBytes(a) ? BytesOf(a) == BytesOf(b) : BitsOf(a) == BitsOf(b));
}

} // namespace pdb
