#pragma once

#include "conversion/FailureReporter.h"
#include "toolkit/Nesting.h"

namespace QMX {

class IObject;

/// A `Nesting` for the walks over a design, where an object that cannot be entered makes the source corrupt:
///
///     NestingGuard::Level const level(nesting_, assembly);
///     if (!level)
///         return;
///
/// A walk that starts in the middle of another needs a guard of its own. Guards that share a reporter report
/// once between them.
class NestingGuard {
public:
    /// False when the walk is inside the object already, or is too deep to enter it.
    class [[nodiscard]] Level {
    public:
        Level(NestingGuard& guard, IObject const& object) : level_(guard.nesting_, &object)
        {
            if (!level_)
                guard.failures_.ReportCorruptSource();
        }

        explicit operator bool() const { return static_cast<bool>(level_); }

    private:
        Nesting::Level level_;
    };

    explicit NestingGuard(FailureReporter& failures) : failures_(failures) {}

private:
    FailureReporter& failures_;
    Nesting nesting_;
};

} // namespace QMX
