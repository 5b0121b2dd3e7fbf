#pragma once

#include "package/io/OutputFile.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace zantrell::nimbrel::package {

/// Closes full pack files on a thread of its own, so that the geometry goes on being written while the disk
/// takes their bytes. A file counts as closed once its bytes have reached the disk (`OutputFile::Close`).
/// Only the thread that owns the syncer calls it; the files handed over are touched by its worker alone.
class PackSyncer {
public:
    PackSyncer() = default;
    /// Waits for the files still handed over; their results are lost, as `Finish` was not asked.
    ~PackSyncer();

    PackSyncer(PackSyncer const&) = delete;
    PackSyncer& operator=(PackSyncer const&) = delete;

    /// Takes the file of the pack numbered `pack`. Waits while many files are still open, so that no more
    /// than about `kMostWaiting` ever are. When the worker cannot be started, the file is closed at once
    /// without waiting for the disk, and its pack counts as failed.
    void Hand(OutputFile file, std::size_t pack);

    /// The first pack known so far whose bytes did not all reach the disk; does not wait for the files still
    /// open. A pack is known to have failed once the worker has closed it, or as soon as `Hand` could not
    /// start the worker for it. `Finish` answers it as well.
    [[nodiscard]] std::optional<std::size_t> FirstFailure();

    /// Waits until every file handed over is closed, and answers the numbers of the packs whose bytes did not
    /// all reach the disk, in the order handed over.
    [[nodiscard]] std::vector<std::size_t> Finish();

private:
    struct Waiting {
        OutputFile file;
        std::size_t pack;
    };

    static constexpr std::size_t kMostWaiting = 16;

    /// True when the worker runs. Files are queued for a running worker only, as no other would close them.
    bool StartWorker();
    void Work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Waiting> waiting_;
    /// A file that the worker has taken and not yet closed.
    bool closing_ = false;
    std::vector<std::size_t> failed_;
    bool stopping_ = false;
    /// Started with the first file; it reads the members above.
    std::thread worker_;
};

} // namespace zantrell::nimbrel::package
