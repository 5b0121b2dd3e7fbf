#pragma once

#include "host/Strings.h"
#include "qmx_kpx_consumer/Export.h"

namespace QMX {

/// Each call prints and flushes one line on standard output, for the process that supervises the host.
/// The path appears as a JSON string with backslashes for separators, and none at its end.
class QMX_KPX_EXPORT ProgressNotificationUtil {
public:
    static void SendInitialBubbleReadyMessage(UTF8String const& path);
    static void SendNewFileAvailableMessage(UTF8String const& path);
    /// Hosts link against this spelling.
    static void SendNewFolderAvailableMesasge(UTF8String const& path);
};

} // namespace QMX
