#pragma once

#include <mutex>
#include <utility>
#include <vector>

namespace QMX {

/// A vector that several threads may append to at once.
template <class T>
class ConcurrentVector {
public:
    void PushBack(T item)
    {
        std::lock_guard const lock(mutex_);
        items_.push_back(std::move(item));
    }

    /// A copy of the items so far, in the order of their arrival.
    std::vector<T> Snapshot() const
    {
        std::lock_guard const lock(mutex_);
        return items_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<T> items_;
};

} // namespace QMX
