#pragma once

namespace QMX {

/// The part of a conversion that raised an exception or an event.
enum class ComponentRoleEnum { Unknown = 0, Producer = 1, Processor = 2, Consumer = 3 };

} // namespace QMX
