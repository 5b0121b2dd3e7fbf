#include "system/SampleRun.h"

#include "qmx_kpx_consumer/KPXConsumer.h"
#include "source/Driver.h"

#include <dlfcn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace system_test {
namespace {

namespace fs = std::filesystem;

constexpr unsigned kSecondsUntilHung = 120;

std::function<void(char const* path)> onOpenForWriting;
std::function<bool(fs::path const&)> onSync;

/// An exception ends the child; it must not go on into the copy of the test that the child holds.
void Convert(samples::Sample const& sample, fs::path const& folder, Interference const& interference) noexcept
{
    if (interference.atStart)
        interference.atStart();

    source::Design design(sample.format);
    QMX::KPXConsumerOptions options;
    sample.describe(design, options);

    source::RunOptions host;
    std::size_t consumed = 0;
    if (interference.afterObject)
        host.onAnswer = [&](QMX::IObject const&, bool) { interference.afterObject(++consumed); };
    if (interference.beforeWriting)
        onOpenForWriting = [&](fs::path const& path) {
            interference.beforeWriting(path.lexically_relative(folder));
        };
    if (interference.syncFails)
        // The system names a descriptor's file by its path without links.
        onSync = [&interference, root = fs::canonical(folder)](fs::path const& path) {
            return interference.syncFails(path.lexically_relative(root));
        };

    QMX::KPXConsumer consumer(QMX::ToUTF16(folder.string()), u"", QMX::ToUTF16(sample.sourcePath), &options);
    source::Stream(design, consumer, host);
    if (interference.beforeManifest)
        interference.beforeManifest();
}

/// Answers -1 for EIO when the test fails the sync, and otherwise what the system's own function does.
int Sync(char const* name, int descriptor)
{
    using Function = int (*)(int);
    if (onSync) {
        std::error_code error;
        fs::path const path = fs::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        if (!error && onSync(path)) {
            errno = EIO;
            return -1;
        }
    }
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name))(descriptor);
}

} // namespace

Ending RunSample(samples::Sample const& sample, fs::path const& folder, Interference const& interference)
{
    std::fflush(nullptr);
    pid_t const child = fork();
    if (child == 0) {
        alarm(kSecondsUntilHung);
        Convert(sample, folder, interference);
        onOpenForWriting = nullptr;
        onSync = nullptr;
        // Unlike _Exit, this runs the leak check.
        std::exit(EXIT_SUCCESS);
    }

    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child)
        return Ending::Broken;
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        return Ending::Killed;
    return status == 0 ? Ending::Finished : Ending::Broken;
}

void PrintTo(Ending ending, std::ostream* out)
{
    *out << (ending == Ending::Finished ? "finished" : ending == Ending::Killed ? "killed" : "broken");
}

} // namespace system_test

// The libraries find this before the C library's own. Most files are written within a single call of the
// host, so there is no other way to stop at one of them.
extern "C" std::FILE* fopen(char const* path, char const* mode)
{
    static auto* const next =
        reinterpret_cast<std::FILE* (*)(char const*, char const*)>(dlsym(RTLD_NEXT, "fopen"));
    if (system_test::onOpenForWriting && mode[0] == 'w')
        system_test::onOpenForWriting(path);
    return next(path, mode);
}

// SQLite syncs its files with fdatasync, the rest of the library with fsync.
extern "C" int fsync(int descriptor)
{
    return system_test::Sync("fsync", descriptor);
}

extern "C" int fdatasync(int descriptor)
{
    return system_test::Sync("fdatasync", descriptor);
}
