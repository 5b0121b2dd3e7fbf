/*
 * Swaps the urls in a design for replacements, found by normalised path. Keys, urls and the base
 * folder all go through NormalizePath, so case, slash direction and dot segments make no
 * difference to a match. The constructor sets the base folder and the first pairs, Add takes more,
 * also from JSON, and Lookup puts only relative urls below the folder.
 */
#include "pdb/ExternalReferenceMap.h"

#include "pdb/Utf8Files.h"

#include <cJSON.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace pdb {

namespace {

char Normalized(char character)
{
    if (character == '\\')
        return '/';
    // Only ASCII letters change; the bytes of other UTF-8 characters pass through.
    return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

std::vector<std::string_view> ResolvedSegments(std::string_view path)
{
    // The segments are views into `path`. A leading "/" gives an empty first segment, which keeps
    // "/a" absolute when joined again.
    std::vector<std::string_view> segments;
    for (std::size_t start = 0; start < path.size();) {
        // The last segment has no "/" after it, so its end is the size and the next start lies
        // past the loop's bound.
        std::size_t const end = std::min(path.find('/', start), path.size());
        std::string_view const segment = path.substr(start, end - start);
        // "a/b/../c" gives a, c. A ".." with nothing to cancel is kept, so "../../a" stays as it
        // is.
        if (segment == ".." && !segments.empty() && segments.back() != "..")
            segments.pop_back();
        else if (segment != ".")
            segments.push_back(segment);
        start = end + 1;
    }
    return segments;
}

std::string NormalizedCopy(char const* path)
{
    std::string copy = path;
    NormalizePath(copy);
    return copy;
}

/// Empty when the file cannot be opened.
std::string ReadText(char const* path)
{
    std::string text;
    if (File const file{fopen_utf8(path, "r")}) {
        std::array<char, 1024> chunk;
        while (std::size_t const count = std::fread(chunk.data(), 1, chunk.size(), file.get()))
            text.append(chunk.data(), count);
    }
    return text;
}

} // namespace

void NormalizePath(std::string& path)
{
    // This comes before the split, which knows only "/".
    std::ranges::transform(path, path.begin(), Normalized);

    std::string joined;
    char const* separator = "";
    for (std::string_view const segment : ResolvedSegments(path)) {
        joined.append(separator).append(segment);
        separator = "/";
    }
    // Assigned last, because the segments still point into `path` while they are joined.
    path = joined;
}

bool IsRelativePath(std::string_view path)
{
    bool const hasDrive = path.size() > 1 && path[1] == ':';
    return !path.starts_with('/') && !hasDrive;
}

ExternalReferenceMap::ExternalReferenceMap(std::span<char const* const> pairs, char const* baseFolder)
    : baseFolder_(NormalizedCopy(baseFolder != nullptr ? baseFolder : ""))
{
    // Normalising dropped the trailing "/". With the folder "C:\Proj" the url "Sub\A.dwg" is
    // looked up as "c:/proj/sub/a.dwg". An empty folder stays empty, or relative urls would turn
    // absolute.
    if (!baseFolder_.empty() && !baseFolder_.ends_with('/'))
        baseFolder_ += '/';
    // A last path without a replacement is passed over.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        Add(pairs[i], pairs[i + 1]);
}

void ExternalReferenceMap::Add(char const* path, char const* replacement)
{
    if (path != nullptr && replacement != nullptr)
        replacements_.emplace(NormalizedCopy(path), replacement);
}

char const* ExternalReferenceMap::Lookup(char const* url) const
{
    if (url == nullptr)
        return nullptr;
    std::string const path = NormalizedCopy(url);
    auto const found = replacements_.find(IsRelativePath(path) ? baseFolder_ + path : path);
    // The replacement comes back as it was given to Add, not normalised.
    return found != replacements_.end() ? found->second.c_str() : url;
}

ExternalReferenceMap ReadExternalReferenceMap(char const* jsonPath, char const* baseFolder)
{
    // A text that does not parse gives a null root, which FindJsonItem passes on as null, so
    // nothing is added.
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> const root(cJSON_Parse(ReadText(jsonPath).c_str()),
                                                               cJSON_Delete);
    ExternalReferenceMap map({}, baseFolder);
    FillExternalReferenceMap(map, root.get());
    return map;
}

void FillExternalReferenceMap(ExternalReferenceMap& map, cJSON const* root)
{
    cJSON const* const entries = FindJsonItem(FindJsonItem(root, "metadata"), "xrefMap");
    // A member that is not a string has a null string value, and Add passes over it.
    for (cJSON const* entry = entries != nullptr ? entries->child : nullptr; entry != nullptr;
         entry = entry->next)
        map.Add(entry->string, cJSON_GetStringValue(entry));
}

cJSON const* FindJsonItem(cJSON const* object, char const* name)
{
    return cJSON_GetObjectItemCaseSensitive(object, name);
}

} // namespace pdb
