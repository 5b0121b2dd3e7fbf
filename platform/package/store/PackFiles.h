#pragma once

#include "package/io/OutputFile.h"
#include "package/store/PackSyncer.h"
#include "package/store/PackageFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zantrell::nimbrel::package {

/// The numbered files that hold the geometry. Only the last takes bytes, and a geometry never spans two.
///
/// The packs stop at the first failure that is known. A failed write to the open pack is known at once. A
/// full pack goes to the disk on the syncer's thread: its failure is known once the syncer has closed it,
/// and is seen when the next pack would begin, or at the latest by `Close`. So a few packs may follow one
/// that fails, but none is begun once its failure is known; learning of it never waits for the disk.
class PackFiles {
public:
    struct Pack {
        std::string name;
        std::uint64_t bytes = 0;
    };

    explicit PackFiles(PackageFolder& folder) : folder_(folder) {}

    void SetFullSize(std::uint64_t bytes) { fullSize_ = bytes; }
    void RemoveEarlierPacks();

    /// Makes the last pack one that is open and has room. False once a failure is known.
    bool BeginGeometry();
    /// Appends the bytes and pads them.
    void Append(std::string_view bytes);
    /// False once a failure is known. Bytes that are still buffered can fail later, up to `Close`.
    bool Good();
    /// Waits for every pack to reach the disk; after it, every failure is known.
    void Close();

    std::vector<Pack> const& All() const { return packs_; }

private:
    void BeginPack();
    void Retire();
    void NoteFailed(std::size_t pack);
    void FinishClosing();

    PackageFolder& folder_;
    std::uint64_t fullSize_ = std::uint64_t{64} << 20;
    std::vector<Pack> packs_;
    std::optional<OutputFile> file_;
    /// Full packs, on their way to the disk.
    PackSyncer syncer_;
    bool good_ = true;
};

} // namespace zantrell::nimbrel::package
