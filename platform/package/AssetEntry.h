#pragma once

#include "package/Types.h"

#include <cstdint>
#include <utility>

namespace zantrell::nimbrel::package {

/// A file that the caller has written into the package's folder.
struct AssetEntry {
    AssetEntry(UTF8String assetId, UTF8String assetUri, UTF8String assetFile, UTF8String resourceType,
               std::uint64_t storedBytes, std::uint64_t uncompressedBytes, UTF8String text)
        : id(std::move(assetId)), uri(std::move(assetUri)), file(std::move(assetFile)),
          type(std::move(resourceType)), size(storedBytes), uncompressedSize(uncompressedBytes),
          description(std::move(text))
    {}

    /// For a file that lies where its URI says.
    AssetEntry(UTF8String assetId, UTF8String const& assetUri, UTF8String resourceType,
               std::uint64_t storedBytes, std::uint64_t uncompressedBytes, UTF8String text)
        : AssetEntry(std::move(assetId), assetUri, assetUri, std::move(resourceType), storedBytes,
                     uncompressedBytes, std::move(text))
    {}

    UTF8String id;
    UTF8String uri;
    UTF8String file; ///< From the package's folder.
    UTF8String type;
    std::uint64_t size;             ///< 0 when not known.
    std::uint64_t uncompressedSize; ///< 0 when not known.
    UTF8String description;
};

} // namespace zantrell::nimbrel::package
