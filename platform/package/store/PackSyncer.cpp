/*
 * Runs a queue between the owner's thread and one worker that closes files. `Hand` starts the
 * worker on first use and queues the file; `Work` takes files from the front, closes them outside
 * the lock and notes the packs that failed. One mutex guards the queue, the flags and the
 * failures, and one condition variable wakes either side.
 */
#include "package/store/PackSyncer.h"

#include <system_error>
#include <utility>

namespace zantrell::nimbrel::package {

PackSyncer::~PackSyncer()
{
    if (!worker_.joinable())
        return;
    {
        std::lock_guard const lock(mutex_);
        // Set under the lock, as the worker could otherwise miss the change between testing its
        // condition and going to sleep.
        stopping_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PackSyncer::Hand(OutputFile file, std::size_t pack)
{
    bool const working = StartWorker();
    std::unique_lock lock(mutex_);
    if (!working) {
        failed_.push_back(pack);
        return;
    }
    changed_.wait(lock, [&] { return waiting_.size() < kMostWaiting; });
    waiting_.push_back({std::move(file), pack});
    lock.unlock();
    changed_.notify_all();
}

std::optional<std::size_t> PackSyncer::FirstFailure()
{
    std::lock_guard const lock(mutex_);
    if (failed_.empty())
        return std::nullopt;
    return failed_.front();
}

std::vector<std::size_t> PackSyncer::Finish()
{
    std::unique_lock lock(mutex_);
    // The worker takes a file off the queue before closing it, so an empty queue alone would miss
    // the last one.
    changed_.wait(lock, [&] { return waiting_.empty() && !closing_; });
    return std::exchange(failed_, {});
}

// Only the owner's thread touches `worker_`, so no lock is needed for it.
bool PackSyncer::StartWorker()
{
    if (worker_.joinable())
        return true;
    try {
        worker_ = std::thread([this] { Work(); });
    } catch (std::system_error const&) {
        return false;
    }
    return true;
}

void PackSyncer::Work()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return !waiting_.empty() || stopping_; });
        // The worker leaves only with an empty queue, so files still queued when `stopping_` is
        // set are closed first.
        if (waiting_.empty())
            return;

        Waiting next = std::move(waiting_.front());
        waiting_.pop_front();
        closing_ = true;
        // Closing may wait for the disk; without the lock held, `Hand` and `FirstFailure` can go
        // on meanwhile.
        lock.unlock();
        changed_.notify_all();

        bool const whole = next.file.Close();

        lock.lock();
        closing_ = false;
        if (!whole)
            failed_.push_back(next.pack);
        changed_.notify_all();
    }
}

} // namespace zantrell::nimbrel::package
