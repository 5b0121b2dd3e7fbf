/*
 * Prints what a conversion left: the files below its folder, then the messages and the status of
 * its manifest. PrintOutcome parses the manifest into a tree that frees itself, walks it
 * recursively for messages, and compares the status last. The lookups pass null along and read a
 * missing text as empty, so a manifest with gaps still prints.
 */
#include "Report.h"

#include <cjson/cJSON.h>

#include <cstdint>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using Json = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

/// Null when the file is missing or is no JSON.
Json ReadJson(fs::path const& path)
{
    // A file that cannot be opened leaves the text empty, which cJSON_Parse rejects with null.
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return {cJSON_Parse(text.str().c_str()), cJSON_Delete};
}

std::string TextOf(cJSON const* object, char const* key)
{
    char const* const text = cJSON_GetStringValue(cJSON_GetObjectItemCaseSensitive(object, key));
    return text != nullptr ? text : "";
}

cJSON const* FirstOf(cJSON const* object, char const* key)
{
    return cJSON_GetArrayItem(cJSON_GetObjectItemCaseSensitive(object, key), 0);
}

std::string TextWithArgument(cJSON const* message)
{
    constexpr std::string_view kPlaceholder = "{0}";
    std::string text = TextOf(message, "text");
    // Replaces the first placeholder only: "No file {0}" with the argument "a.txt" gives "No file
    // a.txt".
    if (std::size_t const place = text.find(kPlaceholder); place != std::string::npos)
        text.replace(place, kPlaceholder.size(), TextOf(message, "argument"));
    return text;
}

void PrintMessages(cJSON const* node)
{
    // A node's own messages come before those of its children, so the output follows the tree from
    // the top down.
    for (cJSON const* message = FirstOf(node, "messages"); message != nullptr; message = message->next)
        std::cout << TextOf(message, "type") << ' ' << TextOf(message, "id") << ": "
                  << TextWithArgument(message) << '\n';
    for (cJSON const* child = FirstOf(node, "children"); child != nullptr; child = child->next)
        PrintMessages(child);
}

} // namespace

void PrintFiles(fs::path const& folder)
{
    // The map sorts by path, since a directory iterator promises no order.
    std::map<fs::path, std::uintmax_t> sizes;
    std::error_code error;
    // With an error code, a missing folder gives the end iterator and so an empty list, not an
    // exception.
    for (fs::recursive_directory_iterator entry(folder, error); entry != end(entry); entry.increment(error)) {
        if (entry->is_regular_file(error))
            sizes[entry->path()] = entry->file_size(error);
    }
    for (auto const& [path, size] : sizes)
        std::cout << std::setw(10) << size << "  " << path.string() << '\n';
}

bool PrintOutcome(fs::path const& manifestPath)
{
    Json const manifest = ReadJson(manifestPath);
    if (!manifest) {
        std::cerr << "There is no manifest at " << manifestPath.string() << '\n';
        return false;
    }

    PrintMessages(manifest.get());
    std::string const status = TextOf(manifest.get(), "status");
    std::cout << "status: " << status << '\n';
    return status == "success";
}
