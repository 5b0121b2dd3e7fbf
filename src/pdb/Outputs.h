// The contents of the exported files; docs/formats.md describes them. A select that fails throws
// `FileWriterException`, so that an array which was cut off never passes for a whole one.
#pragma once

#include "pdb/PropertyTable.h"
#include "pdb/Writer.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>

namespace pdb {

struct ExportContext {
    PropertyTable& table;
    bool binary;   ///< The pairs go into a pack with an index, not into JSON.
    bool version2; ///< The pairs of DbKey attributes hold entity ids, whatever the table's version.
};

void WriteAttributes(ExportContext const& context, Writer& writer);
void WriteValues(ExportContext const& context, Writer& writer);

/// `viewables` may be null.
void WriteIds(ExportContext const& context, Writer& ids, Writer* viewables);

/// The largest offset that the pack's index can hold in its 32-bit entries.
constexpr std::uint32_t kLargestPackOffset = std::numeric_limits<std::uint32_t>::max();

void WriteAVsJson(ExportContext const& context, Writer& pairs, Writer& offsets);

/// Throws as `AdvancePackOffset` does. A smaller `largestOffset` than the index's own lets a test reach it
/// without gigabytes of pairs.
void WriteAVsPack(ExportContext const& context, Writer& pack, Writer& index,
                  std::uint32_t largestOffset = kLargestPackOffset);

/// The offset in the pack after `bytes` more. One that would pass `largestOffset` throws
/// `FileWriterException` for `pack`, where a wrapped offset would point at another object's pairs.
std::uint32_t AdvancePackOffset(std::uint32_t offset, std::size_t bytes, Writer const& pack,
                                std::uint32_t largestOffset = kLargestPackOffset);

constexpr std::size_t kMaxVarintSize = 10;

/// Writes the unsigned LEB128 form and answers its length.
std::size_t EncodeVarint(std::span<std::uint8_t, kMaxVarintSize> bytes, std::uint64_t number);

} // namespace pdb
