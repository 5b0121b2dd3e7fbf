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
class PackFiles {
public:
    struct Pack {
        std::string name;
        std::uint64_t bytes = 0;
    };

    explicit PackFiles(PackageFolder& folder) : folder_(folder) {}

    void SetFullSize(std::uint64_t bytes) { fullSize_ = bytes; }
    void RemoveEarlierPacks();

    /// Makes the last pack one that is open and has room. False once any pack has failed.
    bool BeginGeometry();
    /// Appends the bytes and pads them.
    void Append(std::string_view bytes);
    /// False once any pack has failed. Bytes that are still buffered can fail later, up to `Close`.
    bool Good();
    void Close();

    std::vector<Pack> const& All() const { return packs_; }

private:
    void Retire();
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
