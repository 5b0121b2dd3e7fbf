#include "kpx/building/OccurrenceExpander.h"

#include "host/Structure.h"
#include "kpx/building/Placement.h"
#include "toolkit/Structure.h"

#include <algorithm>

namespace QMX {
namespace {

/// A file is not entered.
std::span<UTF8String const> IdsToExpand(IObject const* object)
{
    return As<IFile>(object) ? std::span<UTF8String const>() : ExporterUtil::ChildIdsOf(object);
}

} // namespace

OccurrenceExpander::OccurrenceExpander(UTF8String const& rootId, ObjectRegistry const& registry,
                                       FailureReporter& failures)
    : registry_(registry), nesting_(failures)
{
    if (!ExporterUtil::FindObject(registry, rootId))
        return;
    lastSteps_.push_back(kNoStep);
    endingAt_[rootId].push_back(0);
    Expand(rootId);
}

std::vector<OccurrenceExpander::Occurrence> OccurrenceExpander::OccurrencesOf(std::string_view id) const
{
    auto const* const found = FindIn(endingAt_, id);
    std::vector<Occurrence> occurrences = found ? *found : std::vector<Occurrence>();
    std::sort(occurrences.begin(), occurrences.end());
    return occurrences;
}

Matrix3d OccurrenceExpander::PathTransform(Occurrence occurrence, Matrix3d const& ownTransform) const
{
    Matrix3d transform = ownTransform;
    for (std::size_t step = lastSteps_[occurrence]; step != kNoStep; step = steps_[step].outer)
        transform = FollowedBy(transform, TransformOf(steps_[step].container));
    return transform;
}

void OccurrenceExpander::Expand(UTF8String const& id)
{
    IObject const* const container = ExporterUtil::FindObject(registry_, id);
    std::span<UTF8String const> const childIds = IdsToExpand(container);
    if (childIds.empty())
        return;

    // One visit extends all the paths that have got this far, so a later one may find nothing to do.
    std::vector<Occurrence> const occurrences = OccurrencesOf(id);
    endingAt_.erase(id);
    NestingGuard::Level const level(nesting_, *container);
    if (!level || occurrences.empty())
        return;

    for (Occurrence const occurrence : occurrences)
        Branch(occurrence, *container, childIds);
    for (UTF8String const& childId : childIds)
        Expand(childId);
}

void OccurrenceExpander::Branch(Occurrence occurrence, IObject const& container,
                                std::span<UTF8String const> childIds)
{
    std::size_t const step = steps_.size();
    steps_.push_back({&container, lastSteps_[occurrence]});

    lastSteps_[occurrence] = step;
    endingAt_[childIds.front()].push_back(occurrence);
    for (UTF8String const& childId : childIds.subspan(1)) {
        endingAt_[childId].push_back(lastSteps_.size());
        lastSteps_.push_back(step);
    }
}

} // namespace QMX
