#include "kpx/tree/FragmentWriter.h"

#include "kpx/geometry/BodyMap.h"
#include "kpx/geometry/BodyWriter.h"
#include "kpx/geometry/VisibilityFacts.h"
#include "kpx/tree/FragmentRows.h"
#include "kpx/tree/GeometryNodes.h"
#include "kpx/views/ViewpointWriter.h"

#include "toolkit/OccurrencePathScope.h"

namespace QMX {

void FragmentWriter::AddGeometryFragment(UTF8String const& bodyId, WalkPosition const& at,
                                         FragmentOptions const& options)
{
    if (at.concealed || !visibility_.IsVisible(bodyId, at.occurrencePath))
        return;
    KPXBodyRecord* const body = bodies_.Find(bodyId);
    if (!body)
        return;

    bodies_.ClearSingleSidedOnReflection(*body, at.occurrencePath);
    Write({bodyId, *body, options}, at);
}

bool FragmentWriter::AddBody(IObject const& object, WalkPosition const& at, FragmentOptions const& options)
{
    if (!bodyWriter_.WriteOnDemand(&object))
        return false;
    AddGeometryFragment(object.Id(), at, options);
    return true;
}

void FragmentWriter::AddBodyById(UTF8String const& id, WalkPosition const& at, FragmentOptions const& options)
{
    if (IObject const* const object = ExporterUtil::FindObject(registry_, id))
        AddBody(*object, at, options);
    else
        AddGeometryFragment(id, at, options);
}

void FragmentWriter::Write(Fragment const& fragment, WalkPosition const& at)
{
    fragmentWritten_ = true;
    OccurrencePathScope const path(at.databasePath, fragment.body.encodedId);
    if (fragment.body.grouped) {
        KPXEntityId::Grouping grouping(at.entityId);
        KPXEntityId::Level const level = grouping.PushEnclosingId();
        Place(fragment, at);
    } else {
        KPXEntityId::Level const level =
            at.entityId.PushDatabaseId([&] { return rows_.RegisterEntity(at.databasePath); });
        Place(fragment, at);
    }
}

void FragmentWriter::Place(Fragment const& fragment, WalkPosition const& at)
{
    IdSet const materialKeys = nodes_.Add(fragment, at);
    viewpoints_.NoteOccurrence(at.occurrencePath, at.entityId.CurrentId(), fragment.body.visible);
    if (at.entityId.OwnsCurrentId())
        rows_.Write(fragment, materialKeys, at);
}

} // namespace QMX
