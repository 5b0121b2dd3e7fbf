// Replacements for the paths by which a design refers to other files.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

struct cJSON;

namespace pdb {

/// Lower-cases ASCII, turns "\" into "/", resolves "." and "..", and drops a trailing "/".
void NormalizePath(std::string& path);

/// False when the path starts with "/" or a drive.
bool IsRelativePath(std::string_view path);

class ExternalReferenceMap {
public:
    /// `pairs` is path, replacement, path, replacement ... Relative urls are looked up below `baseFolder`,
    /// which may be null.
    ExternalReferenceMap(std::span<char const* const> pairs, char const* baseFolder);

    /// Of paths that normalise alike the first wins. A pair with a null text is passed over.
    void Add(char const* path, char const* replacement);

    /// The replacement, which lives as long as the map, or else `url` itself.
    char const* Lookup(char const* url) const;

private:
    std::map<std::string, std::string> replacements_;
    std::string baseFolder_;
};

/// Reads the strings of the member metadata.xrefMap of a JSON file. Any failure gives an empty map.
ExternalReferenceMap ReadExternalReferenceMap(char const* jsonPath, char const* baseFolder);
void FillExternalReferenceMap(ExternalReferenceMap& map, cJSON const* root);

/// The first member of exactly that name; null when there is none, or `object` is null.
cJSON const* FindJsonItem(cJSON const* object, char const* name);

} // namespace pdb
