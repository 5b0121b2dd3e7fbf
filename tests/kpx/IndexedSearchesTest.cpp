// The searches that are indexed for speed, each against the plain algorithm on small random cases.

#include "host/StringUtil.h"
#include "kpx/properties/ScopeSearch.h"
#include "kpx/views/Containment.h"
#include "kpx/views/PathReplacer.h"

#include <gtest/gtest.h>

#include <random>

namespace QMX {
namespace {

constexpr int kRounds = 2000;

class IndexedSearches : public testing::Test {
protected:
    // Needs a count above zero, as it divides by it.
    std::size_t Below(std::size_t count) { return random_() % count; }

    template <class T, std::size_t N>
    T const& OneOf(T const (&choices)[N])
    {
        return choices[Below(N)];
    }

    // Four ids are few enough that random paths and scopes often repeat them, which is where an
    // index could go wrong.
    std::string_view SomeId()
    {
        static constexpr std::string_view kIds[] = {"a", "b", "c", "d"};
        return OneOf(kIds);
    }

private:
    // Starts from the default seed in every test, so a failing round comes back on the next run.
    // An added or removed draw changes all the cases after it.
    std::mt19937 random_;
};

// The plain algorithm. An empty path is contained in none, and equal paths do not contain each
// other because outer must be longer. Only the first place of inner's first id is tried, so a, b
// is not found in a, a, b.
bool Contains(IdSet const& outer, IdSet const& inner)
{
    if (inner.IsEmpty() || outer.Size() <= inner.Size())
        return false;
    auto const start = std::find(outer.begin(), outer.end(), inner.First());
    return std::mismatch(inner.begin(), inner.end(), start, outer.end()).first == inner.end();
}

TEST_F(IndexedSearches, ContainmentEqualsComparingEveryPathWithEveryLaterOne)
{
    for (int round = 0; round < kRounds; ++round) {
        // Has its full size before any address is taken, so the pointers stay valid.
        std::vector<IdSet> paths(6);
        std::vector<IdSet const*> pointers;
        for (IdSet& path : paths) {
            // The length is drawn once, from 0 to 4, so empty paths occur too.
            for (std::size_t length = Below(5); length > 0; --length)
                path.AddWithoutUniquenessCheck(SomeId());
            pointers.push_back(&path);
        }

        std::vector<bool> expected;
        for (auto path = paths.begin(); path != paths.end(); ++path)
            expected.push_back(
                std::any_of(path + 1, paths.end(), [&](auto& later) { return Contains(later, *path); }));
        ASSERT_EQ(ContainedInLaterPath(pointers), expected) << testing::PrintToString(paths);
    }
}

TEST_F(IndexedSearches, ReplacingPathsEqualsOneReplacementAfterTheOther)
{
    // Some paths lie within others, and the glue can complete one across pieces, as [ and "a" and
    // ] do.
    constexpr char const* kPaths[] = {R"(["a"])", R"(["a","b"])", R"(["b"])", R"([["a"]])",
                                      R"("a")",   "[]",           "b"};
    constexpr char const* kGlue[] = {"", "[", "]", ",", "]["};
    for (int round = 0; round < kRounds; ++round) {
        UTF8String expected;
        for (int piece = 0; piece < 8; ++piece)
            expected += std::string(OneOf(kGlue)) + OneOf(kPaths);

        PathReplacer replacer(expected);
        // Order matters: once ["a"] has become 1, [["a"]] is [1] and no longer found. The digits
        // occur in no path, so no later path can match text already put in.
        for (int entity = 1; entity <= 4; ++entity) {
            char const* const path = OneOf(kPaths);
            replacer.Replace(path, std::to_string(entity));
            StringUtil::Replace(expected, path, std::to_string(entity));
        }
        ASSERT_EQ(std::move(replacer).Finish(), expected);
    }
}

using Scope = ScopeTree::Scope;

// Goes depth first and does not look below a match, so a scope of that name inside another is not
// reported.
void SearchBelow(Scope const& scope, std::string_view id, std::vector<pdb::Id>& found)
{
    for (Scope const* child = scope.firstChild; child; child = child->nextSibling) {
        if (child->IsNamed(id))
            found.push_back(child->entity);
        else
            SearchBelow(*child, id, found);
    }
}

// The way up starts with the origin itself and ends at the nearest match. Only if there is none
// does the search go down.
std::vector<pdb::Id> SearchUpThenBelow(Scope const& origin, std::string_view id)
{
    for (Scope const* scope = &origin; scope; scope = scope->parent) {
        if (scope->IsNamed(id))
            return {scope->entity};
    }
    std::vector<pdb::Id> found;
    SearchBelow(origin, id, found);
    return found;
}

TEST_F(IndexedSearches, ScopeSearchEqualsWalkingTheTreeForEveryId)
{
    for (int round = 0; round < kRounds; ++round) {
        ScopeTree tree;
        // The test keeps the addresses of added scopes and uses them as parents, so the tree must
        // not move them as it grows.
        std::vector<Scope*> scopes{&tree.Add(nullptr, {.id = "root", .entity = 1})};
        for (pdb::Id entity = 2; entity < 12; ++entity)
            scopes.push_back(
                &tree.Add(scopes[Below(scopes.size())], {SomeId(), Below(2) ? SomeId() : "", entity}));

        Scope const& origin = *scopes[Below(3)];
        ScopeSearch search(origin);
        // One search object answers all the ids in turn. "root" is found on the way up from any
        // origin, and "unknown" gives an empty result.
        for (char const* const id : {"a", "b", "c", "root", "unknown"}) {
            std::span<pdb::Id const> const found = search.FindEntities(id);
            ASSERT_EQ(std::vector(found.begin(), found.end()), SearchUpThenBelow(origin, id)) << id;
        }
    }
}

} // namespace
} // namespace QMX
