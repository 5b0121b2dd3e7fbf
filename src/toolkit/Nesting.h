// Keeps a recursive walk over the source finite and within the stack, whatever the source contains.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace QMX {

/// What a walk is inside of:
///
///     Nesting::Level const level(nesting_, &assembly);
///     if (!level)
///         return;
class Nesting {
public:
    static constexpr std::size_t kMaxDepth = 256;

    /// False when the walk is inside the container already, or is too deep to enter it.
    class [[nodiscard]] Level {
    public:
        Level(Nesting& nesting, void const* container) : nesting_(nesting), entered_(nesting.Enter(container))
        {}
        ~Level()
        {
            if (entered_)
                nesting_.open_.pop_back();
        }
        Level(Level const&) = delete;
        Level& operator=(Level const&) = delete;

        explicit operator bool() const { return entered_; }

    private:
        Nesting& nesting_;
        bool entered_;
    };

    Nesting() = default;
    /// `onTooDeep` is called for each container that only its depth keeps out, so that its content is lost.
    explicit Nesting(std::function<void()> onTooDeep) : onTooDeep_(std::move(onTooDeep)) {}

private:
    bool Enter(void const* container)
    {
        if (std::find(open_.begin(), open_.end(), container) != open_.end())
            return false;
        if (open_.size() >= kMaxDepth) {
            if (onTooDeep_)
                onTooDeep_();
            return false;
        }
        open_.push_back(container);
        return true;
    }

    std::function<void()> onTooDeep_;
    std::vector<void const*> open_;
};

} // namespace QMX
