/*
 * Prints progress messages to standard output, one line each, for whoever reads the process's
 * output. Each public call supplies a format, and `SendLine` puts the normalised path into it.
 */
#include "qmx_kpx_consumer/ProgressNotificationUtil.h"

#include <boost/format.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <iostream>

namespace QMX {
namespace {

/// The inside of a JSON string, so that no path can end the string or the line.
std::string NormalizeMessagePath(std::string path)
{
    std::ranges::replace(path, '/', '\\');
    // "/out/1/" is "\out\1" after this step. If the path is all separators, `npos + 1` wraps to 0
    // and everything is erased.
    path.erase(path.find_last_not_of('\\') + 1);

    // With `replace`, invalid UTF-8 turns into replacement characters instead of an exception.
    std::string const quoted =
        nlohmann::json(path).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // Drops the quotes that `dump` adds, as the formats have their own.
    return quoted.substr(1, quoted.size() - 2);
}

void SendLine(char const* format, UTF8String const& path)
{
    // Flushed at once, so that the line does not wait in the buffer.
    std::cout << (boost::format(format) % NormalizeMessagePath(path.Str())).str() + '\n' << std::flush;
}

} // namespace

void ProgressNotificationUtil::SendInitialBubbleReadyMessage(UTF8String const& path)
{
    SendLine(R"([[initial-bubble-ready]]: { "path" : "%1%" })", path);
}

void ProgressNotificationUtil::SendNewFileAvailableMessage(UTF8String const& path)
{
    SendLine(R"([[new-files-available]]: ["%1%"])", path);
}

void ProgressNotificationUtil::SendNewFolderAvailableMesasge(UTF8String const& path)
{
    SendLine(R"([[new-folder-available]]: { "path": "%1%", "subfolders-ready" : "true" })", path);
}

} // namespace QMX
