#include "sheet2d/OccurrenceWriter.h"

#include "conversion/ConsumerContext.h"
#include "conversion/FailureReporter.h"
#include "host/Objects.h"
#include "sheet2d/CalloutParts.h"
#include "sheet2d/DrawnBodies.h"
#include "sheet2d/SheetPlacement.h"
#include "toolkit/ExternalIds.h"
#include "toolkit/StandardAttributes.h"

namespace QMX {
namespace {

/// A segment adds the number of its first element, which makes it an entity of its own.
IdSet EntityPathOf(OccurrenceRecord const& record)
{
    IdSet path = record.path;
    if (path.IsEmpty() || path.Last() != record.object->Id())
        path.AddWithoutUniquenessCheck(record.object->Id());
    if (record.elements)
        path.AddWithoutUniquenessCheck(std::to_string(record.elements->first));
    return path;
}

} // namespace

OccurrenceWriter::OccurrenceWriter(ConsumerContext const& context, SheetPage const& page,
                                   SheetColors const& colors, rhz::geom_sink& graphics,
                                   pdb::PropertyTable* table, FailureReporter& failures)
    : context_(context), unit_(page.unit.type), colors_(colors), table_(table),
      translator_(table,
                  {context.objectRegistry, context.renderStyleNames, context.universe, context.eventManager},
                  {}, [&failures] { failures.ReportCorruptSource(); }),
      painter_(page, graphics)
{}

void OccurrenceWriter::WriteOccurrences(OccurrenceMap const& occurrences)
{
    for (auto const& [priority, records] : occurrences) {
        for (OccurrenceRecord const& record : records) {
            if (record.object == nullptr)
                continue;
            pdb::Id const entityId = WriteEntity(record);
            WriteGeometry(record, entityId);
        }
    }
}

void OccurrenceWriter::WriteGeometry(OccurrenceRecord const& record, pdb::Id entityId)
{
    if (record.object == nullptr)
        return;

    Overloaded const writeBody{
        [&](ICurve const& curve) {
            WriteBody(curve, record, entityId);
            WriteSegmentProperties(record.propertyIds, entityId);
        },
        [&](IPolygonMesh const& mesh) { WriteBody(mesh, record, entityId); },
        [&](IPoint const& point) { WriteBody(point, record, entityId); },
        [&](IPointCloud const& cloud) {
            if (cloud.PointCount() != 0)
                WriteBody(cloud, record, entityId);
        },
    };
    if (VisitDrawnBody(*record.object, writeBody))
        return;

    if (auto const* const callout = As<IAnnotationCallout>(record.object))
        WriteAnnotationCallout(*callout, record, entityId);
    else if (auto const* const set = As<IGeometricSet>(record.object))
        WriteGeometricSet(*set, record, entityId);
}

pdb::Id OccurrenceWriter::WriteEntity(OccurrenceRecord const& record)
{
    pdb::Id entityId = 0;
    ExporterUtil::RegisterExternalId(EntityPathOf(record), context_.eventManager, entityId, table_);
    ExporterUtil::WriteNameProperty(entityId, record.object->Name(), table_);
    ExporterUtil::WriteObjectLayerProperty(record.object->Id(), entityId, context_.layers, table_);
    return entityId;
}

void OccurrenceWriter::WriteBody(IGeometry const& body, OccurrenceRecord const& record, pdb::Id entityId)
{
    SheetStroke const stroke = StrokeOf(body, record, entityId);
    ExporterUtil::WriteAppearanceProperty(entityId, stroke.color.red, stroke.color.green, stroke.color.blue,
                                          table_);
    painter_.Paint(body, stroke);
}

void OccurrenceWriter::WriteSegmentProperties(IdSet const& propertyIds, pdb::Id entityId)
{
    for (IProperty const* const property : translator_.ResolveProperties(propertyIds))
        translator_.WriteProperty(entityId, property);
}

void OccurrenceWriter::WriteAnnotationCallout(IAnnotationCallout const& callout,
                                              OccurrenceRecord const& record, pdb::Id entityId)
{
    auto const paint = [&](IAnnotationCalloutElement const& element, IGeometry const& body) {
        OccurrenceRecord part{&body, record.path,
                              SheetPlacement::ChildTransform(body, unit_, record.transform)};
        part.path.Append({element.Id(), body.Id()});
        painter_.Paint(body, StrokeOf(body, part, entityId));
    };
    ForEachCalloutPart(callout, context_.objectRegistry, paint);
}

void OccurrenceWriter::WriteGeometricSet(IGeometricSet const& set, OccurrenceRecord const& record,
                                         pdb::Id entityId)
{
    for (UTF8String const& id : set.ChildIds()) {
        auto const* const body = ExporterUtil::FindObject<IGeometry>(context_.objectRegistry, id);
        WriteGeometry({body, record.path, record.transform}, entityId);
    }
}

SheetStroke OccurrenceWriter::StrokeOf(IGeometry const& body, OccurrenceRecord const& record,
                                       pdb::Id entityId) const
{
    return {.entityId = entityId,
            .color = colors_.ComputeColor(body, record.path),
            .layer = ExporterUtil::LookUpLayer(body.Id(), context_.layers),
            .transform = record.transform,
            .elements = record.elements.value_or(ElementRange())};
}

} // namespace QMX
