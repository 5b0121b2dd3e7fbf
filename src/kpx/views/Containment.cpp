#include "kpx/views/Containment.h"

#include "toolkit/IdMap.h"

#include <boost/container_hash/hash.hpp>

#include <algorithm>

namespace QMX {
namespace {

/// Numbers paths and all their beginnings, from 0 for the empty path. It borrows the ids.
class PathNumbers {
public:
    static constexpr std::size_t kEmptyPath = 0;

    std::size_t Add(IdSet const& path)
    {
        std::size_t number = kEmptyPath;
        for (UTF8String const& id : path) {
            // A step met for the first time takes the next number, counted before it is added.
            std::size_t const next = Count();
            number = steps_.try_emplace({number, id}, next).first->second;
        }
        return number;
    }

    /// The number of a path with one more id; null when no path that was added begins so.
    std::size_t const* Extended(std::size_t number, std::string_view id) const
    {
        return FindIn(steps_, Step{number, id});
    }

    std::size_t Count() const { return steps_.size() + 1; }

private:
    using Step = std::pair<std::size_t, std::string_view>;

    std::unordered_map<Step, std::size_t, boost::hash<Step>> steps_;
};

/// Marks the numbered paths that `container` holds from `first` on, short of being all of it.
void MarkRuns(IdSet const& container, std::size_t first, PathNumbers const& numbers, std::vector<bool>& marks)
{
    std::size_t const end = first == 0 ? container.Size() - 1 : container.Size();
    std::size_t run = PathNumbers::kEmptyPath;
    for (std::size_t last = first; last < end; ++last) {
        std::size_t const* const longer = numbers.Extended(run, container.At(last));
        if (!longer)
            return;
        run = *longer;
        marks[run] = true;
    }
}

void MarkContainedPaths(IdSet const& container, PathNumbers const& numbers, std::vector<bool>& marks)
{
    for (auto id = container.begin(); id != container.end(); ++id) {
        bool const isFirstUse = std::find(container.begin(), id, *id) == id;
        if (isFirstUse)
            MarkRuns(container, id - container.begin(), numbers, marks);
    }
}

} // namespace

std::vector<bool> ContainedInLaterPath(std::vector<IdSet const*> const& paths)
{
    PathNumbers numbers;
    std::vector<std::size_t> numberOf;
    numberOf.reserve(paths.size());
    for (IdSet const* const path : paths)
        numberOf.push_back(numbers.Add(*path));

    // Going backwards, the marks are those that the later paths have left.
    std::vector<bool> marks(numbers.Count());
    std::vector<bool> contained(paths.size());
    for (std::size_t i = paths.size(); i-- > 0;) {
        contained[i] = marks[numberOf[i]];
        MarkContainedPaths(*paths[i], numbers, marks);
    }
    return contained;
}

} // namespace QMX
