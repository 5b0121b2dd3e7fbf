// The bounds of a drawing package, in one place for its writer and its reader.
//
// The writer fails a package that would pass one of them, so every package that it finishes opens in the
// reader and reads back whole. The reader stops at them, so that a package or a stream from elsewhere, of any
// shape and size, costs it a bounded amount of memory: opening a package and reading its stream take at most
// some 355 MiB above what a small package takes. Each bound lies far beyond what the writer makes for a real
// design. Beside each stands what the writer makes, and what the costliest input at the bound takes, as
// measured; docs/formats.md gives the same.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace rhz {

/// How deep the objects of a stream nest. The writer nests two: an object inside the canvas. 256 open objects
/// take some 8 KiB.
inline constexpr std::size_t kMaxObjectDepth = 256;

/// The bytes of the arrays and texts that a stream's open objects and the item being read hold at once,
/// counted as decoded: 8 for a point or a float64, 4 for a varint, an int32 or a float32, 1 for a byte or a
/// character. The writer holds one object at a time, a polytriangle of a mesh at most, all of whose arrays
/// are held until it ends; the objects of a real sheet stay below a megabyte, and this holds a polyline of 8
/// M points. The values take this much memory, reserved in one go; the costliest input, a text whose first
/// zero byte comes at its end, takes twice that for a moment (127 MiB).
inline constexpr std::size_t kMaxHeldBytes = std::size_t{64} << 20;

/// The bytes into which a drawing stream unpacks: the manifest states the size in 32 bits. The writer's
/// samples unpack into a few kilobytes, with some 20 bytes for a short polyline and its entity. It bounds
/// time only: the slowest input reads at some 9 s a GiB.
inline constexpr std::uint64_t kMaxStreamBytes = 0xFFFFFFFF;

/// The bytes into which the manifest unpacks. The writer's lists nine files in about a kilobyte.
inline constexpr std::size_t kMaxManifestBytes = std::size_t{1} << 20;

/// What the parse of a manifest keeps: for each asset 104 bytes and its three texts. The writer's keeps about
/// 1.3 KB. A manifest at its size takes at most 14 MiB beyond its text, as a list of empty assets does.
inline constexpr std::size_t kMaxManifestKeptBytes = std::size_t{8} << 20;

/// The bytes into which the metadata unpacks. The writer's takes about 1.3 KB, and 43 bytes for each layer of
/// the conversion with a name of ten bytes, and the name's length beyond that: 41 MiB for a million layers.
inline constexpr std::size_t kMaxMetadataBytes = std::size_t{128} << 20;

/// What the parse of the metadata keeps: for each record its size and the bytes of its texts; 72 bytes and
/// the name for a layer, 78 MiB for a million layers with names of ten bytes. Parsing the costliest text, of
/// `kMaxMetadataBytes` with short texts in a list that keeps beyond this, takes 352 MiB with the text.
inline constexpr std::size_t kMaxMetadataKeptBytes = std::size_t{128} << 20;

/// How deep the arrays and objects of the manifest and the metadata nest: as deep as cJSON, which writes
/// them, reads. The writer's nest three deep.
inline constexpr std::size_t kMaxJsonDepth = 1000;

/// The messages about the items of one stream, and the bytes that they take at most.
inline constexpr std::size_t kMaxStreamMessages = 100;
inline constexpr std::size_t kMaxStreamMessageBytes = std::size_t{40} << 10;

/// The messages about the assets of a package's manifest, and the bytes that the messages about its manifest
/// and metadata take at most.
inline constexpr std::size_t kMaxPackageMessages = 100;
inline constexpr std::size_t kMaxPackageMessageBytes = std::size_t{16} << 10;

/// The bytes of the messages about one file that is read as a stream.
inline constexpr std::size_t kMaxFileMessageBytes = std::size_t{4} << 10;

/// Of the bytes of a log's messages, the room kept for those that say why a read ended, which come after any
/// number of others.
inline constexpr std::size_t kRoomForEndingMessages = std::size_t{4} << 10;

/// A text from the input that a message quotes is cut to this many bytes as printed, and a path to the
/// second.
inline constexpr std::size_t kMaxQuotedBytes = 200;
inline constexpr std::size_t kMaxQuotedPathBytes = 1024;

/// What reading one stream may hold. A caller may tighten each bound; a looser one counts as the default.
struct stream_limits {
    std::size_t held_bytes = kMaxHeldBytes;
    std::size_t object_depth = kMaxObjectDepth;
};

/// What opening one package for reading may take. A caller may tighten each bound; a looser one counts as the
/// default.
struct package_limits {
    std::size_t manifest_bytes = kMaxManifestBytes;
    std::size_t manifest_kept_bytes = kMaxManifestKeptBytes;
    std::size_t metadata_bytes = kMaxMetadataBytes;
    std::size_t metadata_kept_bytes = kMaxMetadataKeptBytes;
};

/// Each bound of `wanted`, or the default where that is tighter.
constexpr stream_limits tightened(stream_limits const& wanted)
{
    stream_limits const most;
    return {std::min(wanted.held_bytes, most.held_bytes), std::min(wanted.object_depth, most.object_depth)};
}

constexpr package_limits tightened(package_limits const& wanted)
{
    package_limits const most;
    return {std::min(wanted.manifest_bytes, most.manifest_bytes),
            std::min(wanted.manifest_kept_bytes, most.manifest_kept_bytes),
            std::min(wanted.metadata_bytes, most.metadata_bytes),
            std::min(wanted.metadata_kept_bytes, most.metadata_kept_bytes)};
}

} // namespace rhz
