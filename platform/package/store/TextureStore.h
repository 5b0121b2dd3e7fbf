#pragma once

#include "package/store/PackageFolder.h"

#include <deque>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

namespace zantrell::nimbrel::package {

struct TextureRecord {
    std::string name;     ///< As materials know it.
    std::string file;     ///< From the package's folder.
    char const* mimeType; ///< Null unless glTF can show the file.
};

/// The copies in a package's folder "textures".
class TextureStore {
public:
    explicit TextureStore(PackageFolder& folder) : folder_(folder) {}

    /// Null when there is no whole copy. The record lives as long as the store.
    TextureRecord const* Add(std::string const& path, std::string const& name);

    std::deque<TextureRecord> const& All() const { return records_; }

    /// Brings the names of the copies to the disk, once they are all made. A failure is noted in the folder.
    void SyncFolder() const;

private:
    TextureRecord const* Copy(std::string const& path, std::string const& name);
    std::string UnusedFileName(std::string const& name);

    PackageFolder& folder_;
    std::deque<TextureRecord> records_;
    std::map<std::pair<std::string, std::string>, TextureRecord const*> byPathAndName_;
    std::unordered_map<std::string, std::size_t> fileNameUses_;
    bool hasCopied_ = false;
};

} // namespace zantrell::nimbrel::package
