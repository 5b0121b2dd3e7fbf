// The outputs that list the (attribute, value) pairs of each object, and where each object's begin.

#include "pdb/Outputs.h"

#include "pdb/JsonText.h"
#include "pdb/Storage.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <vector>

namespace pdb {

namespace {

// Counts the entries between line breaks in the JSON arrays.
constexpr std::int64_t kEntriesPerLine = 32;

struct Pair {
    Id attribute;
    Id value;

    bool operator<(Pair const& other) const
    {
        // Attribute first, then value. SortAndPack needs the attributes ascending.
        return std::tie(attribute, value) < std::tie(other.attribute, other.value);
    }
};

/// Reads the pairs object by object. One scan along the index on the entity serves all objects, and gives
/// each one's pairs in the order of their insertion.
class PairScan {
public:
    PairScan(ExportContext const& context, Writer const& output)
        : PairScan(context, output, context.table.SqlTables())
    {}

    /// Moves to the next object; false after the last. Rows of entities that do not exist are passed over.
    bool NextObject()
    {
        // Object ids run from 1 to the number of objects, so counting up visits them all,
        // including those without any property.
        if (++entity_ > objectCount_)
            return false;

        pairs_.clear();
        // Rows come in ascending order of entity. With three objects and rows for entities 0, 1, 1
        // and 3, the first call skips the 0 and takes two pairs, the second takes none and the
        // third takes one. Rows beyond the last object are never taken.
        for (; row_ != nullptr && rowEntity_ <= entity_; Advance()) {
            // ReadPair uses the current row, so it has to run before Advance moves on.
            if (rowEntity_ == entity_)
                pairs_.push_back(ReadPair());
        }
        return true;
    }

    Id Entity() const { return entity_; }
    // Not const, so that the pack can sort them in place. The next NextObject replaces them.
    std::vector<Pair>& Pairs() { return pairs_; }

private:
    /// Each member is built from the parameters, none from another member.
    PairScan(ExportContext const& context, Writer const& output, Storage& storage)
        : context_(context), output_(output), storage_(storage),
          properties_(storage.Table(SqlTable::Properties)), places_(storage.Places(SqlTable::Properties)),
          scope_(storage.Table(SqlTable::Properties)),
          objectCount_(storage.Table(SqlTable::Objects).Count(nullptr, true))
    {
        // A negative count means that the count itself failed; going on would export no objects as
        // if there were none.
        ThrowIf(objectCount_ < 0);
        properties_.Select(nullptr, column::kEntityId.name, true);
        // Loads the first row ahead, as NextObject expects one to be waiting.
        Advance();
    }

    void Advance()
    {
        row_ = properties_.Next();
        // A null row means either the end or a failed select. Only SelectFailed tells them apart,
        // and a failure must not pass for the end.
        if (row_ != nullptr)
            rowEntity_ = places_.Of(*row_, column::kEntityId).AsInt64();
        else
            ThrowIf(properties_.SelectFailed());
    }

    Pair ReadPair()
    {
        // Only the low 32 bits of a stored id count: -1 is read as 4294967295.
        Id const attribute = static_cast<std::uint32_t>(places_.Of(*row_, column::kAttributeId).AsInt64());
        Id const value = static_cast<std::uint32_t>(places_.Of(*row_, column::kValueId).AsInt64());
        if (!context_.table.IsDbKeyAttribute(attribute,
                                             context_.version2 ? kVersion2 : PropertyTable::kOwnVersion))
            return {attribute, value};

        // For a DbKey attribute the pair carries the entity id itself. If the value resolved for
        // attribute 2 is 5, the pair is (2, 5). A value that is not found gives 0, but a failed
        // select throws.
        sdb::Value const* const target = context_.table.ResolveValue(attribute, value);
        ThrowIf(target == nullptr && storage_.Table(SqlTable::Values).SelectFailed());
        return {attribute, target != nullptr ? target->AsInt64() : 0};
    }

    void ThrowIf(bool selectFailed) const
    {
        if (selectFailed)
            throw FileWriterException::WriteFailed(output_.Path());
    }

    ExportContext const& context_;
    Writer const& output_;
    Storage& storage_;
    sdb::Table& properties_;
    ColumnPlaces const& places_;
    SelectScope scope_;
    Id objectCount_;

    Id entity_ = 0;
    std::vector<Pair> pairs_;
    sdb::Row const* row_ = nullptr; ///< The first row that no object has taken yet.
    Id rowEntity_ = 0;
};

void AppendSeparator(sdb::StringBuffer& text, std::int64_t index)
{
    text.AppendChar(',');
    // Entries 32, 64 and so on begin a new line.
    if (index % kEntriesPerLine == 0)
        text.AppendChar('\n');
}

void Flush(sdb::StringBuffer& text, Writer& writer)
{
    writer.Write(text.Text(), text.Length());
    text.Clear();
}

void WriteLittleEndian(Writer& writer, std::uint32_t number)
{
    std::array<std::uint8_t, 4> bytes;
    // Lowest byte first on every platform: 0x01020304 is written as 04 03 02 01.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(number >> (8 * i));
    writer.Write(bytes.data(), bytes.size());
}

void AppendVarint(std::vector<std::uint8_t>& packed, std::int64_t number)
{
    std::array<std::uint8_t, kMaxVarintSize> bytes;
    // A negative number would turn into a very large unsigned one and take all ten bytes.
    std::size_t const length = EncodeVarint(bytes, static_cast<std::uint64_t>(number));
    packed.insert(packed.end(), bytes.begin(), bytes.begin() + length);
}

/// Sorting makes the differences between attribute ids small, so that most take one byte.
void SortAndPack(std::vector<Pair>& pairs, std::vector<std::uint8_t>& packed)
{
    std::sort(pairs.begin(), pairs.end());
    packed.clear();
    // Starts again at 0 for each object, so that one object's bytes can be decoded without those
    // before it. The pairs (3, 9) and (1, 4) become 1, 4, 2, 9.
    Id previousAttribute = 0;
    for (Pair const& pair : pairs) {
        AppendVarint(packed, pair.attribute - previousAttribute);
        AppendVarint(packed, pair.value);
        previousAttribute = pair.attribute;
    }
}

} // namespace

void WriteAVsJson(ExportContext const& context, Writer& pairs, Writer& offsets)
{
    // Entry 0 belongs to no object, as ids start at 1. Entry n is the number of pairs before
    // object n: two objects with 2 and 1 pairs give [0,0,2].
    offsets.WriteString("[0");
    pairs.WriteString("[");

    sdb::StringBuffer text;
    std::int64_t pairCount = 0;
    for (PairScan scan(context, pairs); scan.NextObject();) {
        AppendSeparator(text, scan.Entity());
        AppendJSInt(text, pairCount);
        Flush(text, offsets);

        for (Pair const& pair : scan.Pairs()) {
            // The count runs on across objects, so only the very first pair goes without a comma.
            if (pairCount > 0)
                AppendSeparator(text, pairCount);
            AppendJSInt(text, pair.attribute);
            text.AppendChar(',');
            AppendJSInt(text, pair.value);
            ++pairCount;
        }
        // Writing after each object keeps no more than one object's pairs in the buffer.
        Flush(text, pairs);
    }

    offsets.WriteString("]");
    pairs.WriteString("]");
}

void WriteAVsPack(ExportContext const& context, Writer& pack, Writer& index, std::uint32_t largestOffset)
{
    std::uint32_t offset = 0;
    // Fills entry 0, which belongs to no object.
    WriteLittleEndian(index, offset);

    std::vector<std::uint8_t> packed;
    for (PairScan scan(context, pack); scan.NextObject();) {
        // Written before the offset moves on, so it is where this object begins. Objects of 4, 0
        // and 6 bytes give the entries 0, 0, 4, 4, 10.
        WriteLittleEndian(index, offset);
        SortAndPack(scan.Pairs(), packed);
        // Comes before the write, so an object that would pass the limit throws before any of its
        // bytes reach the pack.
        offset = AdvancePackOffset(offset, packed.size(), pack, largestOffset);
        if (!packed.empty())
            pack.Write(packed.data(), packed.size());
    }
    // The closing entry marks the end of the last object, so the size of object n is entry n + 1
    // less entry n.
    WriteLittleEndian(index, offset);
}

std::uint32_t AdvancePackOffset(std::uint32_t offset, std::size_t bytes, Writer const& pack,
                                std::uint32_t largestOffset)
{
    // Compares with the room left, since a sum could wrap; the first test keeps that subtraction
    // from wrapping too. With a limit of 10 and an offset of 8, two bytes fit and three throw.
    if (offset > largestOffset || bytes > largestOffset - offset)
        throw FileWriterException::PackTooLarge(pack.Path());
    return offset + static_cast<std::uint32_t>(bytes);
}

std::size_t EncodeVarint(std::span<std::uint8_t, kMaxVarintSize> bytes, std::uint64_t number)
{
    constexpr std::uint64_t kMoreFollows = 0x80;
    std::size_t length = 0;
    // Seven bits go into each byte, lowest first, with the top bit set while more follow: 300
    // becomes 0xAC 0x02. Nine bytes hold 63 bits, so 64 bits need the tenth.
    for (; number >= kMoreFollows; number >>= 7)
        bytes[length++] = static_cast<std::uint8_t>(number | kMoreFollows);
    // Outside the loop, so that 0 still takes one byte.
    bytes[length++] = static_cast<std::uint8_t>(number);
    return length;
}

} // namespace pdb
