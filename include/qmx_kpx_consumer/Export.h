#pragma once

/// Marks the classes that a host may use. Everything else in the library is hidden.
#define QMX_KPX_EXPORT __attribute__((visibility("default")))
