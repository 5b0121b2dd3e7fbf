/*
 * Estimates how many occurrences a design unfolds into. It collects the references of all objects
 * by id, then walks them depth first from each object that can be a root. One Walk serves all
 * roots, so they share a single budget of steps.
 */
#include "hostile/Expansion.h"

#include "source/References.h"

#include <map>
#include <set>

namespace fuzz {
namespace {

using QMX::UTF8String;

constexpr int kMostSteps = 3000;

/// Follows every reference, but not into an id that it is inside of.
class Walk {
public:
    explicit Walk(source::Design& design)
    {
        for (auto const& object : design.Objects())
            references_[object->Id()].Append(source::ReferencesOf(*object));
    }

    bool EndsInTime(UTF8String const& id)
    {
        if (!path_.insert(id).second)
            return true;
        // Looking up an id that no object has inserts an empty entry during the loop, which a
        // std::map allows without moving the sets being iterated.
        bool const ends =
            ++steps_ <= kMostSteps &&
            std::ranges::all_of(references_[id], [&](auto const& next) { return EndsInTime(next); });
        // Only the current path is remembered, so an id reached by two ways counts twice. With one
        // id on top and two on each lower level, each naming both below it, twelve levels take
        // 4095 steps and exceed the limit.
        path_.erase(id);
        return ends;
    }

private:
    std::map<UTF8String, QMX::IdSet> references_;
    std::set<UTF8String> path_;
    int steps_ = 0;
};

bool CanBeRoot(QMX::IObject const& object)
{
    return QMX::As<QMX::IFile>(&object) != nullptr ||
           QMX::HasExtensionData(object, QMX::DgnExtensionData::ModelInfo::kTypeId);
}

} // namespace

bool Explodes(source::Design& design)
{
    Walk walk(design);
    return std::ranges::any_of(design.Objects(), [&](auto const& object) {
        return CanBeRoot(*object) && !walk.EndsInTime(object->Id());
    });
}

} // namespace fuzz
