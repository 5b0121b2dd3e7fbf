#pragma once

#include "qmx_kpx_consumer/Export.h"
#include "qmx_kpx_consumer/MessageSet.h"

namespace zantrell::nimbrel::folivant {
class DesignTreeNode;
}

namespace QMX {

class ExceptionEvent;

class QMX_KPX_EXPORT KPXEventUtil {
public:
    /// Adds the event's message to a manifest node, unless `set` has it already, and says in `fatal` whether
    /// it fails the conversion. Answers true for every file exception, also of a code without a message, and
    /// for a general exception that a consumer reported. A null event or node leaves `fatal` alone.
    static bool AddExceptionsToBubbleFile(ExceptionEvent const* event,
                                          zantrell::nimbrel::folivant::DesignTreeNode* node, bool& fatal,
                                          MessageSet& set);
};

} // namespace QMX
