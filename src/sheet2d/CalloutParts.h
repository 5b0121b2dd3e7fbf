#pragma once

#include "host/Geometry.h"
#include "host/Structure.h"
#include "toolkit/ObjectRegistry.h"

namespace QMX {

/// Calls `visit(element, body)` for what a callout is drawn with: the curves and meshes of its elements.
template <class Visit>
void ForEachCalloutPart(IAnnotationCallout const& callout, ObjectRegistry const& registry, Visit visit)
{
    for (UTF8String const& elementId : callout.ChildIds()) {
        auto const* const element = ExporterUtil::FindObject<IAnnotationCalloutElement>(registry, elementId);
        if (element == nullptr)
            continue;
        for (UTF8String const& bodyId : element->ChildIds()) {
            auto const* const body = ExporterUtil::FindObject<IGeometry>(registry, bodyId);
            if (body != nullptr &&
                (body->Kind() == ObjectKind::Curve || body->Kind() == ObjectKind::PolygonMesh))
                visit(*element, *body);
        }
    }
}

} // namespace QMX
